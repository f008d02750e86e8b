#include "tests/engine/net/StalledLookup.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <string_view>

namespace engine::test {
namespace {

struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool holding = false;
    int hanging = 0;
};

// Never destroyed: a lookup thread left running may still use it at exit.
Gate& TheGate() {
    static Gate* gate = new Gate;
    return *gate;
}

bool IsStalled(const char* node) {
    const std::string_view name = node ? node : "";
    return name.ends_with(StalledLookup::kStalledDomain);
}

void HangWhileHolding() {
    Gate& gate = TheGate();
    std::unique_lock lock(gate.mutex);
    ++gate.hanging;
    gate.opened.wait(lock, [&] { return !gate.holding; });
    --gate.hanging;
}

}  // namespace

StalledLookup::StalledLookup() {
    std::lock_guard lock(TheGate().mutex);
    TheGate().holding = true;
}

StalledLookup::~StalledLookup() {
    {
        std::lock_guard lock(TheGate().mutex);
        TheGate().holding = false;
    }
    TheGate().opened.notify_all();
}

int StalledLookup::Hanging() {
    std::lock_guard lock(TheGate().mutex);
    return TheGate().hanging;
}

}  // namespace engine::test

// Takes the place of the C library's lookup for the whole test program; libcurl's resolver
// threads call it.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** found) {
    if (engine::test::IsStalled(node)) {
        engine::test::HangWhileHolding();
        return EAI_NONAME;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, found);
}
