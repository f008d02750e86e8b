/*
 * Sends save records of two seasons to the code of the right one. Reading picks the season from
 * the data: the root class name in a save file, the "kind" member in JSON. Writing picks it from
 * the type the variant holds. Data that names neither season ends in an exception.
 */
#include "game/save/AnySave.h"

#include "engine/serial/FormatError.h"
#include "engine/serial/NrbfReader.h"
#include "game/save/SaveJsonError.h"
#include "game/save/Season2SaveJson.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/save/Season3SaveJson.h"
#include "game/save/Season3SaveNrbf.h"

namespace game {

AnySave ReadAnySave(std::span<const std::byte> bytes) {
    const engine::nrbf::ObjectPtr root = engine::nrbf::ReadNrbf(bytes);
    const std::string& name = root->classInfo->name;
    if (name == kSeason3Class) {
        return Season3FromNrbf(root);
    }
    if (name == kSeason2Class) {
        return Season2FromNrbf(root);
    }
    throw engine::nrbf::FormatError("not a save file: the root record is of class " + name);
}

std::vector<std::byte> WriteAnySave(const AnySave& save) {
    return std::visit(
        [](const auto& record) {
            // The branch is settled at compile time for each record type, and std::visit needs
            // both to return the same type. The else takes whatever is not Season3Save, so a
            // further type in AnySave would need its own branch.
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, Season3Save>) {
                return WriteSeason3(record);
            } else {
                return WriteSeason2(record);
            }
        },
        save);
}

nlohmann::ordered_json AnySaveToJson(const AnySave& save) {
    return std::visit(
        [](const auto& record) {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, Season3Save>) {
                return Season3ToJson(record);
            } else {
                return Season2ToJson(record);
            }
        },
        save);
}

AnySave AnySaveFromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw SaveJsonError("expected a JSON object");
    }
    const auto kind = json.find("kind");
    // A "kind" that is not a string simply compares unequal, so it reaches the same error at the
    // end as a missing one.
    if (kind != json.end() && *kind == "season3") {
        return Season3FromJson(json);
    }
    if (kind != json.end() && *kind == "season2") {
        return Season2FromJson(json);
    }
    throw SaveJsonError("member kind: expected \"season3\" or \"season2\"");
}

}  // namespace game
