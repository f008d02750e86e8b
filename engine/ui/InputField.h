#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Label;

// A one-line text box. A click focuses it; the backend sends typed and pasted text to the
// focused field through the static calls, and Return submits it, Backspace removes the last
// character. The text label shows the text and a blinking caret, the placeholder label shows
// while the box is empty and unfocused. A field that is not interactable takes no focus.
class InputField : public Component, public PointerHandler {
  public:
    std::string text;
    // In characters; 0 is no limit.
    int characterLimit = 0;
    bool interactable = true;
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    // However the edit ends: Return, a press elsewhere, the field going away.
    Event<const std::string&> onEndEdit;
    // Return only, before the edit ends.
    Event<const std::string&> onSubmit;

    static InputField* Focused();
    static void TypeText(const std::string& utf8);
    // Pasted text loses the spaces and line ends around it, which come along with a copy.
    static void Paste(const std::string& utf8);
    static void Backspace();
    // Submits the focused field and ends its edit.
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
