#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Label;

// A one-line text box. A click focuses it; the backend sends typed text to the focused
// field through the static calls. The text label shows the text and a blinking caret,
// the placeholder label shows while the box is empty and unfocused.
class InputField : public Component, public PointerHandler {
  public:
    std::string text;
    // In characters; 0 is no limit.
    int characterLimit = 0;
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    Event<const std::string&> onEndEdit;

    static InputField* Focused();
    static void TypeText(const std::string& utf8);
    static void Backspace();
    // Ends the edit of the focused field.
    static void Submit();

    bool isFocused() const { return Focused() == this; }
    void ActivateInputField();
    void DeactivateInputField();

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

  private:
    void Insert(const std::string& utf8);
    void RemoveLast();
};

}  // namespace engine
