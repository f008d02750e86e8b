// glimbo-save: prints a save file as JSON, or writes one from JSON.
//
//   glimbo-save dump FILE         the record of FILE (either season) as JSON on stdout
//   glimbo-save write FILE < JSON  FILE replaced by the save the JSON describes ("kind")
//
// Any problem is one line on stderr and exit status 1; FILE is then left as it was.

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/AtomicFile.h"
#include "game/save/AnySave.h"
#include "game/save/SaveJsonText.h"

namespace {

constexpr const char* kUsage = "usage: glimbo-save dump FILE | glimbo-save write FILE < JSON";

void Dump(const std::string& file) {
    const game::AnySave save = game::ReadAnySave(engine::AtomicFile::Read(file));
    std::cout << game::FormatSaveJson(game::AnySaveToJson(save)) << std::flush;
}

void Write(const std::string& file) {
    const std::string text((std::istreambuf_iterator<char>(std::cin)),
                           std::istreambuf_iterator<char>());
    const game::AnySave save = game::AnySaveFromJson(game::ParseSaveJson(text));
    engine::AtomicFile::Write(file, game::WriteAnySave(save));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::string_view(argv[1]) != "dump" && std::string_view(argv[1]) != "write")) {
        std::cerr << kUsage << "\n";
        return 2;
    }
    const std::string file = argv[2];
    try {
        if (std::string_view(argv[1]) == "dump") {
            Dump(file);
        } else {
            Write(file);
        }
    } catch (const std::exception& error) {
        std::cerr << "glimbo-save: " << file << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
