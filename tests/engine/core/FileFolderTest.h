/*
 * Gives file tests a real folder on disk and short helpers to fill and read files there. The
 * folder is named after the process id, so test processes running side by side don't share one,
 * and path_ is only a name inside it: no file exists there until a test writes one.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AtomicFile.h"

namespace engine::testing {

inline std::vector<std::byte> Bytes(std::string_view text) {
    const auto* data = reinterpret_cast<const std::byte*>(text.data());
    return {data, data + text.size()};
}

inline std::string Text(const std::filesystem::path& path) {
    const std::vector<std::byte> bytes = AtomicFile::Read(path);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An empty folder of its own per test, with the save's name in it, removed afterwards.
class FileFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("glimbo-files-" + std::to_string(::getpid()));
        // A killed run never reaches TearDown, and process ids are reused, so old content is
        // cleared first.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        path_ = folder_ / "tappolo_SES03.dat";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
    std::filesystem::path path_;
};

}  // namespace engine::testing
