#include "game/save/Season3SaveNrbf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "engine/serial/ObjectView.h"
#include "engine/serial/StringPool.h"
#include "game/save/MemberPointee.h"

namespace game {

namespace {

using namespace engine::nrbf;

std::string ListClassName(std::string_view library) {
    return "System.Collections.Generic.List`1[[" + std::string(kShoppingItemClass) + ", " +
           std::string(library) + "]]";
}

// The item's properties are recorded under their compiler-made storage member names.
const std::vector<std::string>& ItemMemberNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ShoppingItemField& field : ShoppingItemFields()) {
            std::string name = "<";
            name.append(field.name).append(">k__BackingField");
            out.push_back(std::move(name));
        }
        return out;
    }();
    return names;
}

template <class T>
MemberType TypeOf(std::string_view library) {
    if constexpr (std::is_same_v<T, bool>) {
        return MemberType::Primitive(PrimitiveType::Boolean);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return MemberType::Primitive(PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<T, float>) {
        return MemberType::Primitive(PrimitiveType::Single);
    } else if constexpr (std::is_same_v<T, engine::BigInteger>) {
        return BigIntegerMemberType();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return MemberType::String();
    } else {
        static_assert(std::is_same_v<T, std::optional<ShopItemList>>);
        return MemberType::SystemClass(ListClassName(library));
    }
}

// The class metadata for one library name.
struct Season3Classes {
    explicit Season3Classes(std::string_view libraryName) : library(libraryName) {
        ClassInfo rootInfo{std::string(kSeason3Class), library, {}, {}, false};
        for (const Season3Field& field : Season3Fields()) {
            rootInfo.memberNames.emplace_back(field.name);
            rootInfo.memberTypes.push_back(std::visit(
                [&](auto member) { return TypeOf<MemberPointee<decltype(member)>>(library); },
                field.member));
        }
        root = std::make_shared<const ClassInfo>(std::move(rootInfo));

        ClassInfo itemInfo{std::string(kShoppingItemClass), library, ItemMemberNames(), {}, false};
        for (const ShoppingItemField& field : ShoppingItemFields()) {
            itemInfo.memberTypes.push_back(std::visit(
                [&](auto member) { return TypeOf<MemberPointee<decltype(member)>>(library); },
                field.member));
        }
        item = std::make_shared<const ClassInfo>(std::move(itemInfo));
        itemType = MemberType::Class(std::string(kShoppingItemClass), library);

        list = std::make_shared<const ClassInfo>(ClassInfo{
            ListClassName(library),
            "",
            {"_items", "_size", "_version"},
            {MemberType::Class(std::string(kShoppingItemClass) + "[]", library),
             MemberType::Primitive(PrimitiveType::Int32),
             MemberType::Primitive(PrimitiveType::Int32)},
            false,
        });
    }

    std::string library;
    std::shared_ptr<const ClassInfo> root;
    std::shared_ptr<const ClassInfo> list;
    std::shared_ptr<const ClassInfo> item;
    MemberType itemType;
};

// Saves are written over and over under the same library name: keep its metadata.
const Season3Classes& ClassesFor(std::string_view library) {
    thread_local std::unique_ptr<const Season3Classes> cached;
    if (!cached || cached->library != library) {
        cached = std::make_unique<const Season3Classes>(library);
    }
    return *cached;
}

class Encoder {
  public:
    explicit Encoder(const Season3Save& save)
        : save_(save), classes_(ClassesFor(save.library)), strings_(save.internStrings) {}

    ObjectPtr Root() {
        auto root = std::make_shared<Object>();
        root->classInfo = classes_.root;
        root->members.reserve(classes_.root->memberTypes.size());
        for (const Season3Field& field : Season3Fields()) {
            std::visit([&](auto member) { root->members.push_back(Encode(save_.*member)); },
                       field.member);
        }
        return root;
    }

  private:
    Value Encode(bool value) { return value; }
    Value Encode(std::int32_t value) { return value; }
    Value Encode(float value) { return value; }
    Value Encode(const engine::BigInteger& value) { return BigIntegerToNrbf(value); }
    Value Encode(const std::optional<std::string>& value) { return strings_.Get(value); }

    Value Encode(const std::optional<ShopItemList>& list) {
        if (!list) {
            return Null{};
        }
        const std::size_t count = list->size();
        const std::int32_t capacity = save_.capacity.value_or(GrownListCapacity(count));
        if (capacity < 0 || static_cast<std::size_t>(capacity) < count) {
            throw std::invalid_argument("capacity " + std::to_string(capacity) +
                                        " is less than the " + std::to_string(count) + " items");
        }
        if (static_cast<std::size_t>(capacity) > kMaxArraySlots) {
            throw std::invalid_argument("capacity " + std::to_string(capacity) + " is more than " +
                                        std::to_string(kMaxArraySlots));
        }
        auto items = std::make_shared<ObjectArray>();
        items->elementType = classes_.itemType;
        items->items.reserve(capacity);
        for (const auto& item : *list) {
            items->items.push_back(item ? Value(EncodeItem(*item)) : Value(Null{}));
        }
        items->items.resize(capacity, Null{});

        auto object = std::make_shared<Object>();
        object->classInfo = classes_.list;
        const auto size = static_cast<std::int32_t>(count);
        object->members = {ObjectArrayPtr(std::move(items)), size, save_.version.value_or(size)};
        return ObjectPtr(std::move(object));
    }

    ObjectPtr EncodeItem(const ShoppingItemSaveData& item) {
        auto object = std::make_shared<Object>();
        object->classInfo = classes_.item;
        object->members.reserve(classes_.item->memberTypes.size());
        for (const ShoppingItemField& field : ShoppingItemFields()) {
            std::visit([&](auto member) { object->members.push_back(Encode(item.*member)); },
                       field.member);
        }
        return object;
    }

    const Season3Save& save_;
    const Season3Classes& classes_;
    StringPool strings_;
};

class Decoder {
  public:
    Season3Save Root(const ObjectPtr& root) {
        const ObjectView view(root, kSeason3Class);
        save_.library = view.object().classInfo->library;
        for (const Season3Field& field : Season3Fields()) {
            std::visit([&](auto member) { Decode(view, field.name, save_.*member); }, field.member);
        }
        // A non-empty string object met twice means the writer interned equal strings.
        std::sort(strings_.begin(), strings_.end());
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
            throw FormatError("member " + std::string(name) + ": " + error.what());
        }
    }

    void Decode(const ObjectView& view, std::string_view name, std::optional<std::string>& out) {
        const StringPtr text = view.String(name);
        if (!text) {
            out.reset();
            return;
        }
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
        if (size < 0 || static_cast<std::size_t>(size) > slots.size()) {
            throw FormatError("the item list's size " + std::to_string(size) +
                              " does not fit its array of " + std::to_string(slots.size()));
        }
        out.emplace();
        out->reserve(size);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const bool empty = std::holds_alternative<Null>(slots[i]);
            if (i >= static_cast<std::size_t>(size)) {
                if (!empty) {
                    throw FormatError("the item list holds an item past its size");
                }
            } else {
                out->push_back(empty ? std::nullopt : std::optional(DecodeItem(slots[i])));
            }
        }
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
    return Season3FromNrbf(ReadNrbf(bytes));
}

std::vector<std::byte> WriteSeason3(const Season3Save& save) {
    return WriteNrbf(Encoder(save).Root());
}

}  // namespace game
