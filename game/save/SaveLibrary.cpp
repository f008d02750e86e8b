/*
 * Picks the library name for new saves from the settings, falling back to the built-in default
 * with a logged error when the reader would refuse the name.
 */
#include "game/save/SaveLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/serial/NrbfReader.h"

namespace game {

std::string SaveLibraryFromSettings() {
    const std::string fallback(kDefaultSaveLibrary);
    std::string library = engine::Settings::GetString("saveLibraryName", fallback);
    // The reader's own test decides, so the setting and the reader agree on names.
    if (engine::nrbf::IsReadableLibraryName(library)) {
        return library;
    }
    engine::Log::Error("The setting saveLibraryName \"" + library +
                       "\" is not a library name a save file can be read back under (it must "
                       "not be empty); saves use \"" +
                       fallback + "\"");
    return fallback;
}

}  // namespace game
