#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine::testing {

// An empty folder for one test, inside a folder of this test process's own: several runs of
// the suite on one machine (developers side by side, CI) never share a save.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("glimbo-tests-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace engine::testing
