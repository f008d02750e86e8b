#include "game/season2/savemoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/save/SaveLibrary.h"
#include "game/save/SaveTrouble.h"
#include "game/save/Season2SaveNrbf.h"
#include "game/state/RunState.h"

namespace game {
namespace {

// The four flags the file has for the shop's per-visit limits. The game keeps its own; the
// file gets the boom's bought flag in the first and false in the others, and they are never
// read back.
constexpr bool Season2Save::*kMaxFlags[] = {
    &Season2Save::boomBoughtMax, &Season2Save::powerBoughtMax, &Season2Save::bankBoughtMax,
    &Season2Save::planeBoughtMax};

void WriteMaxFlags(Season2Save& save) {
    for (bool Season2Save::*flag : kMaxFlags) {
        save.*flag = false;
    }
    save.boomBoughtMax = save.boomBought;
}

}  // namespace

void savemoney::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    library_ = SaveLibraryFromSettings();
}

void savemoney::Start() {
    savePath = (engine::Paths::DataDir() / "tappolo_standard_season2.dat").string();
    file_.emplace(savePath, engine::KeptFile::Options{}, kFlushSeconds);
    LoadSave();
    StartRoutine(AtEachFrameEnd());
}

// The app may get no later frame: what was asked for is written and sent to the disk.
void savemoney::OnApplicationPause(bool paused) {
    if (paused && file_) {
        WriteAsked();
        Flush(&engine::InPlaceFile::Flush);
    }
}

engine::Routine savemoney::AtEachFrameEnd() {
    for (;;) {
        co_await engine::WaitEndOfFrame();
        WriteAsked();
        Flush(&engine::InPlaceFile::FlushWhenDue);
    }
}

void savemoney::Save() {
    state::AskSeason2Save();
}

// Nothing is written before the file was read: until then the live record is not the
// player's.
void savemoney::WriteAsked() {
    if (loaded_ && std::exchange(state::run.season2SaveAsked, false)) {
        Write();
    }
}

Season2Save savemoney::Snapshot() const {
    Season2Save save = state::run.season2;
    save.library = library_;
    WriteMaxFlags(save);
    return save;
}

void savemoney::Write() {
    try {
        file_->Write(WriteSeason2(Snapshot()));
    } catch (const std::exception& error) {
        TellOfWriteFailure(error.what());
    }
}

// A flush that fails leaves what was written with the system, which writes it out later.
template <class Flusher>
void savemoney::Flush(Flusher flush) {
    try {
        (*file_.*flush)();
    } catch (const std::exception& error) {
        engine::Log::Warning("The season-2 save may not have reached the disk: " +
                             std::string(error.what()));
    }
}

// The old file stays whole; every later save tries again, and the player hears of it once.
void savemoney::TellOfWriteFailure(const std::string& why) {
    engine::Log::Error("The season-2 game could not be saved to " + savePath + ": " + why);
    if (!std::exchange(toldOfWriteFailure_, true)) {
        notices_.push_back(file_->HasGoodFile() ? "s2savefailed" : "s2savefailednone");
    }
}

void savemoney::LoadSave() {
    if (!file_) {
        return;
    }
    WriteAsked();
    std::optional<Season2Save> save;
    const engine::KeptFile::Loaded loaded =
        file_->Load([&](std::span<const std::byte> bytes) { save = ReadSeason2(bytes); });
    if (loaded.unreadable) {
        notices_.push_back(ReportUnreadable(savePath, loaded, "s2"));
    }
    loaded_ = true;
    if (save) {
        Apply(std::move(*save));
        return;
    }
    engine::Log::Info("creating save");
    Apply(NewSeason2Save(library_));
    Write();
}

// Everything but the four per-visit flags. The next save writes a file read under another
// library name under ours.
void savemoney::Apply(Season2Save loaded) {
    Season2Save& live = state::run.season2;
    for (bool Season2Save::*flag : kMaxFlags) {
        loaded.*flag = live.*flag;
    }
    loaded.library = live.library;
    if (loaded.glimbos < 0) {
        engine::Log::Warning("The season-2 balance in the file was " +
                             std::to_string(loaded.glimbos) + "; it starts again from 0");
        loaded.glimbos = 0;
        state::AskSeason2Save();
    }
    live = std::move(loaded);
}

}  // namespace game
