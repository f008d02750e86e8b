/*
 * Opens libcurl while the program runs and collects the functions it uses in a table, so a machine
 * without the library loses web requests and not the whole game. Curl loads the table on its first
 * call and hands out the same pointer from then on, or null when loading failed.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> Load() {
    // RTLD_NOW resolves the library's own symbols at once, so an incomplete installation fails
    // here and not in the middle of a request.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    CurlLibrary curl{};
    // The chain stops at the first failure; with no library, dlsym is not called at all.
    const bool found = library && Find(library, "curl_global_init", curl.global_init) &&
                       Find(library, "curl_global_cleanup", curl.global_cleanup) &&
                       Find(library, "curl_multi_init", curl.multi_init) &&
                       Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       Find(library, "curl_multi_perform", curl.multi_perform) &&
                       Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                       Find(library, "curl_easy_init", curl.easy_init) &&
                       Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                       Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Find(library, "curl_easy_strerror", curl.easy_strerror) &&
                       Find(library, "curl_easy_escape", curl.easy_escape) &&
                       Find(library, "curl_free", curl.free);
    if (!found) {
        // dlerror clears its message as it returns it and may return null, so it is called once
        // and the result kept.
        const char* why = dlerror();
        Log::Error(std::string("No web requests: cannot load ") + kLibrary + " (" +
                   (why ? why : "a function is missing") + ")");
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const CurlLibrary* Curl() {
    // The library stays loaded to the end of the run: its handles may live that long.
    static const std::optional<CurlLibrary> curl = Load();
    return curl ? &*curl : nullptr;
}

}  // namespace engine
