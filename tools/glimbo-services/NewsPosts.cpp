/*
 * Serves the newest news post of a tag from a folder of JSON files. Each request first compares
 * the folder with the cache by file stamps, loads what is new or changed and forgets what is gone,
 * then searches the cache. Loading passes a file through size, syntax and member checks, and the
 * first to fail gives the reason that is logged. A rejected file stays cached without a post, so
 * it is neither read nor logged again until its stamp changes.
 */
#include "tools/glimbo-services/NewsPosts.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace services_tool {
namespace {

using nlohmann::json;

// A post is a flat record; nothing a post needs comes near this.
constexpr int kMaxDepth = 16;

constexpr std::array kIntegerMembers = {"id", "views", "likes"};
constexpr std::array kTextMembers = {"tag", "title", "seo_title", "type", "blog", "posted"};

bool Is32Bit(const json& value) {
    // The parser stores non-negative integers as unsigned. They are compared as such, because
    // converting 18446744073709551615 to a signed 64-bit number would give -1 and pass the range
    // check below.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               std::uint64_t(std::numeric_limits<std::int32_t>::max());
    }
    if (!value.is_number_integer()) {
        return false;
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

// Reads up to one byte past `limit`, so a file that grew past it shows that it did.
std::optional<std::string> ReadUpTo(int descriptor, std::size_t limit) {
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        // One read may return fewer bytes than asked for, so the loop goes on until the buffer is
        // full or the file ends.
        const ssize_t count = read(descriptor, text.data() + got, text.size() - got);
        if (count < 0) {
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        got += std::size_t(count);
    }
    text.resize(got);
    return text;
}

// Reads a regular file of at most the cap; a FIFO or a folder never blocks or throws here.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::string& why) {
    // O_NONBLOCK lets the open of a FIFO without a writer return at once. The checks below then
    // use the descriptor, so they concern the very file that is read, even if the path is replaced
    // meanwhile.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        why = "cannot be opened";
        return std::nullopt;
    }
    const std::string tooLarge =
        "larger than " + std::to_string(NewsPosts::kMaxFileBytes) + " bytes";
    struct stat status {};
    std::optional<std::string> text;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "not a regular file";
    } else if (std::size_t(status.st_size) > NewsPosts::kMaxFileBytes) {
        why = tooLarge;
    } else if (!(text = ReadUpTo(descriptor, NewsPosts::kMaxFileBytes))) {
        // The size from fstat spares reading a large file, but the file can grow before it is
        // read, so the bytes actually read are checked as well.
        why = "cannot be read";
    } else if (text->size() > NewsPosts::kMaxFileBytes) {
        why = tooLarge;
        text.reset();
    }
    close(descriptor);
    return text;
}

// Expects `why` to be empty on entry, since an empty `why` is what marks success at the end.
std::optional<json> ParsePost(const std::string& text, std::string& why) {
    bool tooDeep = false;
    json parsed = json::parse(
        text,
        [&tooDeep](int depth, json::parse_event_t, json&) {
            tooDeep = tooDeep || depth > kMaxDepth;
            return !tooDeep;
        },
        false);
    // Tested first, because a parse cut short by depth may not leave an object either and would
    // get the wrong reason. Malformed text does not throw, as the parser's last argument is false;
    // it yields a discarded value, which is no object.
    if (tooDeep) {
        why = "nested too deeply";
    } else if (!parsed.is_object()) {
        why = "not a JSON object";
    }
    return why.empty() ? std::optional<json>(std::move(parsed)) : std::nullopt;
}

// The members the game reads, each of the type it reads; none when one is wrong.
std::optional<json> Record(const json& post, std::string& why) {
    // Newest reads both members from every cached post without checking that they are there, so no
    // record may lack them.
    if (!post.contains("id") || !post.contains("tag")) {
        why = "a post needs an \"id\" and a \"tag\"";
        return std::nullopt;
    }
    json record = json::object();
    for (const char* name : kIntegerMembers) {
        if (post.contains(name) && !Is32Bit(post[name])) {
            why = std::string("\"") + name + "\" is not a 32-bit integer";
            return std::nullopt;
        }
        if (post.contains(name)) {
            record[name] = post[name];
        }
    }
    for (const char* name : kTextMembers) {
        if (post.contains(name) && !post[name].is_string()) {
            why = std::string("\"") + name + "\" is not text";
            return std::nullopt;
        }
        if (post.contains(name)) {
            record[name] = post[name];
        }
    }
    return record;
}

}  // namespace

// The inode shows a file replaced by another of the same size and time; the mode shows a change of
// permissions, which may make an unreadable file readable.
bool NewsPosts::Stamp::operator==(const Stamp& other) const {
    return modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           size == other.size && inode == other.inode && mode == other.mode;
}

NewsPosts::NewsPosts(std::filesystem::path folder, std::ostream& log)
    : folder_(std::move(folder)), log_(log) {}

std::optional<json> NewsPosts::Newest(const std::string& tag) {
    std::lock_guard lock(mutex_);
    Refresh();
    const json* newest = nullptr;
    for (const auto& [path, file] : files_) {
        // With equal ids the first path in map order stays: if a.json and b.json both have id 7,
        // a.json is served.
        if (file.post && (*file.post)["tag"] == tag &&
            (!newest || (*file.post)["id"] > (*newest)["id"])) {
            newest = &*file.post;
        }
    }
    // Returns a copy, since a later Refresh may replace or erase the cached post once the lock is
    // gone.
    return newest ? std::optional<json>(*newest) : std::nullopt;
}

void NewsPosts::Refresh() {
    std::set<std::filesystem::path> present;
    std::error_code error;
    // With the error_code forms a missing folder does not throw; the loop then sees no files and
    // the cache is emptied below.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        struct stat status {};
        if (path.extension() != ".json" || stat(path.c_str(), &status) != 0) {
            continue;
        }
        present.insert(path);
        // Taken before the file is loaded: if it changes in between, the stored stamp is the older
        // one and the next Refresh loads it again.
        const Stamp stamp{status.st_mtim, status.st_size, status.st_ino, status.st_mode};
        auto known = files_.find(path);
        if (known == files_.end() || !(known->second.stamp == stamp)) {
            files_[path] = {stamp, Load(path)};
        }
    }
    std::erase_if(files_, [&](const auto& file) { return !present.contains(file.first); });
}

std::optional<json> NewsPosts::Load(const std::filesystem::path& file) {
    std::string why;
    std::optional<json> record;
    if (auto text = ReadSmallFile(file, why)) {
        if (auto post = ParsePost(*text, why)) {
            record = Record(*post, why);
        }
    }
    if (!record) {
        log_ << "glimbo-services: skipping " << file << ": " << why << std::endl;
    }
    return record;
}

}  // namespace services_tool
