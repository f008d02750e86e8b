#pragma once

#include <cstdint>
#include <string>

namespace game {

// What a coupon is worth, as the coupon service answers it.
struct CouponItems {
    std::int32_t glimbos = 0;
    std::int32_t prestige = 0;
};

// Reads {"items": {"glimbos": G, "prestige": P}}, each value a 32-bit decimal integer
// written as a number or as text; other members are ignored. Throws std::runtime_error
// with the reason when the body is not such an answer.
CouponItems ParseCouponItems(const std::string& body);

}  // namespace game
