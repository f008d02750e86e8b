/*
 * Carries out what a Component asks of its owner, the world and the scheduler, and logs each
 * missing wiring once per component and field.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

RectTransform& Component::rect() const {
    // owner_ is still null while a derived constructor runs, so neither this nor StartRoutine may
    // be called there.
    return owner_->rect();
}

void Component::ReportMissing(const char* field) const {
    for (const std::string& reported : reportedMissing_) {
        if (reported == field) {
            return;
        }
    }
    reportedMissing_.emplace_back(field);
    Log::Error("\"" + owner_->name + "\" misses its wiring: " + field);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the world is told, so that enabled() already gives the new state there.
    enabled_ = enabled;
    World::Get().OnEnabledChanged(*this);
}

std::uint64_t Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy() || destroyed_) {
        Log::Warning("A timed sequence cannot start on the inactive object \"" + owner_->name +
                     "\"");
        // The routine is dropped without starting, and 0 stands in for its id.
        return 0;
    }
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(std::uint64_t id) {
    Scheduler::Get().Stop(id);
}

void Component::StopAllRoutines() {
    Scheduler::Get().StopAll(*this);
}

}  // namespace engine
