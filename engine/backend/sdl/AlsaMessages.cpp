#include "engine/backend/sdl/AlsaMessages.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#endif

#include "engine/core/Log.h"

namespace engine {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// The library's own handler type: where the message comes from, then printf-style text.
using AlsaHandler = void (*)(const char* file, int line, const char* function, int error,
                             const char* format, ...);
using SetAlsaHandler = int (*)(AlsaHandler);

// A machine without sound gets dozens while SDL looks for a device: the first few tell why.
constexpr int kMessagesKept = 10;

void ToLog(const char* file, int line, const char* function, int error, const char* format, ...) {
    static int count = 0;
    if (++count > kMessagesKept) {
        if (count == kMessagesKept + 1) {
            Log::Info("audio: the sound library's further messages are left out");
        }
        return;
    }
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message = std::string("audio: ") + (file ? file : "?") + ":" +
                          std::to_string(line) + " (" + (function ? function : "?") + ") " + text;
    if (error != 0) {
        message += std::string(": error ") + std::to_string(error);
    }
    Log::Info(message);
}

}  // namespace

void RouteAlsaMessagesToLog() {
    // Kept open for the whole run: SDL opens the same library later and our handler stays.
    static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        return;
    }
    if (auto set = reinterpret_cast<SetAlsaHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(ToLog);
    }
}
#else
void RouteAlsaMessagesToLog() {}
#endif

}  // namespace engine
