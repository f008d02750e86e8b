/*
 * Turns mouse state into down, drag, up and click calls on pointer handlers. Hit finds the topmost
 * object that catches the pointer, and its nearest ancestor with an active handler receives the
 * events. That receiver is kept in one shared reference from press to release, so drags reach it
 * wherever the pointer goes. A click follows the up only when press and release lead to the same
 * receiver.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
namespace {

// Shared by every press, release and drag, so one press at a time is followed.
Ref<GameObject>& Pressed() {
    static Ref<GameObject> pressed;
    return pressed;
}

// A handler catches the pointer even while disabled, whereas a graphic must be enabled and a
// raycast target. The object hit may thus differ from the one HandlerOwner picks.
bool CatchesPointer(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if ((graphic && graphic->raycastTarget && graphic->enabled()) ||
            dynamic_cast<PointerHandler*>(component.get())) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor that handles pointer events.
GameObject* HandlerOwner(GameObject* object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) {
                return object;
            }
        }
    }
    return nullptr;
}

template <class Call>
void Send(GameObject& object, Call call) {
    // Gathered before any call, because a handler may change the object's components while they
    // are being walked. Each reference is tested again below, since an earlier handler may have
    // destroyed a later one.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object.components()) {
        if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled()) {
            targets.push_back(RefTo(component.get()));
        }
    }
    for (auto& target : targets) {
        if (target) {
            call(*dynamic_cast<PointerHandler*>(target.get()));
        }
    }
}

}  // namespace

GameObject* EventSystem::Hit(Vec2 point) {
    std::vector<GameObject*> order = DrawOrder();
    // DrawOrder runs from bottom to top, so the search goes backwards to meet the topmost object
    // first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (CatchesPointer(**it) && (*it)->rect().Contains(point)) {
            return *it;
        }
    }
    return nullptr;
}

void EventSystem::Press(GameObject& object) {
    GameObject* owner = HandlerOwner(&object);
    Pressed() = RefTo(owner);
    if (owner) {
        PointerEvent event{Input::mousePosition()};
        Send(*owner, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
    }
}

void EventSystem::Release(GameObject& object) {
    GameObject* owner = HandlerOwner(&object);
    PointerEvent event{Input::mousePosition()};
    // Emptied before the handlers run, so a press begun inside one of them is not wiped
    // afterwards.
    Ref<GameObject> pressed = std::exchange(Pressed(), nullptr);
    if (pressed) {
        Send(*pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
    }
    // Owners are compared, not the objects hit: pressing a button's label and letting go over its
    // icon still clicks the button.
    if (owner && pressed.get() == owner) {
        Send(*owner, [&](PointerHandler& handler) { handler.OnPointerClick(event); });
    }
}

void EventSystem::Dispatch() {
    Vec2 point = Input::mousePosition();
    if (Input::GetMouseButtonDown()) {
        if (GameObject* hit = Hit(point)) {
            Press(*hit);
        }
    }
    if (Input::GetMouseButton() && Pressed()) {
        PointerEvent event{point};
        Send(*Pressed(), [&](PointerHandler& handler) { handler.OnDrag(event); });
    }
    if (Input::GetMouseButtonUp()) {
        GameObject* hit = Hit(point);
        if (hit) {
            // Let go over nothing: the pressed object still gets its up, so it is not left held
            // down, but no click.
            Release(*hit);
        } else if (Ref<GameObject> pressed = std::exchange(Pressed(), nullptr)) {
            PointerEvent event{point};
            Send(*pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event); });
        }
    }
}

void EventSystem::Reset() {
    Pressed() = nullptr;
}

}  // namespace engine
