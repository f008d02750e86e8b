#pragma once

#include <cstdint>
#include <optional>

namespace game {

// The season-2 shop's rules by level: what the next level costs and what each level gives.
// Levels run from 0 to 10.
namespace season2levels {

constexpr std::int32_t kMaxLevel = 10;

// The seven goods with ten levels.
enum class Good { Auto, Double, Katana, Boom, Power, Bank, Plane };

// The price after a purchase that reached `level`.
std::int32_t RaisedPrice(Good good, std::int32_t price, std::int32_t level);

// Seconds between the auto-clicker's taps; nothing outside 1 to 10.
std::optional<float> AutoSpeed(std::int32_t level);

struct KatanaTimes {
    float maxDuration;  // how long katana time lasts
    float minSpeed;     // shortest and longest wait between offers
    float maxSpeed;
};
// Level 0 only has a duration: its waits stay as they were.
KatanaTimes Katana(std::int32_t level);
constexpr float kKatanaLevel0Duration = 1;

// The lowest of the 5,000 boom prizes a level can draw; nothing at level 0.
std::optional<std::int32_t> BoomPrizeBase(std::int32_t level);

struct PowerRow {
    std::int32_t powerAmount;
    std::int32_t powerCapacity;
    std::int32_t powertimer;
    float cloudspeed;
};
PowerRow Power(std::int32_t level);

struct BankRow {
    std::int32_t wheelappearAt;
    std::optional<float> wheelwinAmount;  // level 0 leaves it as it was
};
BankRow Bank(std::int32_t level);

// Ranges with the upper end left out.
struct PlaneRow {
    int eventFrom, eventTo;
    int cashFrom, cashTo;
};
// Levels 1 to 10.
PlaneRow Plane(std::int32_t level);

}  // namespace season2levels
}  // namespace game
