/*
 * Runs a state machine whose states draw themselves through callbacks. Each Update advances the
 * normalised time, then either takes one transition, which enters and applies the new state at
 * time 0, or applies the current state. Bools persist between frames, while triggers are used up
 * by the transition they fire.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(State state) {
    states_.push_back(std::move(state));
}

void Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

bool Animator::GetBool(const std::string& name) const {
    auto found = bools_.find(name);
    // A Bool never set reads as false, so a condition requiring false holds from the start.
    return found != bools_.end() && found->second;
}

const Animator::State* Animator::Current() const {
    return current_ < states_.size() ? &states_[current_] : nullptr;
}

const std::string& Animator::GetCurrentStateName() const {
    // Static because a reference is returned, which must stay valid when there are no states.
    static const std::string none;
    const State* state = Current();
    return state ? state->name : none;
}

void Animator::Play(const std::string& stateName) {
    auto found = std::find_if(states_.begin(), states_.end(),
                              [&](const State& state) { return state.name == stateName; });
    if (found != states_.end()) {
        Enter(static_cast<std::size_t>(found - states_.begin()));
    }
}

void Animator::Enter(std::size_t state) {
    current_ = state;
    time_ = 0;
    Apply();
}

void Animator::Apply() {
    const State* state = Current();
    if (!state || !state->apply) {
        return;
    }
    // At time 2.25 a looping state shows 0.25, while one that does not loop holds at 1.
    float shown = state->loop ? time_ - std::floor(time_) : std::min(time_, 1.0f);
    state->apply(gameObject(), shown);
}

bool Animator::Holds(const Transition& transition) const {
    if (transition.whenFinished && time_ < 1) {
        return false;
    }
    // With no conditions this is true, so such a transition fires at the next Update, or once the
    // state ends if whenFinished is set.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const Condition& condition) {
                           return condition.kind == Condition::Kind::Trigger
                                      ? triggers_.contains(condition.parameter)
                                      : GetBool(condition.parameter) == condition.value;
                       });
}

bool Animator::TakeTransition() {
    const std::string& current = GetCurrentStateName();
    // Transitions are tried in the order they were added, and the first that holds wins.
    for (const Transition& transition : transitions_) {
        bool fromHere = transition.from.empty() || transition.from == current;
        bool usesTrigger =
            std::any_of(transition.conditions.begin(), transition.conditions.end(),
                        [](const Condition& c) { return c.kind == Condition::Kind::Trigger; });
        // From any state, a Bool that stays true would restart the state every frame.
        bool restartsItself = transition.from.empty() && transition.to == current && !usesTrigger;
        if (!fromHere || restartsItself || !Holds(transition)) {
            continue;
        }
        // Triggers are erased only once every condition holds, and before Play, so one set by the
        // new state's callback survives.
        for (const Condition& condition : transition.conditions) {
            if (condition.kind == Condition::Kind::Trigger) {
                triggers_.erase(condition.parameter);
            }
        }
        Play(transition.to);
        return true;
    }
    return false;
}

void Animator::Update() {
    const State* state = Current();
    if (!state) {
        return;
    }
    // The floor avoids dividing by zero: at speed 1, a zero-length state passes time 1 within a
    // 0.016 s frame.
    float duration = std::max(state->duration, 1e-4f);
    time_ += Time::deltaTime() * speed / duration;
    if (!TakeTransition()) {
        Apply();
    }
}

}  // namespace engine
