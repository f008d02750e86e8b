// What the play-script driver's `print` and `where` tell, asked from the page, so a browser
// test reads and taps the game as the scene tests do. Read-only: nothing here changes a thing.

#include <emscripten.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/driver/PlayScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

std::string answer;

}  // namespace

extern "C" {

// The text of the named object's label, or "" where there is none.
EMSCRIPTEN_KEEPALIVE const char* glimbo_print(const char* name) {
    answer.clear();
    if (engine::GameObject* object = engine::PlayScript::Find(name, false)) {
        auto* label = object->GetComponent<engine::Label>();
        label = label ? label : object->GetComponentInChildren<engine::Label>(true);
        answer = label ? label->text : "";
    }
    return answer.c_str();
}

// "X Y W H": the named active object's rectangle on the canvas (y up), or "".
EMSCRIPTEN_KEEPALIVE const char* glimbo_where(const char* name) {
    answer.clear();
    if (engine::GameObject* object = engine::PlayScript::Find(name, false)) {
        const auto bounds = object->rect().WorldBounds();
        answer = std::to_string(std::lround(bounds.min.x)) + " " +
                 std::to_string(std::lround(bounds.min.y)) + " " +
                 std::to_string(std::lround(bounds.size.x)) + " " +
                 std::to_string(std::lround(bounds.size.y));
    }
    return answer.c_str();
}
}
