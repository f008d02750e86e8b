// libFuzzer target for the save readers: any bytes either load or fail with FormatError; the
// direct readers of the two records agree with the general reader on every input; and
// whatever loads writes back to bytes that load to the same record and prints as JSON that
// writes the same bytes. Every error the save code throws is caught here: a refusal to read
// is the expected answer to bad bytes, anything else is a fault, reported and stopped on.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <span>

#include "engine/serial/FormatError.h"
#include "game/save/AnySave.h"
#include "game/save/SaveJsonText.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/save/Season3SaveNrbf.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "save fuzz fault: %s\n", what);
    __builtin_trap();
}

std::string Dump(const game::AnySave& save) {
    return game::FormatSaveJson(game::AnySaveToJson(save));
}

template <class Record, class Read>
void ExpectSameAsGeneral(const std::optional<game::AnySave>& general, Read read,
                         std::span<const std::byte> bytes) {
    const Record* expected = general ? std::get_if<Record>(&*general) : nullptr;
    try {
        const Record record = read(bytes);
        // Compared as JSON, which keeps every bit of a float: NaN is never equal to itself.
        if (expected == nullptr || Dump(record) != Dump(*expected)) {
            Fault("a direct reader differs from the general reader");
        }
    } catch (const engine::nrbf::FormatError&) {
        if (expected != nullptr) {
            Fault("a direct reader refuses what the general reader reads");
        }
    }
}

void Check(std::span<const std::byte> bytes) {
    std::optional<game::AnySave> save;
    try {
        save = game::ReadAnySave(bytes);
    } catch (const engine::nrbf::FormatError&) {
    }
    ExpectSameAsGeneral<game::Season3Save>(save, game::ReadSeason3, bytes);
    ExpectSameAsGeneral<game::Season2Save>(save, game::ReadSeason2, bytes);
    if (!save) {
        return;
    }
    const auto written = game::WriteAnySave(*save);
    if (game::WriteAnySave(game::ReadAnySave(written)) != written) {
        Fault("a save read back from its own bytes writes other bytes");
    }
    const std::string text = game::FormatSaveJson(game::AnySaveToJson(*save));
    if (game::WriteAnySave(game::AnySaveFromJson(game::ParseSaveJson(text))) != written) {
        Fault("a save's JSON writes other bytes than the save");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Check(std::span(reinterpret_cast<const std::byte*>(data), size));
    } catch (const std::exception& error) {
        Fault(error.what());
    }
    return 0;
}
