#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Small procedural animations driven by Boolean parameters and triggers. Each state applies
// itself to the object with its normalised time; the first state added is where it starts.
class Animator : public Component {
  public:
    struct State {
        std::string name;
        float duration = 1;
        bool loop = false;
        std::function<void(GameObject&, float normalisedTime)> apply;
    };
    struct Condition {
        enum class Kind { Bool, Trigger };
        Kind kind = Kind::Bool;
        std::string parameter;
        bool value = true;  // the Bool's required value

        static Condition If(std::string parameter, bool value = true) {
            return {Kind::Bool, std::move(parameter), value};
        }
        static Condition Trigger(std::string parameter) {
            return {Kind::Trigger, std::move(parameter), true};
        }
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        // Only once the state has played to its end (normalised time 1).
        bool whenFinished = false;
    };

    float speed = 1;

    void AddState(State state);
    void AddTransition(Transition transition);

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }

    // Enters the state from its start; unknown names are ignored.
    void Play(const std::string& stateName);
    const std::string& GetCurrentStateName() const;
    // Time in the current state over its duration: 0 at the start, 1 at the end, and on past
    // 1 while a looping state repeats or a finished one holds.
    float normalizedTime() const { return time_; }

    void Update() override;

  private:
    const State* Current() const;
    bool Holds(const Transition& transition) const;
    bool TakeTransition();
    void Enter(std::size_t state);
    void Apply();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::set<std::string> triggers_;
    std::size_t current_ = 0;
    float time_ = 0;
};

}  // namespace engine
