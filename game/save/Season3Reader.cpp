/*
 * Parses a season-3 file in one forward pass that expects each record where the platform puts it,
 * and throws at the first one that differs. Parse walks the root's members through the Member
 * overloads; a member whose data lies further on is noted in words_ or listPending_ and filled
 * once the root is finished. Words, List, ItemArray and Item then take those later records in the
 * order the members asked for them. Read writes the result again with Season3Writer and accepts it
 * when the bytes agree, so the steps here check little more than they need to go on.
 */
#include "game/save/Season3Reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>

#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/FormatError.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfTypes.h"
#include "game/save/Season3Writer.h"

namespace game {

using engine::nrbf::FormatError;
using engine::nrbf::RecordType;

std::optional<Season3Save> Season3Reader::Read(std::span<const std::byte> bytes) {
    try {
        Season3Reader reader(bytes);
        reader.Parse();
        const std::vector<std::byte> written = Season3Writer(reader.save_).Write();
        // The comparison covers the written length, so bytes after the record's end do not cause a
        // refusal, while a file shorter than the written form does. An id or name skipped during
        // parsing shows up here as a differing byte.
        if (written.size() <= bytes.size() &&
            std::memcmp(written.data(), bytes.data(), written.size()) == 0) {
            return std::move(reader.save_);
        }
    } catch (const std::exception&) {
        // Not in the usual layout, or not a save: the general reader says which.
    }
    return std::nullopt;
}

void Season3Reader::NotTheUsualLayout() {
    throw FormatError("not in the usual layout");
}

RecordType Season3Reader::Next() {
    return static_cast<RecordType>(in_.U8());
}

void Season3Reader::Expect(RecordType type) {
    if (Next() != type) {
        NotTheUsualLayout();
    }
}

void Season3Reader::Parse() {
    Header();
    for (const Season3Field& field : Season3Fields()) {
        // The type of the member pointer picks the Member overload, so a new type in Season3Field
        // needs an overload here.
        std::visit([&](auto member) { Member(save_.*member); }, field.member);
    }
    // The big numbers stand before shopItemDatas in Season3Fields, so their word arrays come
    // before the list record.
    for (const PendingWords& pending : words_) {
        Words(pending);
    }
    if (listPending_) {
        List();
    }
    Expect(RecordType::MessageEnd);
}

// Ids and the stream version are not checked here: writing the record again compares them.
void Season3Reader::Header() {
    Expect(RecordType::SerializedStreamHeader);
    in_.Need(16);
    for (int i = 0; i < 4; ++i) {
        in_.I32();
    }
    Expect(RecordType::BinaryLibrary);
    in_.I32();
    save_.library = in_.String();
    if (!engine::nrbf::IsReadableLibraryName(save_.library)) {
        NotTheUsualLayout();
    }
    layout_ = &Season3Layout::For(save_.library);
    if (layout_->numericsRecord) {
        Expect(RecordType::BinaryLibrary);
        in_.I32();
        in_.String();
    }
    // The root's class occurs once, so its flag is a local; starting false, it admits the full
    // metadata form alone.
    bool rootClass = false;
    ClassRecord(&Season3Layout::root, rootClass);
}

// A class's first object carries its metadata; later ones name the object that did.
void Season3Reader::ClassRecord(std::vector<std::byte> Season3Layout::*metadata, bool& written) {
    const RecordType type = Next();
    in_.I32();
    // When the metadata does not match, written is still false and the next test refuses the file.
    // Once it is set, a second full metadata record is refused too.
    if (!written && type == RecordType::ClassWithMembersAndTypes && in_.Match(layout_->*metadata)) {
        written = true;
        return;
    }
    if (!written || type != RecordType::ClassWithId) {
        NotTheUsualLayout();
    }
    in_.I32();
}

void Season3Reader::Member(engine::BigInteger& out) {
    ClassRecord(&Season3Layout::bigInteger, bigIntegerClass_);
    const std::int32_t sign = in_.I32();
    const RecordType bits = Next();
    // A null here means the sign field is the whole number: sign 100 gives 100. Otherwise the
    // words come later, and arrays are paired with numbers by their order in words_, not by the id
    // skipped here.
    if (bits == RecordType::ObjectNull) {
        out = sign;
    } else if (bits == RecordType::MemberReference) {
        in_.I32();
        words_.push_back({&out, sign});
    } else {
        NotTheUsualLayout();
    }
}

void Season3Reader::Member(std::optional<std::string>& out) {
    const RecordType type = Next();
    // For a string record this is its own id, for a reference the id of the string meant; a null
    // record has none to read.
    const std::int32_t id = type == RecordType::ObjectNull ? 0 : in_.I32();
    if (type == RecordType::ObjectNull) {
        out.reset();
    } else if (type == RecordType::BinaryObjectString) {
        out = in_.String();
        // The pointer stays good because the string lives in save_, whose item list is not resized
        // once ItemArray has made it.
        strings_.emplace_back(id, &*out);
    } else if (type == RecordType::MemberReference) {
        const auto found = std::find_if(strings_.begin(), strings_.end(),
                                        [&](const auto& string) { return string.first == id; });
        // The search covers strings already read, so a reference to a later one is refused.
        if (found == strings_.end()) {
            NotTheUsualLayout();
        }
        out = *found->second;
        // A non-empty string met twice: the writer stored equal strings once.
        save_.internStrings = save_.internStrings || !out->empty();
    } else {
        NotTheUsualLayout();
    }
}

void Season3Reader::Member(std::optional<ShopItemList>& out) {
    const RecordType type = Next();
    if (type == RecordType::ObjectNull) {
        out.reset();
        return;
    }
    if (type != RecordType::MemberReference) {
        NotTheUsualLayout();
    }
    in_.I32();
    listPending_ = true;
}

void Season3Reader::Words(const PendingWords& pending) {
    Expect(RecordType::ArraySinglePrimitive);
    in_.I32();
    const std::int32_t length = in_.I32();
    // The bound must come before the loop, because words is a fixed array of that length.
    if (length < 0 || static_cast<std::size_t>(length) > engine::nrbf::kMaxBigIntegerWords) {
        NotTheUsualLayout();
    }
    if (in_.U8() != static_cast<std::uint8_t>(engine::nrbf::PrimitiveType::UInt32)) {
        NotTheUsualLayout();
    }
    std::array<std::uint32_t, engine::nrbf::kMaxBigIntegerWords> words{};
    for (std::int32_t i = 0; i < length; ++i) {
        words[i] = in_.U32();
    }
    *pending.out = engine::nrbf::FromBigIntegerRecord(
        pending.sign, std::span<const std::uint32_t>(words.data(), length));
}

void Season3Reader::List() {
    Expect(RecordType::SystemClassWithMembersAndTypes);
    in_.I32();
    if (!in_.Match(layout_->list)) {
        NotTheUsualLayout();
    }
    Expect(RecordType::MemberReference);
    in_.I32();
    const std::int32_t size = in_.I32();
    const std::int32_t version = in_.I32();
    // A version equal to the size stays nullopt, which the writer turns back into the size: 7
    // items with version 7 store nothing, version 9 is kept.
    if (version != size) {
        save_.version = version;
    }
    ItemArray(size);
    for (const std::size_t slot : itemSlots_) {
        Item(*(*save_.shopItemDatas)[slot]);
    }
}

void Season3Reader::ItemArray(std::int32_t size) {
    Expect(RecordType::BinaryArray);
    in_.I32();
    if (in_.U8() != 0 || in_.I32() != 1) {
        NotTheUsualLayout();
    }
    const std::int32_t capacity = in_.I32();
    if (size < 0 || capacity < size ||
        static_cast<std::size_t>(capacity) > engine::nrbf::kMaxArraySlots ||
        !in_.Match(layout_->itemArrayType)) {
        NotTheUsualLayout();
    }
    if (capacity != GrownListCapacity(static_cast<std::size_t>(size))) {
        save_.capacity = capacity;
    }
    // Slots start as nullopt, so a run of nulls needs no more than moving slot forward.
    ShopItemList& list = save_.shopItemDatas.emplace(static_cast<std::size_t>(size));
    std::int64_t slot = 0;
    while (slot < capacity) {
        const RecordType type = Next();
        std::int64_t nulls = 0;
        if (type == RecordType::MemberReference && slot < size) {
            in_.I32();
            list[slot].emplace();
            itemSlots_.push_back(static_cast<std::size_t>(slot));
            ++slot;
            continue;
        }
        if (type == RecordType::ObjectNull) {
            nulls = 1;
        } else if (type == RecordType::ObjectNullMultiple256) {
            nulls = in_.U8();
        } else if (type == RecordType::ObjectNullMultiple) {
            nulls = in_.I32();
        }
        // nulls is still 0 for a record of another kind or a reference at or past size, so those
        // are refused along with empty runs. A run may cross size: with 5 items, the last one
        // null, and capacity 8, one run of 4 covers slots 4 to 7.
        if (nulls < 1 || nulls > capacity - slot) {
            NotTheUsualLayout();
        }
        slot += nulls;
    }
}

void Season3Reader::Item(ShoppingItemSaveData& out) {
    ClassRecord(&Season3Layout::item, itemClass_);
    for (const ShoppingItemField& field : ShoppingItemFields()) {
        std::visit([&](auto member) { Member(out.*member); }, field.member);
    }
}

}  // namespace game
