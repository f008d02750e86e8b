#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Things the device does for the game outside its window.
class Platform {
  public:
    using UrlOpener = std::function<void(const std::string&)>;

    static void OpenURL(const std::string& url);
    // The backend decides how an address is opened (a browser, or only a log line).
    static void SetUrlOpener(UrlOpener opener);
    // Every address asked for this run, for tests.
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace engine
