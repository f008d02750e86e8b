#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/ByteReader.h"
#include "engine/serial/NrbfTypes.h"
#include "game/save/Season3Layout.h"
#include "game/save/Season3Save.h"

namespace game {

// Reads a season-3 file straight into its struct when the file is laid out exactly as the
// platform (and Season3Writer) lays out that record; anything else, well-formed or not, is
// left to the general reader, which checks every rule of the format. "Exactly" is checked
// by writing the record read and comparing the bytes.
class Season3Reader {
  public:
    static std::optional<Season3Save> Read(std::span<const std::byte> bytes);

  private:
    explicit Season3Reader(std::span<const std::byte> bytes) : in_(bytes) {}

    struct PendingWords {
        engine::BigInteger* out;
        std::int32_t sign;
    };

    void Parse();
    void Header();
    engine::nrbf::RecordType Next();
    void Expect(engine::nrbf::RecordType type);
    void ClassRecord(std::vector<std::byte> Season3Layout::*metadata, bool& written);
    void Member(bool& out) { out = in_.U8() != 0; }
    void Member(std::int32_t& out) { out = in_.I32(); }
    void Member(float& out) { out = in_.F32(); }
    void Member(engine::BigInteger& out);
    void Member(std::optional<std::string>& out);
    void Member(std::optional<ShopItemList>& out);
    void Words(const PendingWords& pending);
    void List();
    void ItemArray(std::int32_t size);
    void Item(ShoppingItemSaveData& out);
    [[noreturn]] static void NotTheUsualLayout();

    engine::nrbf::ByteReader in_;
    Season3Save save_;
    const Season3Layout* layout_ = nullptr;
    bool bigIntegerClass_ = false;
    bool itemClass_ = false;
    bool listPending_ = false;
    std::vector<PendingWords> words_;
    std::vector<std::pair<std::int32_t, const std::string*>> strings_;  // by id
    std::vector<std::size_t> itemSlots_;                                // slots holding items
};

}  // namespace game
