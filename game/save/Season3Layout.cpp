/*
 * Prepares the class descriptions of a season-3 binary save, which depend on the library name and
 * not on the saved values. MakeLayout derives those of the root and the shop item from the field
 * tables, spells out those of BigInteger and the item list by hand, and turns each into bytes with
 * library ids filled in. Season3Layout::For keeps the latest result on each thread, so repeated
 * saves under one name do this work once.
 */
#include "game/save/Season3Layout.h"

#include <memory>

#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/RecordPieces.h"
#include "game/save/MemberPointee.h"
#include "game/save/Season3Save.h"

namespace game {

namespace {

using namespace engine::nrbf;

// Maps a member's C++ type to its type in the file; the library name matters just for the list,
// whose class name contains it.
template <class T>
MemberType TypeOf(std::string_view library) {
    if constexpr (std::is_same_v<T, bool>) {
        return MemberType::Primitive(PrimitiveType::Boolean);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return MemberType::Primitive(PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<T, float>) {
        return MemberType::Primitive(PrimitiveType::Single);
    } else if constexpr (std::is_same_v<T, engine::BigInteger>) {
        return MemberType::Class(std::string(kBigIntegerClass), std::string(kNumericsLibrary));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return MemberType::String();
    } else {
        // A new field type without a branch stops the build here instead of being described as a
        // list.
        static_assert(std::is_same_v<T, std::optional<ShopItemList>>);
        return MemberType::SystemClass(ListClassName(library));
    }
}

// Names come in separately because shop items are stored under backing-field names, not the
// table's own; they must follow the order of fields, as the types do.
template <class Field>
ClassInfo ClassOf(std::string_view name, std::span<const Field> fields,
                  std::vector<std::string> memberNames, std::string_view library) {
    ClassInfo info{std::string(name), std::string(library), std::move(memberNames), {}, false};
    for (const Field& field : fields) {
        info.memberTypes.push_back(std::visit(
            [&](auto member) { return TypeOf<MemberPointee<decltype(member)>>(library); },
            field.member));
    }
    return info;
}

std::vector<std::string> NamesOf(std::span<const Season3Field> fields) {
    std::vector<std::string> names;
    for (const Season3Field& field : fields) {
        names.emplace_back(field.name);
    }
    return names;
}

Season3Layout MakeLayout(std::string_view library) {
    // A library is written once per name, so a game library named like the numerics one
    // serves both.
    const LibraryIds ids = [&](std::string_view name) {
        return name == library ? Season3Layout::kGameLibraryId : Season3Layout::kNumericsLibraryId;
    };
    const MemberType itemType =
        MemberType::Class(std::string(kShoppingItemClass), std::string(library));
    // These names and their order are those of the private fields .NET serialises for BigInteger,
    // so they are part of the format.
    const ClassInfo bigInteger{std::string(kBigIntegerClass),
                               std::string(kNumericsLibrary),
                               {"_sign", "_bits"},
                               {MemberType::Primitive(PrimitiveType::Int32),
                                MemberType::PrimitiveArray(PrimitiveType::UInt32)},
                               true};
    const ClassInfo list{
        ListClassName(library),
        "",
        {"_items", "_size", "_version"},
        {MemberType::Class(std::string(kShoppingItemClass) + "[]", std::string(library)),
         MemberType::Primitive(PrimitiveType::Int32), MemberType::Primitive(PrimitiveType::Int32)},
        false};
    ByteWriter arrayType;
    // The element type is one byte for its kind, followed by the class name and library id.
    arrayType.U8(static_cast<std::uint8_t>(itemType.binaryType));
    WriteTypeInfo(arrayType, itemType, ids);

    Season3Layout layout;
    layout.library = library;
    layout.numericsRecord = library != kNumericsLibrary;
    layout.root = ClassMetadata(
        ClassOf(kSeason3Class, Season3Fields(), NamesOf(Season3Fields()), library), ids);
    layout.bigInteger = ClassMetadata(bigInteger, ids);
    layout.list = ClassMetadata(list, ids);
    layout.itemArrayType = arrayType.Take();
    layout.item = ClassMetadata(
        ClassOf(kShoppingItemClass, ShoppingItemFields(), ItemMemberNames(), library), ids);
    return layout;
}

}  // namespace

std::string ListClassName(std::string_view library) {
    // The inner brackets enclose the item class's assembly-qualified name, whose commas would
    // otherwise read as separators between type arguments.
    return "System.Collections.Generic.List`1[[" + std::string(kShoppingItemClass) + ", " +
           std::string(library) + "]]";
}

const std::vector<std::string>& ItemMemberNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ShoppingItemField& field : ShoppingItemFields()) {
            // C# keeps an auto-property in a hidden field whose name is built like this.
            std::string name = "<";
            name.append(field.name).append(">k__BackingField");
            out.push_back(std::move(name));
        }
        return out;
    }();
    return names;
}

const Season3Layout& Season3Layout::For(std::string_view library) {
    thread_local std::unique_ptr<const Season3Layout> cached;
    // Another library name replaces the cached layout, so a returned reference holds until the
    // next call with a different name on the same thread.
    if (!cached || cached->library != library) {
        cached = std::make_unique<const Season3Layout>(MakeLayout(library));
    }
    return *cached;
}

}  // namespace game
