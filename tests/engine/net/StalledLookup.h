#pragma once

namespace engine::test {

// While one of these lives, name lookups of hosts under kStalledDomain hang, as a lookup does
// whose name server cannot be reached; they end (unresolved) once it goes. Without one they
// fail at once. Every other name is looked up as usual.
class StalledLookup {
  public:
    static constexpr const char* kStalledDomain = ".stalled.test";

    StalledLookup();
    ~StalledLookup();
    StalledLookup(const StalledLookup&) = delete;
    StalledLookup& operator=(const StalledLookup&) = delete;

    // How many lookups are hanging now.
    static int Hanging();
};

}  // namespace engine::test
