/*
 * Runs the factory as a per-frame loop around a few flags. Update hangs a glimbo when there is
 * none, handles a reported miss, lets a press drop the glimbo, sends in a box when the wait is
 * over and then pays for a filled box. glimboBehaviour raises failed through the factory reference
 * it is given here, and each flag is lowered once it has been handled. The score in monkeyVal
 * changes at once, while the meter on screen slides after it.
 */
#include "game/season2/monkeFactory.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "game/season2/Season2Counters.h"
#include "game/season2/boxBehaviour.h"
#include "game/season2/glimboBehaviour.h"
#include "game/state/RunState.h"

namespace game {
namespace {

engine::GameObject& Place(const engine::Template& templ, engine::GameObject* parent,
                          engine::Vec2 at) {
    engine::GameObject& object = engine::Instantiate(templ, parent);
    object.rect().anchoredPosition = at;
    return object;
}

}  // namespace

void monkeFactory::Start() {
    DrawMaxVal();
    SpawnBox(engine::Random::Range(-5, -1));
}

void monkeFactory::Update() {
    tt += engine::Time::deltaTime();
    HangGlimbo();
    if (failed) {
        Missed();
    }
    DropOnPress();
    // The box from Start is followed by a wait of spawnRate, 5 seconds by default; from then on
    // each new box draws the wait for the next one.
    if (tt > spawnRate) {
        SpawnBox(engine::Random::Range(-5, -1));
        spawnRate = std::max(1, engine::Random::Range(2, 5));
        tt = 0;
    }
    if (pakkageDone) {
        Filled();
    }
    if (monkeymeter) {
        // Moves the meter by a share of the gap: at the default lerpspeed and a 0.02 second frame,
        // a gap of 20 closes by 0.52. The limit of 1 keeps a long frame from overshooting.
        const float gap = monkeyVal - monkeymeter->value();
        monkeymeter->SetValueWithoutNotify(
            monkeymeter->value() + gap * std::min(1.0f, lerpspeed * engine::Time::deltaTime()));
    }
}

engine::GameObject& monkeFactory::SpawnBox(int speed) {
    engine::GameObject& box = Place(newpakkage, canvas.get(), spawnpos[0]);
    if (auto* behaviour = box.GetComponent<boxBehaviour>()) {
        behaviour->speed = float(speed);
        behaviour->factory = engine::RefTo(this);
    }
    // The delayed destroy also removes a box that was never filled.
    engine::Destroy(&box, kBoxLifetime);
    return box;
}

// A new glimbo hangs in place, weightless, until a press lets it fall.
void monkeFactory::HangGlimbo() {
    if (a) {
        return;
    }
    engine::GameObject& glimbo = Place(glimboObj, canvas.get(), spawnpos[1]);
    glimbo.rect().localScale = {0, 0};
    if (auto* behaviour = glimbo.GetComponent<glimboBehaviour>()) {
        behaviour->factory = engine::RefTo(this);
    }
    if (auto* body = glimbo.GetComponent<engine::Rigidbody2D>()) {
        body->SetGravityScale(0);
    }
    // Nothing here clears this reference, so HangGlimbo makes the next glimbo only when it tests
    // empty after the old one is destroyed.
    a = engine::RefTo(&glimbo);
}

void monkeFactory::Missed() {
    engine::Play(x);
    if (monkeyVal > 0) {
        // The meter stops at empty: a loss of 8 from 6 leaves 0, not -2.
        monkeyVal = std::max(0.0f, monkeyVal - float(engine::Random::Range(5, 10)));
    }
    failed = false;
}

void monkeFactory::DropOnPress() {
    if (!engine::Input::GetMouseButtonDown() || !a) {
        return;
    }
    if (pressArea && !pressArea->rect().Contains(engine::Input::mousePosition())) {
        return;
    }
    if (auto* body = a->GetComponent<engine::Rigidbody2D>()) {
        body->SetGravityScale(engine::Random::Range(0.8f, 1.7f));
    }
}

void monkeFactory::Filled() {
    engine::Play(monke);
    monkeyVal += float(multi ? engine::Random::Range(10, 22) : engine::Random::Range(5, 12));
    multi = false;
    pakkageDone = false;
    if (monkeyVal >= float(maxVal)) {
        PrestigeUp();
    }
}

void monkeFactory::PrestigeUp() {
    // Of the factory's progress only the prestige is in the saved record; monkeyVal and maxVal are
    // plain members, so a new factory starts with an empty meter.
    AddCapped(state::run.season2.prestige, 1);
    if (pres) {
        pres->rect().localScale = {1.4f, 1.4f};
        engine::Tween::Scale(pres->rect(), {1, 1}, 0.6f);
    }
    DrawMaxVal();
    state::AskSeason2Save();
    // The surplus is dropped: with a maximum of 30, going from 28 to 37 starts the next round at
    // 0, not 7.
    monkeyVal = 0;
}

void monkeFactory::DrawMaxVal() {
    maxVal = engine::Random::Range(25, 50);
    if (monkeymeter) {
        monkeymeter->maxValue = float(maxVal);
    }
}

}  // namespace game
