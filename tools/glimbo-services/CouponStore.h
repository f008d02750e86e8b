#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace services_tool {

struct Coupon {
    std::string code;
    std::int32_t glimbos = 0;
    std::int32_t prestige = 0;
    std::int64_t uses = 1;  // redemptions left
};

// A code is 1 to 64 characters of UTF-8 text without control characters; nothing else is
// looked up, let alone stored.
bool IsCouponCode(std::string_view code);

// The coupon codes in one SQLite file, created when missing. Every call is one transaction,
// so a code with one use left pays once however many clients or processes send it at once.
// Failures of the database throw std::runtime_error.
class CouponStore {
  public:
    explicit CouponStore(const std::filesystem::path& file);
    ~CouponStore();
    CouponStore(const CouponStore&) = delete;
    CouponStore& operator=(const CouponStore&) = delete;

    // False when the code is taken already.
    bool Add(const Coupon& coupon);
    std::vector<Coupon> List();

    enum class Outcome { Paid, Unknown, Spent };
    struct Redemption {
        Outcome outcome = Outcome::Unknown;
        std::int32_t glimbos = 0;
        std::int32_t prestige = 0;
    };
    Redemption Redeem(std::string_view code);

  private:
    Redemption UseOnce(std::string_view code);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace services_tool
