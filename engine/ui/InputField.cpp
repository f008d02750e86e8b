/*
 * Edits UTF-8 text in whichever field holds the focus, which is one static reference shared by all
 * instances, so the static calls do nothing while it is empty. Typed and pasted text both go
 * through Insert, which applies the limit and drops control characters. Update ends the edit or
 * handles its keys; LateUpdate then copies the text to the label, so the caret is never part of
 * the text itself.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

// UTF-8 bytes after a character's first have the form 10xxxxxx: in "é" (C3 A9), A9 & C0 gives 80,
// so the two bytes count as one character.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

int CharacterCount(const std::string& utf8) {
    int count = 0;
    for (char byte : utf8) {
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

}  // namespace

InputField* InputField::Focused() {
    return FocusedField().get();
}

void InputField::TypeText(const std::string& utf8) {
    if (InputField* field = Focused()) {
        field->Insert(utf8);
    }
}

void InputField::Paste(const std::string& utf8) {
    constexpr const char* kAround = " \t\r\n";
    const std::size_t first = utf8.find_first_not_of(kAround);
    // Text of nothing but spaces and line ends inserts nothing. For " ab\n" first is 1 and the
    // last kept byte is 2, so two bytes are taken.
    if (first != std::string::npos) {
        TypeText(utf8.substr(first, utf8.find_last_not_of(kAround) - first + 1));
    }
}

void InputField::Backspace() {
    if (InputField* field = Focused()) {
        field->RemoveLast();
    }
}

void InputField::Submit() {
    if (InputField* field = Focused()) {
        field->onSubmit.Invoke(field->text);
        field->DeactivateInputField();
    }
}

void InputField::ActivateInputField() {
    if (isFocused() || !isActiveAndEnabled() || !interactable) {
        return;
    }
    // The previous field's onEndEdit runs before this one takes the focus.
    if (InputField* previous = Focused()) {
        previous->DeactivateInputField();
    }
    FocusedField() = RefTo(this);
}

void InputField::DeactivateInputField() {
    if (!isFocused()) {
        return;
    }
    // Cleared before the event, so a handler already sees the field unfocused and a nested call
    // returns early: one edit ends once.
    FocusedField() = nullptr;
    onEndEdit.Invoke(text);
}

void InputField::Insert(const std::string& utf8) {
    // One character at a time, so the limit never splits one; line breaks and other
    // control characters have no place in a one-line box.
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = 1;
        while (at + length < utf8.size() && IsContinuationByte(utf8[at + length])) {
            ++length;
        }
        bool control = static_cast<unsigned char>(utf8[at]) < 0x20 || utf8[at] == 0x7f ||
                       IsContinuationByte(utf8[at]);
        if (characterLimit > 0 && CharacterCount(text) >= characterLimit) {
            return;
        }
        if (!control) {
            text.append(utf8, at, length);
        }
        at += length;
    }
}

void InputField::RemoveLast() {
    // Trailing bytes go first, then the lead byte, so a character is never left half removed.
    while (!text.empty() && IsContinuationByte(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

void InputField::Update() {
    if (!isFocused()) {
        return;
    }
    // A press anywhere else ends the edit, and so does a lock.
    if (!interactable ||
        (Input::GetMouseButtonDown() && !rect().Contains(Input::mousePosition()))) {
        DeactivateInputField();
        return;
    }
    // The field's keys are its own while it has the focus.
    if (Input::TakeKeyDown("backspace")) {
        RemoveLast();
    }
    if (Input::TakeKeyDown("return") || Input::TakeKeyDown("keypad enter")) {
        Submit();
    }
}

void InputField::LateUpdate() {
    bool caretShown = isFocused() && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
    if (Label* label = textComponent.get()) {
        label->text = text + (caretShown ? "|" : "");
        // Typed markup shows as the characters it is.
        label->richText = false;
    }
    if (Label* hint = placeholder.get()) {
        hint->gameObject().SetActive(text.empty() && !isFocused());
    }
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnPointerDown(const PointerEvent&) {
    ActivateInputField();
}

}  // namespace engine
