/*
 * Drives the engine's shared systems through one frame at a time until the backend or a signal
 * asks to quit. RunFrame takes time and input first, so the phases after it work from the same
 * frame's values, and leaves scene changes, sound and clip warm-up until the picture has been
 * presented. Leave then sends the pause call.
 */
#include "engine/backend/Application.h"

#include <utility>

#include "engine/audio/ClipWarmup.h"
#include "engine/backend/QuitSignal.h"
#ifdef __EMSCRIPTEN__
#include "engine/backend/web/WebLoop.h"
#endif
#include "engine/core/Input.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"

namespace engine {

Application::Application(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {}

Application::~Application() {
    // This body runs before backend_ is destroyed, so whatever the clearing tears down still has a
    // live backend.
    World::Get().Clear();
    TweenRunner::Get().Clear();
    SceneManager::Reset();
    EventSystem::Reset();
    Input::Reset();
    MainThread::Clear();
}

void Application::RunFrame() {
    Time::Advance(backend_->FrameSeconds());
    Input::BeginFrame();
    // PollEvents stands first because || stops at the first true operand: input is still polled
    // once quit_ is set, and quit_ stays set.
    quit_ = !backend_->PollEvents() || quit_ || QuitSignal::Received() != 0;
    Web().Poll();
    MainThread::RunPosted();
    EventSystem::Dispatch();

    World& world = World::Get();
    world.StartPhase();
    world.UpdatePhase();
    Scheduler::Get().ResumeFrame();
    world.LateUpdatePhase();
    TweenRunner::Get().Step(Time::deltaTime(), Time::unscaledDeltaTime());
    PhysicsWorld::Step(Time::deltaTime());
    backend_->Present();
    Scheduler::Get().ResumeEndOfFrame();
    world.FlushDestroys();
    SceneManager::AdvanceLoads(Time::unscaledDeltaTime());
    const bool sceneCame = SceneManager::ApplyPending();
    const bool audioTookItsTime = backend_->PumpAudio();
    // A scene that just came shows its first frame before the warm-up takes any time, and a
    // frame that opened the sound device has no time left for it.
    if (!sceneCame && !audioTookItsTime) {
        ClipWarmup::PrepareNext();
    }
}

void Application::Run() {
#ifdef __EMSCRIPTEN__
    WebLoop::Run(*this);
#endif
    while (!quit_) {
        RunFrame();
    }
    Leave();
}

void Application::Leave() {
    // The flag is set before the broadcast, so a second call, even one made during the broadcast,
    // does nothing.
    if (!std::exchange(left_, true)) {
        World::Get().BroadcastPause(true);
    }
}

}  // namespace engine
