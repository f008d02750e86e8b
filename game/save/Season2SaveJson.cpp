/*
 * Converts a season-2 record to and from JSON by looping over the member table, so both directions
 * share its names and types.
 */
#include "game/save/Season2SaveJson.h"

#include <string>

#include "game/save/JsonFieldReader.h"

namespace game {

nlohmann::ordered_json Season2ToJson(const Season2Save& save) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["kind"] = "season2";
    json["library"] = save.library;
    for (const Season2Field& field : Season2Fields()) {
        std::visit([&](auto member) { json[field.name] = save.*member; }, field.member);
    }
    return json;
}

Season2Save Season2FromJson(const nlohmann::ordered_json& json) {
    JsonFieldReader reader(json, "");
    // Checked first, so JSON of another kind is refused before its members are read.
    reader.ExpectString("kind", "season2");
    Season2Save save;
    save.library = reader.LibraryName("library");
    for (const Season2Field& field : Season2Fields()) {
        std::visit([&](auto member) { reader.Read(field.name, save.*member); }, field.member);
    }
    // Comes last, once each known name has been asked for.
    reader.RejectUnknown();
    return save;
}

}  // namespace game
