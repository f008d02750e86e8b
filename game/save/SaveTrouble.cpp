/*
 * Turns the outcome of a failed load into one log line and one language key, both built from the
 * same two facts: whether a backup was read and whether the bad file could be moved aside.
 */
#include "game/save/SaveTrouble.h"

#include "engine/core/Log.h"

namespace game {

std::string ReportUnreadable(const std::string& savePath, const engine::KeptFile::Loaded& loaded,
                             std::string_view keyPrefix) {
    const bool fromBackup = loaded.source == engine::KeptFile::Source::Backup;
    const std::string from = fromBackup ? "going on from the backup " + loaded.backup.string()
                                        : "starting from a new save";
    const std::string kept =
        loaded.keptAs ? "it is kept as " + loaded.keptAs->string()
                      : "it could not be moved (" + loaded.notMoved + ") and is left as it is";
    engine::Log::Error("The save file " + savePath + " cannot be read (" + loaded.why + "); " +
                       kept + "; " + from);
    // A file that could not be moved comes first: even with a backup restored, the key is then
    // saveleftalone.
    const char* key = !loaded.keptAs ? "saveleftalone"
                      : fromBackup   ? "saverestored"
                                     : "saveunreadable";
    return std::string(keyPrefix) + key;
}

}  // namespace game
