/*
 * Compares the balance with each threshold every frame and latches reached goals in the run state,
 * so spending afterwards does not undo them. Start replays the display for goals already latched.
 */
#include "game/season2/checkScore.h"

#include "engine/ui/Label.h"

namespace game {
namespace {

// Counted from zero, so this is the third goal.
constexpr std::size_t kCloudGoal = 2;

}  // namespace

void checkScore::Start() {
    for (std::size_t goal = 0; goal < scored.size(); ++goal) {
        if (scored[goal]) {
            Reach(goal);
        }
    }
}

void checkScore::Update() {
    for (std::size_t goal = 0; goal < scored.size(); ++goal) {
        if (!scored[goal] && state::run.season2.glimbos >= thresholds[goal]) {
            // Latched before the display changes, so the goal is marked once per visit.
            scored[goal] = true;
            Reach(goal);
        }
    }
}

void checkScore::Reach(std::size_t goal) {
    if (xgam) {
        engine::Instantiate(xgam, Required(targets[goal], "targets"));
    }
    if (engine::Label* label = Required(labels[goal], "labels")) {
        label->text.clear();
    }
    if (goal == kCloudGoal) {
        if (engine::GameObject* sky = Required(clouds, "clouds")) {
            sky->SetActive(false);
        }
    }
}

}  // namespace game
