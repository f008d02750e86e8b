/*
 * Sets slider values both from code and through simulated pointer input, then checks the value,
 * the parts that display it and the notifications. Pointer input reaches the slider only when the
 * event system dispatches it, so a test can look at the value before and after that step.
 */
#include "engine/ui/Slider.h"

#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class SliderTest : public UiTest {
  protected:
    // A 400-wide slider centred on the canvas, with a fill and a handle.
    Slider& MakeSlider() {
        GameObject& object = Box("xpSlider", {540, 960}, {400, 40}, Color::Black());
        GameObject& fill = GameObject::Create("fill", &object);
        fill.rect().Stretch();
        Image& fillImage = fill.AddComponent<Image>();
        GameObject& handle = GameObject::Create("handle", &object);
        Slider& slider = object.AddComponent<Slider>();
        slider.fillImage = RefTo(&fillImage);
        slider.handle = RefTo(&handle);
        slider.onValueChanged.AddListener([this](float value) { heard.push_back(value); });
        return slider;
    }
    // Values in the order the listener received them; the listener holds this fixture, so it must
    // not outlive it.
    std::vector<float> heard;
};

TEST_F(SliderTest, ValueIsClampedAndShownByFillAndHandle) {
    Slider& slider = MakeSlider();
    slider.maxValue = 10;
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(slider.fillImage->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(slider.handle->rect().anchorMin.x, 0.25f);
    slider.SetValue(99);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(-1);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    // Listeners get the value after clamping, so 99 is heard as 10 and -1 as 0.
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 0}));
}

TEST_F(SliderTest, WholeNumbersRoundAndUnchangedValuesStayQuiet) {
    Slider& slider = MakeSlider();
    slider.maxValue = 5;
    slider.wholeNumbers = true;
    slider.SetValue(2.4f);
    // Both inputs round to 2, so the second call changes nothing and notifies nobody.
    slider.SetValue(2.2f);
    EXPECT_EQ(heard, std::vector<float>{2});
}

TEST_F(SliderTest, DraggingSetsTheValueUnderThePointer) {
    Slider& slider = MakeSlider();
    slider.maxValue = 100;
    PointerFrame(Input::PointerDown, {440, 960});
    // The slider runs from x = 340 to 740, so 440 is 100 / 400 of the way along.
    EXPECT_NEAR(slider.value(), 25, 0.01);
    Input::BeginFrame();
    Input::PointerMove({640, 960});
    // Moving the pointer only records its position; the value follows at Dispatch, where 300 / 400
    // gives 75.
    EXPECT_NEAR(slider.value(), 25, 0.01);
    EventSystem::Dispatch();
    EXPECT_NEAR(slider.value(), 75, 0.01);
    // Dragging past the end holds at the maximum.
    Input::BeginFrame();
    // This point is beyond the right end and well below the bar, yet the drag that began on the
    // slider continues.
    Input::PointerMove({1000, 700});
    EventSystem::Dispatch();
    EXPECT_FLOAT_EQ(slider.value(), 100);
    PointerFrame(Input::PointerUp, {1000, 700});
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    Slider& slider = MakeSlider();
    slider.interactable = false;
    // On an interactable slider this press would land three quarters along, so an unchanged 0
    // shows that it was ignored.
    PointerFrame(Input::PointerDown, {640, 960});
    EXPECT_FLOAT_EQ(slider.value(), 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
