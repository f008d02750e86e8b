/*
 * Ranks the known names by their distance from a mistyped one and words the closest as the tail of
 * an error message. Names are sorted and freed of duplicates first, then sorted by distance with a
 * stable sort, so equally near names stay in byte order and the hint does not depend on the order
 * they came in.
 */
#include "engine/driver/NearestNames.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// How many single-character edits turn one into the other.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // One row of the edit-distance table is enough: at the start of round i, row[j] is the cost of
    // turning the first i - 1 characters of `a` into the first j of `b`. `diagonal` saves the
    // value the row has just overwritten. "shp" against "shop" ends at 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::size_t Distance(const std::string& wanted, const std::string& name) {
    const std::string lower = Lower(name);
    // `wanted` must already be in lower case. "shop" against "OpenMenu:shop" counts 1 here instead
    // of the 9 edits it would take.
    return lower.find(wanted) != std::string::npos ? 1 : EditDistance(wanted, lower);
}

}  // namespace

std::string NearestNames(const std::string& wanted, std::vector<std::string> known) {
    constexpr std::size_t kShown = 3;
    // No real name is this long; measuring against one would only cost time.
    constexpr std::size_t kLongestCompared = 80;
    if (wanted.size() > kLongestCompared) {
        return "";
    }
    const std::string lower = Lower(wanted);
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    std::erase_if(known, [](const std::string& name) { return name.empty(); });
    std::stable_sort(known.begin(), known.end(), [&lower](const auto& a, const auto& b) {
        return Distance(lower, a) < Distance(lower, b);
    });
    if (known.empty()) {
        return "";
    }
    std::string hint = " (nearest:";
    for (std::size_t i = 0; i < std::min(kShown, known.size()); ++i) {
        hint += (i == 0 ? " \"" : ", \"") + known[i] + "\"";
    }
    return hint + ")";
}

}  // namespace engine
