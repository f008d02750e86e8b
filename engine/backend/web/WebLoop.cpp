#include "engine/backend/web/WebLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "engine/backend/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::uint64_t syncedWrites = 0;

// The page's script copies the folder to IndexedDB, one copy at a time.
void SyncDataFolder() {
    syncedWrites = AtomicFile::WriteCount();
    EM_ASM(Module.syncDataFolder(););
}

void Frame(void* data) {
    auto& app = *static_cast<Application*>(data);
    app.RunFrame();
    if (app.quitting()) {
        // The page stays, showing the last frame; the game has left and saved.
        emscripten_cancel_main_loop();
        app.Leave();
    }
    if (AtomicFile::WriteCount() != syncedWrites) {
        SyncDataFolder();
    }
}

// A hidden page gets no frames and may be closed without another word: the game saves and
// the folder is copied now, as when a phone's app goes to the background.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    World::Get().BroadcastPause(event->hidden != 0);
    if (event->hidden) {
        SyncDataFolder();
    }
    return EM_FALSE;
}

}  // namespace

void WebLoop::Run(Application& app) {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    // Zero frames per second: the browser's animation frames set the pace.
    emscripten_set_main_loop_arg(Frame, &app, 0, EM_TRUE);
}

}  // namespace engine
