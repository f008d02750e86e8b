/*
 * Finds and reads the files that the save tests feed to the readers. The manifest gives the names,
 * from which a test builds paths for the byte and text loaders. A missing input throws, so a test
 * cannot pass on empty data.
 */
#include "tests/game/save/SaveFixture.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace game::testing {

std::filesystem::path FixturePath(const std::string& fileName) {
    return std::filesystem::path(GLIMBO_FIXTURES_DIR) / "nrbf" / fileName;
}

std::filesystem::path HostileFixturePath(const std::string& fileName) {
    return std::filesystem::path(GLIMBO_FIXTURES_DIR) / "hostile" / fileName;
}

std::vector<SaveFixture> LoadManifest() {
    std::ifstream in(FixturePath("MANIFEST.tsv"));
    std::vector<SaveFixture> fixtures;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and those starting with # are skipped; the rest split at white space, so a
        // name cannot hold a space.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        SaveFixture fixture;
        fields >> fixture.name >> fixture.kind >> fixture.expect;
        fixtures.push_back(fixture);
    }
    // A manifest that cannot be opened also ends here, since it yields no lines.
    if (fixtures.empty()) {
        throw std::runtime_error("no fixtures in " + FixturePath("MANIFEST.tsv").string());
    }
    return fixtures;
}

std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps line ends and other bytes exactly as stored on every platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const std::byte*>(text.data());
    return {data, data + text.size()};
}

std::string ReadText(const std::filesystem::path& path) {
    const std::vector<std::byte> bytes = ReadBytes(path);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace game::testing
