#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/serial/ByteWriter.h"
#include "engine/serial/StreamIds.h"
#include "game/save/Season3Layout.h"
#include "game/save/Season3Save.h"

namespace game {

// Lays out a season-3 record byte for byte as the platform serialiser does, straight from
// the struct: the root and its members, then in order of first mention the numbers' words,
// the item list, its array and the items.
class Season3Writer {
  public:
    // Throws std::invalid_argument when the record cannot be written so that it reads back:
    // a library name the reader refuses, a number wider than a save holds, a capacity below
    // the item count, arrays longer in all than the reader takes.
    explicit Season3Writer(const Season3Save& save);

    std::vector<std::byte> Write();

  private:
    struct Words {
        std::int32_t id;
        std::vector<std::uint32_t> bits;
    };

    std::int32_t ListCapacity() const;
    void TakeSlots(std::size_t count);
    void Header();
    void ClassRecord(std::int32_t id, const std::vector<std::byte>& metadata,
                     std::int32_t& classId);
    void Member(bool value) { out_.U8(value ? 1 : 0); }
    void Member(std::int32_t value) { out_.I32(value); }
    void Member(float value) { out_.F32(value); }
    void Member(const engine::BigInteger& value);
    void Member(const std::optional<std::string>& text);
    void Member(const std::optional<ShopItemList>& list);
    void Reference(std::int32_t id);
    void WordsRecord(const Words& words);
    void ListRecord(std::int32_t id);
    void ItemArrayRecord(std::int32_t id);
    void NullRun(std::size_t count);
    void ItemRecord(const ShoppingItemSaveData& item, std::int32_t id);

    const Season3Save& save_;
    const Season3Layout& layout_;
    engine::nrbf::ByteWriter out_;
    engine::nrbf::StreamIds ids_;
    std::size_t arraySlots_ = 0;
    std::int32_t bigIntegerClassId_ = 0;  // the number that carried the class, once written
    std::int32_t itemClassId_ = 0;
    std::vector<Words> words_;
    std::int32_t listId_ = 0;
    std::vector<std::pair<std::int32_t, const ShoppingItemSaveData*>> items_;
};

}  // namespace game
