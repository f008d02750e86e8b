/*
 * Sends presses and releases at canvas points through the event system and checks which button's
 * listeners run and how the button looks meanwhile. MakeButton gives each test an image with a
 * Button whose listener raises the test's own counter. The tests then tap, or press and release
 * separately where the state between the two matters.
 */
#include "engine/ui/Button.h"

#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ButtonTest : public UiTest {
  protected:
    // The box is 200 by 100 about its centre, so a button at 540 spans x 440 to 640. The listener
    // keeps a reference to clicks, which must outlive every click on the button.
    Button& MakeButton(const std::string& name, Vec2 center, int& clicks) {
        GameObject& object = Box(name, center, {200, 100}, Color::White());
        Button& button = object.AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(ButtonTest, ClickThroughTheEventSystemCallsEveryListener) {
    int clicks = 0;
    std::vector<int> order;
    Button& button = MakeButton("Play", {540, 960}, clicks);
    button.onClick.AddListener([&] { order.push_back(2); });
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, std::vector<int>{2});
}

TEST_F(ButtonTest, NonInteractableButtonIgnoresClicksAndGreys) {
    int clicks = 0;
    Button& button = MakeButton("Play", {540, 960}, clicks);
    button.interactable = false;
    button.LateUpdate();
    Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(button.gameObject().GetComponent<Image>()->tint.a, 1);
    EXPECT_EQ(button.drawScale(), 1);
}

TEST_F(ButtonTest, TopmostOfTwoOverlappingButtonsGetsTheClick) {
    int below = 0;
    int above = 0;
    MakeButton("below", {540, 960}, below);
    MakeButton("above", {600, 960}, above);
    // The boxes span x 440 to 640 and 500 to 700. 570 lies in both, where the one made later wins;
    // 445 lies only in the first.
    Tap({570, 960});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    Tap({445, 960});
    EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, ReleasingElsewhereIsNoClick) {
    int clicks = 0;
    MakeButton("Play", {540, 960}, clicks);
    PointerFrame(Input::PointerDown, {540, 960});
    PointerFrame(Input::PointerUp, {100, 100});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressDarkensUntilReleaseAndKeepsTheRectangle) {
    int clicks = 0;
    Button& button = MakeButton("Play", {540, 960}, clicks);
    Image& image = *button.gameObject().GetComponent<Image>();
    // This point is just 5 inside the left edge at 440, so it tells the full rectangle from the
    // smaller drawn one.
    PointerFrame(Input::PointerDown, {445, 960});
    EXPECT_TRUE(button.pressed());
    EXPECT_LT(button.drawScale(), 1);
    EXPECT_LT(image.tint.r, 1);
    // Released at the very edge: still on the button, however small it is drawn.
    PointerFrame(Input::PointerUp, {445, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.drawScale(), 1);
    EXPECT_EQ(image.tint, Color::White());
}

TEST_F(ButtonTest, ListenerMayDestroyItsOwnButton) {
    int clicks = 0;
    Button& button = MakeButton("Close", {540, 960}, clicks);
    // The object is destroyed while its own click is still being handled, and the flush below then
    // removes it, so a hit test finds nothing there.
    button.onClick.AddListener([&] { Destroy(&button.gameObject()); });
    Tap({540, 960});
    World::Get().FlushDestroys();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::Hit({540, 960}), nullptr);
}

}  // namespace
}  // namespace engine
