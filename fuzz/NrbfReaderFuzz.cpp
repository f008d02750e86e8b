// libFuzzer target for the save reader: any bytes either load or fail with FormatError, and
// whatever loads writes back to bytes that load to the same record and prints as JSON.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serial/FormatError.h"
#include "game/save/AnySave.h"
#include "game/save/SaveJsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span bytes(reinterpret_cast<const std::byte*>(data), size);
    game::AnySave save;
    try {
        save = game::ReadAnySave(bytes);
    } catch (const engine::nrbf::FormatError&) {
        return 0;
    }
    const auto written = game::WriteAnySave(save);
    if (game::WriteAnySave(game::ReadAnySave(written)) != written) {
        __builtin_trap();
    }
    const std::string text = game::FormatSaveJson(game::AnySaveToJson(save));
    if (game::WriteAnySave(game::AnySaveFromJson(game::ParseSaveJson(text))) != written) {
        __builtin_trap();
    }
    return 0;
}
