/*
 * Offers the ways in and out of the binary format. ReadSeason3 first tries Season3Reader, which
 * handles the usual layout directly; when that declines, the general reader builds an object graph
 * and Decoder picks the record out of it by member name. Both paths fill the same Season3Save,
 * including the capacity, version and internStrings that let Season3Writer repeat the file's
 * layout.
 */
#include "game/save/Season3SaveNrbf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/ObjectView.h"
#include "game/save/Season3Layout.h"
#include "game/save/Season3Reader.h"
#include "game/save/Season3Writer.h"

namespace game {

namespace {

using namespace engine::nrbf;

// Turns an object graph into a record. The Decode overloads gather state in save_ and strings_
// along the way, and Root moves save_ out at the end, so a Decoder serves for one root.
class Decoder {
  public:
    Season3Save Root(const ObjectPtr& root) {
        const ObjectView view(root, kSeason3Class);
        // The library must be set before the members are decoded, since the list's expected class
        // name is built from it.
        save_.library = view.object().classInfo->library;
        if (!IsReadableLibraryName(save_.library)) {
            throw FormatError("the save record names no library");
        }
        for (const Season3Field& field : Season3Fields()) {
            std::visit([&](auto member) { Decode(view, field.name, save_.*member); }, field.member);
        }
        // A non-empty string object met twice means the writer interned equal strings.
        std::sort(strings_.begin(), strings_.end());
        // The pointers are compared, not the text: two separate string objects that both hold "EN"
        // do not count as interned, while one object used by two members does. Sorting brings
        // equal pointers together for adjacent_find.
        save_.internStrings =
            std::adjacent_find(strings_.begin(), strings_.end()) != strings_.end();
        return std::move(save_);
    }

  private:
    void Decode(const ObjectView& view, std::string_view name, bool& out) { out = view.Bool(name); }
    void Decode(const ObjectView& view, std::string_view name, std::int32_t& out) {
        out = view.Int32(name);
    }
    void Decode(const ObjectView& view, std::string_view name, float& out) {
        out = view.Single(name);
    }

    void Decode(const ObjectView& view, std::string_view name, engine::BigInteger& out) {
        try {
            out = BigIntegerFromNrbf(view.Member(name));
        } catch (const FormatError& error) {
            // The error is thrown again with the member's name in front, as in "member xp: ...".
            throw FormatError("member " + std::string(name) + ": " + error.what());
        }
    }

    void Decode(const ObjectView& view, std::string_view name, std::optional<std::string>& out) {
        const StringPtr text = view.String(name);
        if (!text) {
            out.reset();
            return;
        }
        // Empty strings are left out because the platform shares them even when it does not intern
        // others. The raw pointers rely on the graph outliving the check in Root.
        if (!text->empty()) {
            strings_.push_back(text.get());
        }
        out = *text;
    }

    void Decode(const ObjectView& view, std::string_view name, std::optional<ShopItemList>& out) {
        const Value& value = view.Member(name);
        if (std::holds_alternative<Null>(value)) {
            out.reset();
            return;
        }
        const ObjectView list(value, ListClassName(save_.library));
        const Value& itemsValue = list.Member("_items");
        const auto* items = std::get_if<ObjectArrayPtr>(&itemsValue);
        if (items == nullptr) {
            throw FormatError("the item list has no item array");
        }
        const auto& slots = (*items)->items;
        const std::int32_t size = list.Int32("_size");
        // The negative test comes first, because a negative size cast to size_t would become huge.
        if (size < 0 || static_cast<std::size_t>(size) > slots.size()) {
            throw FormatError("the item list's size " + std::to_string(size) +
                              " does not fit its array of " + std::to_string(slots.size()));
        }
        out.emplace();
        out->reserve(size);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const bool empty = std::holds_alternative<Null>(slots[i]);
            // The loop runs over the whole array, not just the items: a null below size is a null
            // item, a null from size on is spare room, and an item there is an error because the
            // record has no place for it.
            if (i >= static_cast<std::size_t>(size)) {
                if (!empty) {
                    throw FormatError("the item list holds an item past its size");
                }
            } else {
                out->push_back(empty ? std::nullopt : std::optional(DecodeItem(slots[i])));
            }
        }
        // Only an unusual length is kept. With 5 items, an array of 8 stores nothing, while an
        // array of 5 sets capacity to 5.
        if (static_cast<std::int32_t>(slots.size()) != GrownListCapacity(size)) {
            save_.capacity = static_cast<std::int32_t>(slots.size());
        }
        if (const std::int32_t version = list.Int32("_version"); version != size) {
            save_.version = version;
        }
    }

    ShoppingItemSaveData DecodeItem(const Value& value) {
        const ObjectView view(value, kShoppingItemClass);
        ShoppingItemSaveData item;
        const auto fields = ShoppingItemFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Item members are looked up by their recorded names, not by field.name, so
            // ItemMemberNames and ShoppingItemFields must keep the same order and length.
            std::visit([&](auto member) { Decode(view, ItemMemberNames()[i], item.*member); },
                       fields[i].member);
        }
        return item;
    }

    Season3Save save_;
    std::vector<const std::string*> strings_;
};

}  // namespace

Season3Save Season3FromNrbf(const ObjectPtr& root) {
    return Decoder().Root(root);
}

Season3Save ReadSeason3(std::span<const std::byte> bytes) {
    if (std::optional<Season3Save> save = Season3Reader::Read(bytes)) {
        return std::move(*save);
    }
    // The general reader starts again from the first byte, and its errors reach the caller, unlike
    // those of the direct attempt.
    return Season3FromNrbf(ReadNrbf(bytes));
}

std::vector<std::byte> WriteSeason3(const Season3Save& save) {
    return Season3Writer(save).Write();
}

}  // namespace game
