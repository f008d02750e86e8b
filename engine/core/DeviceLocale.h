#pragma once

#include <string>
#include <vector>

namespace engine {

// The languages the device's user prefers, best first, as the system names them ("ru",
// "pt_BR", "en-US"). Tests and headless runs set them, as they set the date.
class DeviceLocale {
  public:
    static std::vector<std::string> Preferred();
    static void SetPreferred(std::vector<std::string> locales);
    static void ClearOverride();
};

}  // namespace engine
