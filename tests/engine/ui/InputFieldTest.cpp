/*
 * Drives input fields with clicks, typed and pasted text and key frames, and checks which field
 * takes the text and which events follow. TypeText, Backspace and Paste are called on the class,
 * not on a field, so the focus given by Tap or ActivateInputField decides where they go. Update
 * deals with keys, locking and presses elsewhere, while LateUpdate brings the labels into line, so
 * tests call each themselves before checking its results.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Label.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class InputFieldTest : public UiTest {
  protected:
    InputField& MakeField(const std::string& name, Vec2 center) {
        GameObject& object = Box(name, center, {400, 80}, Color::White());
        Label& text = GameObject::Create("text", &object).AddComponent<Label>();
        Label& hint = GameObject::Create("placeholder", &object).AddComponent<Label>();
        hint.text = "Enter code";
        InputField& field = object.AddComponent<InputField>();
        field.textComponent = RefTo(&text);
        field.placeholder = RefTo(&hint);
        // Both listeners append to the fixture's lists, so a test can check how often an event
        // fired as well as the text it carried.
        field.onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        field.onSubmit.AddListener([this](const std::string& text) { submitted.push_back(text); });
        return field;
    }

    // A frame in which `key` goes down, as the backend reports it.
    static void KeyFrame(InputField& field, const std::string& key) {
        // The frame is begun before the key goes down, so the press belongs to this frame when
        // Update looks for it. Tests then ask GetKeyDown whether the field used it up.
        Input::BeginFrame();
        Input::KeyDown(key);
        field.Update();
    }

    std::vector<std::string> ended;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TypedTextGoesToTheFieldThatWasClicked) {
    InputField& first = MakeField("first", {540, 960});
    InputField& second = MakeField("second", {540, 600});
    // No field has been clicked yet, so this text must vanish; the exact match on the first
    // field's text below would show it otherwise.
    InputField::TypeText("lost");
    Tap({540, 960});
    InputField::TypeText("GLIM");
    InputField::TypeText("BO");
    EXPECT_EQ(first.text, "GLIMBO");
    Tap({540, 600});
    // Clicking the second field ends the first one's edit. The second is still being edited, so
    // the list holds one entry.
    EXPECT_EQ(ended, std::vector<std::string>{"GLIMBO"});
    InputField::TypeText("x");
    EXPECT_EQ(second.text, "x");
    EXPECT_EQ(first.text, "GLIMBO");
}

TEST_F(InputFieldTest, LimitCountsCharactersAndBackspaceRemovesWholeOnes) {
    InputField& field = MakeField("code", {540, 960});
    field.characterLimit = 4;
    field.ActivateInputField();
    // Five two-byte letters with a line break and a control character among them. The two control
    // characters are dropped without using up the limit, so four letters, eight bytes, remain.
    InputField::TypeText("\xd0\xb4\xd0\xb0\n\x01\xd0\xbd\xd0\xb5\xd1\x82");
    EXPECT_EQ(field.text, "\xd0\xb4\xd0\xb0\xd0\xbd\xd0\xb5");
    InputField::Backspace();
    EXPECT_EQ(field.text, "\xd0\xb4\xd0\xb0\xd0\xbd");
    // Three letters are left for four more presses, so the last one meets an empty text and must
    // leave it empty.
    InputField::Backspace();
    InputField::Backspace();
    InputField::Backspace();
    InputField::Backspace();
    EXPECT_EQ(field.text, "");
}

// Return submits and ends the edit; Backspace edits. Both are the field's alone while it has
// the focus, and nobody's once it has lost it.
TEST_F(InputFieldTest, ReturnSubmitsOnceAndTheKeysAreTheFieldsOwn) {
    InputField& field = MakeField("code", {540, 960});
    field.ActivateInputField();
    InputField::TypeText("abcd");
    KeyFrame(field, "backspace");
    EXPECT_FALSE(Input::GetKeyDown("backspace"));
    EXPECT_EQ(field.text, "abc");
    KeyFrame(field, "return");
    EXPECT_FALSE(Input::GetKeyDown("return"));
    EXPECT_FALSE(field.isFocused());
    // The field lost the focus with the first return, so this one stays visible to others and adds
    // no second entry to either list.
    KeyFrame(field, "return");
    EXPECT_TRUE(Input::GetKeyDown("return"));
    EXPECT_EQ(submitted, std::vector<std::string>{"abc"});
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
}

TEST_F(InputFieldTest, ALockedFieldLetsGoAndTakesNoFocusOrText) {
    InputField& field = MakeField("code", {540, 960});
    field.ActivateInputField();
    InputField::TypeText("GLIM");
    field.interactable = false;
    // Clearing interactable alone is not what the test relies on: the focus is checked after
    // Update has seen the field locked.
    field.Update();
    EXPECT_FALSE(field.isFocused());
    Tap({540, 960});
    InputField::TypeText("BO");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text, "GLIM");
    EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, PastedTextLosesTheBlanksAroundIt) {
    InputField& field = MakeField("code", {540, 960});
    field.ActivateInputField();
    // Only the outer blanks go; the space before 500 stays. The second paste is nothing but blanks
    // and so adds nothing.
    InputField::Paste(" \t GLIMBO 500\r\n");
    InputField::Paste(" \n ");
    EXPECT_EQ(field.text, "GLIMBO 500");
}

TEST_F(InputFieldTest, LabelsShowTextOrPlaceholder) {
    InputField& field = MakeField("code", {540, 960});
    field.LateUpdate();
    EXPECT_TRUE(field.placeholder->gameObject().activeSelf());
    field.ActivateInputField();
    InputField::TypeText("<b>");
    field.LateUpdate();
    EXPECT_FALSE(field.placeholder->gameObject().activeSelf());
    // Only the start is compared, so the label may show more after the typed text. Rich text must
    // be off, or a typed tag would act as markup instead of being shown.
    EXPECT_TRUE(field.textComponent->text.starts_with("<b>"));
    EXPECT_FALSE(field.textComponent->richText);
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    InputField& field = MakeField("code", {540, 960});
    field.ActivateInputField();
    // The field is 400 by 80 about {540, 960}, reaching from 340 to 740 across and 920 to 1000 up,
    // so this press lands outside it. That ends the edit but does not submit.
    PointerFrame(Input::PointerDown, {100, 100});
    field.Update();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(submitted.empty());
}

}  // namespace
}  // namespace engine
