/*
 * Drives a scrolling text box with simulated wheel input and also renders a very long text. The
 * scrolling checks read the first visible line after Update, while the drawing check counts
 * created textures and the pixels that landed in and around the box.
 */
#include "engine/ui/ScrollingText.h"

#include "engine/ui/Fonts.h"
#include "engine/ui/TextureCache.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ScrollingTextTest : public CanvasTest {
  protected:
    ScrollingText& Make(const std::string& text) {
        GameObject& object = GameObject::Create("post");
        object.rect().SetAnchor({0, 0});
        object.rect().anchoredPosition = {540, 960};
        object.rect().sizeDelta = {800, 1100};
        ScrollingText& scrolling = object.AddComponent<ScrollingText>();
        scrolling.text = text;
        scrolling.fontSize = 44;
        scrolling.color = Color::White();
        return scrolling;
    }

    // BeginFrame comes first so that the wheel movement belongs to the new frame. The caller then
    // runs Update, which is what applies it.
    static void WheelFrame(float notches, Vec2 at) {
        Input::BeginFrame();
        Input::PointerMove(at);
        Input::Wheel(notches);
    }
};

TEST_F(ScrollingTextTest, TheWheelOverItScrollsByThreeLinesANotch) {
    std::string text;
    for (int line = 0; line < 200; ++line) {
        text += "line " + std::to_string(line) + "\n";
    }
    ScrollingText& post = Make(text);
    WheelFrame(-2, {540, 960});
    post.Update();
    // Negative notches move down the text: 2 * 3 = 6 lines.
    EXPECT_EQ(post.firstLine(), 6u);
    WheelFrame(1, {540, 960});
    post.Update();
    EXPECT_EQ(post.firstLine(), 3u);
    WheelFrame(-1, {100, 100});  // not over the text
    post.Update();
    EXPECT_EQ(post.firstLine(), 3u);
    WheelFrame(5, {540, 960});
    post.Update();
    EXPECT_EQ(post.firstLine(), 0u);
    post.text = "a new post";
    EXPECT_EQ(post.firstLine(), 0u);
}

TEST_F(ScrollingTextTest, AMegabytePostDrawsAPageOfLinesWithinItsBox) {
    // It has no space to wrap at, so it must be broken inside the word to stay within the 800 wide
    // box.
    std::string text(300, 'w');  // a word longer than a line
    while (text.size() < (1u << 20)) {
        text += " glimbos grow on trees in the orchard";
    }
    ScrollingText& post = Make(text);
    // The counter keeps running across draws, so only the difference belongs to this one.
    const std::uint64_t before = TextureCache::Get().created();
    Render();
    EXPECT_LE(TextureCache::Get().created() - before, post.pageLines());
    EXPECT_LT(TextureCache::Get().bytes(), 8u << 20);
    // The box covers x from 140 to 940 and y from 410 to 1510. The empty areas begin 5 pixels
    // outside it, which leaves a little room for soft edges.
    EXPECT_EQ(InkIn({0, 0}, {135, 1920}), 0) << "nothing left of the box";
    EXPECT_EQ(InkIn({945, 0}, {1080, 1920}), 0) << "nothing right of the box";
    EXPECT_GT(InkIn({140, 960}, {940, 1500}), 0);
    EXPECT_EQ(InkIn({0, 1515}, {1080, 1920}), 0) << "nothing above the box";
    EXPECT_EQ(InkIn({0, 0}, {1080, 405}), 0) << "nothing below the box";
}

}  // namespace
}  // namespace engine
