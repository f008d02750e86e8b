#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace game::testing {

// One line of the fixtures' MANIFEST.tsv.
struct SaveFixture {
    std::string name;
    std::string kind;
    std::string expect;  // "roundtrip", "dump-fails" or "trailing-ignored"
};

std::filesystem::path FixturePath(const std::string& fileName);
// A file of tests/fixtures/hostile: inputs that once got past the readers.
std::filesystem::path HostileFixturePath(const std::string& fileName);
std::vector<SaveFixture> LoadManifest();
std::vector<std::byte> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);

}  // namespace game::testing
