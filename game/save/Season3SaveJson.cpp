/*
 * Turns a season-3 record into JSON and back, driven in both directions by the same field tables
 * as the binary format. Going out, the type of each member pointer picks a ToJson overload, and
 * items and lists build on the overloads for simple values. Coming in, a JsonFieldReader does the
 * reading of single members, while ListFromJson and ItemFromJson handle the nesting. The layout
 * details of a loaded file travel along as optional members, so a record that went through JSON
 * can still be written with the same bytes.
 */
#include "game/save/Season3SaveJson.h"

#include <string>

#include "game/save/JsonFieldReader.h"
#include "game/save/MemberPointee.h"
#include "game/save/SaveJsonError.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(bool value) {
    return value;
}
Json ToJson(std::int32_t value) {
    return value;
}
Json ToJson(float value) {
    return SingleToJson(value);
}
Json ToJson(const engine::BigInteger& value) {
    // Written as decimal text, because many JSON tools hold numbers as doubles, which are exact
    // only up to 2^53.
    return value.str();
}
Json ToJson(const std::optional<std::string>& value) {
    // A default Json is null, which keeps a null string apart from an empty one.
    return value ? Json(*value) : Json();
}

Json ToJson(const ShoppingItemSaveData& item) {
    Json json = Json::object();
    for (const ShoppingItemField& field : ShoppingItemFields()) {
        // ordered_json keeps insertion order, so the members come out in table order.
        std::visit([&](auto member) { json[field.name] = ToJson(item.*member); }, field.member);
    }
    return json;
}

Json ToJson(const std::optional<ShopItemList>& list) {
    if (!list) {
        return nullptr;
    }
    Json json = Json::array();
    for (const auto& item : *list) {
        // A null slot is written as null rather than left out, so the items after it keep their
        // positions.
        json.push_back(item ? ToJson(*item) : Json());
    }
    return json;
}

ShoppingItemSaveData ItemFromJson(const Json& json, const std::string& context) {
    JsonFieldReader reader(json, context);
    ShoppingItemSaveData item;
    for (const ShoppingItemField& field : ShoppingItemFields()) {
        std::visit([&](auto member) { reader.Read(field.name, item.*member); }, field.member);
    }
    // This comes after the loop, when the known names have been asked for.
    reader.RejectUnknown();
    return item;
}

std::optional<ShopItemList> ListFromJson(JsonFieldReader& reader, std::string_view key) {
    const Json& json = reader.Member(key);
    if (json.is_null()) {
        return std::nullopt;
    }
    if (!json.is_array()) {
        reader.Fail(key, "expected an array or null");
    }
    ShopItemList list;
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // The context tells items apart in errors: the third one is "shopItemDatas[2]".
        const std::string context = std::string(key) + "[" + std::to_string(i) + "]";
        list.push_back(json[i].is_null() ? std::nullopt
                                         : std::optional(ItemFromJson(json[i], context)));
    }
    return list;
}

}  // namespace

Json Season3ToJson(const Season3Save& save) {
    Json json = Json::object();
    json["kind"] = "season3";
    json["library"] = save.library;
    for (const Season3Field& field : Season3Fields()) {
        std::visit([&](auto member) { json[field.name] = ToJson(save.*member); }, field.member);
    }
    if (save.capacity) {
        json["capacity"] = *save.capacity;
    }
    if (save.version) {
        json["version"] = *save.version;
    }
    if (save.internStrings) {
        json["internStrings"] = true;
    }
    return json;
}

Season3Save Season3FromJson(const Json& json) {
    JsonFieldReader reader(json, "");
    reader.ExpectString("kind", "season3");
    Season3Save save;
    save.library = reader.LibraryName("library");
    for (const Season3Field& field : Season3Fields()) {
        std::visit(
            [&](auto member) {
                using T = MemberPointee<decltype(member)>;
                // The choice is made at compile time, so reader.Read need not accept the list
                // type.
                if constexpr (std::is_same_v<T, std::optional<ShopItemList>>) {
                    save.*member = ListFromJson(reader, field.name);
                } else {
                    reader.Read(field.name, save.*member);
                }
            },
            field.member);
    }
    // An absent member leaves nullopt, the layout of a list grown item by item. The capacity is
    // not compared with the item count here; Season3Writer's constructor does that.
    if (reader.Optional("capacity")) {
        save.capacity = reader.Int32("capacity");
    }
    if (reader.Optional("version")) {
        save.version = reader.Int32("version");
    }
    if (reader.Optional("internStrings")) {
        save.internStrings = reader.Bool("internStrings");
    }
    reader.RejectUnknown();
    return save;
}

}  // namespace game
