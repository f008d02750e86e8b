#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/BigInteger.h"

namespace game {

// Checked access to the members of a JSON object describing a record. Every problem
// throws SaveJsonError naming the member, prefixed with `context` for nested objects.
class JsonFieldReader {
  public:
    JsonFieldReader(const nlohmann::ordered_json& object, std::string context);

    const nlohmann::ordered_json& Member(std::string_view key);
    // The member, or nullptr when it is absent.
    const nlohmann::ordered_json* Optional(std::string_view key);

    bool Bool(std::string_view key);
    std::int32_t Int32(std::string_view key);
    float Single(std::string_view key);
    engine::BigInteger BigInteger(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    // A library name that a save file can carry.
    std::string LibraryName(std::string_view key);
    void ExpectString(std::string_view key, std::string_view expected);

    void Read(std::string_view key, bool& out) { out = Bool(key); }
    void Read(std::string_view key, std::int32_t& out) { out = Int32(key); }
    void Read(std::string_view key, float& out) { out = Single(key); }
    void Read(std::string_view key, engine::BigInteger& out) { out = BigInteger(key); }
    void Read(std::string_view key, std::optional<std::string>& out) { out = String(key); }

    // Throws when the object has a member that was never asked for (a typo, most likely).
    void RejectUnknown() const;

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

  private:
    const nlohmann::ordered_json& object_;
    std::string context_;
    std::vector<std::string_view> used_;
};

// A float as JSON: a number, or for what JSON has no number for "Infinity", "-Infinity",
// "NaN" (the platform's NaN) or "NaN(0x7FC00001)" (any other NaN, by its bits).
nlohmann::ordered_json SingleToJson(float value);

}  // namespace game
