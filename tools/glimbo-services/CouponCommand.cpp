/*
 * Adds and lists coupon codes from the command line. The words are parsed in full first, so a
 * usage mistake ends with status 2 before any file is touched. After that the data folder has to
 * exist, and one CouponStore on its coupons.db does the work. Refusals and database errors put one
 * line on `err` and end with status 1.
 */
#include "tools/glimbo-services/CouponCommand.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/glimbo-services/CouponStore.h"

namespace services_tool {
namespace {

constexpr const char* kUsage =
    "usage: glimbo-services coupon add CODE --glimbos N --prestige P [--uses K] --data DIR\n"
    "       glimbo-services coupon list --data DIR\n";

struct CouponOptions {
    std::string command;
    Coupon coupon;
    // Optional, so that for `add` a flag left out differs from a given 0: `--glimbos 0` is an
    // amount, a missing --glimbos is a usage error.
    std::optional<std::int32_t> glimbos;
    std::optional<std::int32_t> prestige;
    std::optional<std::int64_t> uses;
    std::filesystem::path data;
};

// True only when the whole text is one number that fits: "12x" stops short of the end and
// "3000000000" overflows a std::int32_t, so both fail. A number below `least` fails too, but is
// already written to `number`.
template <class Number>
bool ParseNumber(std::string_view text, Number& number, Number least) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= least;
}

// A known flag with a bad number falls through to the last branch and is refused like an unknown
// flag. A flag given twice keeps its later value.
bool SetFlag(std::string_view flag, const char* value, CouponOptions& options) {
    std::int32_t number = 0;
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    if (flag == "--glimbos" && ParseNumber(value, number, kLowest)) {
        options.glimbos = number;
    } else if (flag == "--prestige" && ParseNumber(value, number, kLowest)) {
        options.prestige = number;
    } else if (std::int64_t uses = 0;
               flag == "--uses" && ParseNumber(value, uses, std::int64_t{1})) {
        options.uses = uses;
    } else if (flag == "--data") {
        options.data = value;
    } else {
        return false;
    }
    return true;
}

bool Parse(int argc, const char* const* argv, CouponOptions& options) {
    if (argc < 1) {
        return false;
    }
    options.command = argv[0];
    int at = 1;
    if (options.command == "add") {
        if (argc < 2) {
            return false;
        }
        options.coupon.code = argv[at++];
    } else if (options.command != "list") {
        return false;
    }
    // Takes flag and value in pairs, so a last flag without a value stays unread. For `add X
    // --glimbos` argc is 3 and `at` stays 2, which the `at == argc` test below refuses.
    for (; at + 1 < argc; at += 2) {
        if (!SetFlag(argv[at], argv[at + 1], options)) {
            return false;
        }
    }
    const bool worth = options.glimbos && options.prestige;
    const bool anyWorth = options.glimbos || options.prestige || options.uses;
    // `list` refuses amounts instead of ignoring them.
    const bool fitting = options.command == "add" ? worth : !anyWorth;
    return at == argc && !options.data.empty() && fitting;
}

int Add(CouponStore& store, CouponOptions& options, std::ostream& out, std::ostream& err) {
    Coupon& coupon = options.coupon;
    if (!IsCouponCode(coupon.code)) {
        err << "glimbo-services: a code is 1 to 64 characters of text, without control "
               "characters\n";
        return 1;
    }
    // Parse lets `add` through only with both amounts set, so both optionals hold a value here.
    coupon.glimbos = *options.glimbos;
    coupon.prestige = *options.prestige;
    coupon.uses = options.uses.value_or(1);
    if (!store.Add(coupon)) {
        err << "glimbo-services: the code " << coupon.code << " exists already\n";
        return 1;
    }
    out << "added " << coupon.code << "\n";
    return 0;
}

// Tab-separated: a code holds no control characters, so no tab either.
void List(CouponStore& store, std::ostream& out) {
    out << "code\tglimbos\tprestige\tuses\n";
    for (const Coupon& coupon : store.List()) {
        out << coupon.code << "\t" << coupon.glimbos << "\t" << coupon.prestige << "\t"
            << coupon.uses << "\n";
    }
}

}  // namespace

int RunCouponCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CouponOptions options;
    if (!Parse(argc, argv, options)) {
        err << kUsage;
        return 2;
    }
    // The store creates a missing database file, but not the folder around it.
    if (!std::filesystem::is_directory(options.data)) {
        err << "glimbo-services: " << options.data << " is not a folder\n";
        return 1;
    }
    try {
        CouponStore store(options.data / "coupons.db");
        if (options.command == "list") {
            List(store, out);
            return 0;
        }
        return Add(store, options, out, err);
    } catch (const std::runtime_error& error) {
        err << "glimbo-services: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace services_tool
