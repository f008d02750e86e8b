/*
 * Writes a season-3 record as the platform's serialiser lays it out. The constructor checks the
 * library name and list capacity; Write then emits the header, the root's members and, after them,
 * the objects those members refer to. A member that needs a separate object draws its id and
 * writes a reference at once, and the object waits in words_, listId_ or items_ until its turn.
 * Ids therefore follow the order of first mention, which the byte comparison in Season3Reader
 * depends on. The ids and queues are not reset, so a writer is good for one Write.
 */
#include "game/save/Season3Writer.h"

#include <stdexcept>
#include <string>

#include "engine/serial/BigIntegerNrbf.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfTypes.h"
#include "engine/serial/RecordPieces.h"

namespace game {

namespace {

using engine::nrbf::RecordType;

// Runs while the constructor initialises layout_, so a record it refuses fails before any output.
const Season3Layout& CheckedLayout(const Season3Save& save) {
    if (!engine::nrbf::IsReadableLibraryName(save.library)) {
        throw std::invalid_argument("no library name a save can carry: \"" + save.library + "\"");
    }
    if (save.shopItemDatas) {
        const std::size_t count = save.shopItemDatas->size();
        const std::int32_t capacity = save.capacity.value_or(GrownListCapacity(count));
        // A stored capacity must hold the items: capacity 4 with 5 items throws. The negative test
        // comes first, because the cast would turn -1 into a huge number.
        if (capacity < 0 || static_cast<std::size_t>(capacity) < count) {
            throw std::invalid_argument("capacity " + std::to_string(capacity) +
                                        " is less than the " + std::to_string(count) + " items");
        }
    }
    return Season3Layout::For(save.library);
}

}  // namespace

Season3Writer::Season3Writer(const Season3Save& save) : save_(save), layout_(CheckedLayout(save)) {
    if (save.shopItemDatas) {
        // Spare slots count too: 5 items in a grown list take 8. The words of big numbers are
        // added later in Member, so Write itself can also throw.
        TakeSlots(static_cast<std::size_t>(ListCapacity()));
    }
}

std::int32_t Season3Writer::ListCapacity() const {
    return save_.capacity.value_or(GrownListCapacity(save_.shopItemDatas->size()));
}

// The reader takes so many array elements in all, the list's slots and numbers' words alike.
void Season3Writer::TakeSlots(std::size_t count) {
    arraySlots_ += count;
    if (arraySlots_ > engine::nrbf::kMaxArraySlots) {
        throw std::invalid_argument(
            "arrays of " + std::to_string(arraySlots_) + " elements in all, more than the " +
            std::to_string(engine::nrbf::kMaxArraySlots) + " a reader takes");
    }
}

std::vector<std::byte> Season3Writer::Write() {
    out_.Reserve(2048);
    Header();
    for (const Season3Field& field : Season3Fields()) {
        std::visit([&](auto member) { Member(save_.*member); }, field.member);
    }
    // These arrays got their ids while the members were written, and come out in that order.
    for (const Words& words : words_) {
        WordsRecord(words);
    }
    // 0 stands for a null list, which has no record of its own.
    if (listId_ != 0) {
        ListRecord(listId_);
    }
    // items_ was filled by ItemArrayRecord inside ListRecord, so this loop has to come after it.
    for (const auto& [id, item] : items_) {
        ItemRecord(*item, id);
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return out_.Take();
}

void Season3Writer::Header() {
    // The order of these calls gives the root 1, the game's library 2 and the numerics library 3,
    // as Season3Layout's constants say. Without a numerics record no id is drawn for it, and the
    // next object takes 3.
    const std::int32_t rootId = ids_.New();
    engine::nrbf::WriteStreamHeader(out_, rootId);
    engine::nrbf::WriteLibrary(out_, ids_.New(), save_.library);
    if (layout_.numericsRecord) {
        engine::nrbf::WriteLibrary(out_, ids_.New(), engine::nrbf::kNumericsLibrary);
    }
    std::int32_t rootClassId = 0;
    ClassRecord(rootId, layout_.root, rootClassId);
}

// A class's first object carries its metadata; later ones name the object that did.
void Season3Writer::ClassRecord(std::int32_t id, const std::vector<std::byte>& metadata,
                                std::int32_t& classId) {
    // An id of 0 means the class has not been written yet. From the second object on, the record
    // is just 9 bytes: the type, its own id and the id of the first object.
    if (classId == 0) {
        classId = id;
        out_.U8(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
        out_.I32(id);
        out_.Bytes(metadata);
    } else {
        out_.U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        out_.I32(id);
        out_.I32(classId);
    }
}

void Season3Writer::Member(const engine::BigInteger& value) {
    engine::nrbf::BigIntegerRecord record = engine::nrbf::ToBigIntegerRecord(value);
    ClassRecord(ids_.ValueType(), layout_.bigInteger, bigIntegerClassId_);
    out_.I32(record.sign);
    // A number without bits is held wholly in the sign field, so it needs no array and no further
    // id.
    if (!record.bits) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        return;
    }
    TakeSlots(record.bits->size());
    words_.push_back({ids_.New(), std::move(*record.bits)});
    Reference(words_.back().id);
}

void Season3Writer::Member(const std::optional<std::string>& text) {
    if (!text) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        return;
    }
    // The platform stores the empty string once; others once when the save asks for it.
    const auto [id, isNew] =
        text->empty() || save_.internStrings ? ids_.Shared(*text) : std::pair(ids_.New(), true);
    // With internStrings on, a second "EN" becomes a 5-byte reference; with it off, it is a full
    // record under a new id.
    if (!isNew) {
        Reference(id);
        return;
    }
    out_.U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    out_.I32(id);
    out_.String(*text);
}

void Season3Writer::Member(const std::optional<ShopItemList>& list) {
    if (!list) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
        return;
    }
    // The id is drawn here, at the member's place in the order, though the record is written after
    // the word arrays.
    listId_ = ids_.New();
    Reference(listId_);
}

void Season3Writer::Reference(std::int32_t id) {
    out_.U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    out_.I32(id);
}

void Season3Writer::WordsRecord(const Words& words) {
    out_.U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    out_.I32(words.id);
    out_.I32(static_cast<std::int32_t>(words.bits.size()));
    out_.U8(static_cast<std::uint8_t>(engine::nrbf::PrimitiveType::UInt32));
    for (std::uint32_t word : words.bits) {
        out_.U32(word);
    }
}

void Season3Writer::ListRecord(std::int32_t id) {
    const auto size = static_cast<std::int32_t>(save_.shopItemDatas->size());
    out_.U8(static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes));
    out_.I32(id);
    out_.Bytes(layout_.list);
    // The array's id comes before those of its items, which ItemArrayRecord draws as it meets
    // them.
    const std::int32_t arrayId = ids_.New();
    Reference(arrayId);
    out_.I32(size);
    out_.I32(save_.version.value_or(size));
    ItemArrayRecord(arrayId);
}

void Season3Writer::ItemArrayRecord(std::int32_t id) {
    const ShopItemList& list = *save_.shopItemDatas;
    const std::int32_t capacity = ListCapacity();
    out_.U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
    out_.I32(id);
    out_.U8(0);  // single-dimensional
    out_.I32(1);
    out_.I32(capacity);
    out_.Bytes(layout_.itemArrayType);
    // Nulls are counted, not written at once, so that neighbouring ones share a record.
    std::size_t nulls = 0;
    for (const auto& item : list) {
        if (!item) {
            ++nulls;
            continue;
        }
        NullRun(nulls);
        nulls = 0;
        // The pointer leads into the save's own list, which must stay unchanged until Write has
        // emitted the items.
        items_.emplace_back(ids_.New(), &*item);
        Reference(items_.back().first);
    }
    // Null items at the end and spare slots form one run: 3 items, the last one null, in an array
    // of 4 give 1 + 4 - 3 = 2. Adding the capacity before subtracting keeps the unsigned sum from
    // wrapping.
    NullRun(nulls + static_cast<std::size_t>(capacity) - list.size());
}

void Season3Writer::NullRun(std::size_t count) {
    // The shortest form for the length is chosen: one byte for a single null, two for 2 to 255,
    // five from 256 on. A count of 0 writes nothing, which ItemArrayRecord relies on between
    // adjacent items.
    if (count == 1) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (count >= 2 && count <= 255) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        out_.U8(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
        out_.U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        out_.I32(static_cast<std::int32_t>(count));
    }
}

void Season3Writer::ItemRecord(const ShoppingItemSaveData& item, std::int32_t id) {
    // The id was drawn when the array was written; the first item to arrive here carries the class
    // metadata for the rest.
    ClassRecord(id, layout_.item, itemClassId_);
    for (const ShoppingItemField& field : ShoppingItemFields()) {
        std::visit([&](auto member) { Member(item.*member); }, field.member);
    }
}

}  // namespace game
