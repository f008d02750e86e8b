/*
 * Checks when a recorded image may stay the same from one frame to the next and when it must
 * differ. The tests build images in the world, record frames through Recorded, and compare digests
 * instead of pixels. One test changes a shape between frames and compares it with a shape given
 * the same change before its first recording; the other turns shapes and compares the two angles.
 * The world is cleared between builds, since leftovers would be recorded too.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <functional>

#include "engine/ui/DrawList.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class ImageTest : public SmallTargetTest {
  protected:
    // Records into a new list on each call, so the digest covers one frame only and nothing
    // carries over from an earlier call through the list.
    std::uint64_t Recorded() {
        DrawList frame;
        CanvasRenderer::Record(renderer_, CanvasView::Fit(surface_->w, surface_->h), frame);
        return frame.Digest();
    }

    // A rounded panel with a gradient and an outline, inside a holder.
    static Image& Panel() {
        // The holder gives the cases a parent to move or turn while the image's own rect stays
        // untouched.
        GameObject& holder = GameObject::Create("holder");
        holder.rect().anchorMin = {0, 0};
        holder.rect().anchorMax = {1, 1};
        GameObject& panel = Box("panel", {540, 960}, {400, 300}, Color::Rgb(0x3366ff), &holder);
        auto& image = *panel.GetComponent<Image>();
        image.shape = ImageShape::RoundedRectangle;
        image.gradient = Image::Gradient{Color::Rgb(0x112233)};
        image.outline = Image::Outline{Color::White(), 6};
        return image;
    }
};

// A shape kept from the frame before is drawn anew once anything it depends on changes: it
// records what a shape made in that state from the start records.
TEST_F(ImageTest, AShapeThatChangesIsWorkedOutAnew) {
    const struct {
        const char* what;
        std::function<void(Image&)> change;
    } cases[] = {
        {"colour", [](Image& image) { image.color = Color::Rgb(0xff0000); }},
        {"tint", [](Image& image) { image.tint = Color::White().WithAlpha(0.5f); }},
        {"gradient", [](Image& image) { image.gradient->to = Color::Rgb(0x00ff00); }},
        {"outline", [](Image& image) { image.outline->width = 2; }},
        {"fill", [](Image& image) { image.fillAmount = 0.4f; }},
        {"corners", [](Image& image) { image.cornerRadius = 60; }},
        {"size",
         [](Image& image) {
             image.rect().sizeDelta = {300, 300};
         }},
        {"holder moved",
         [](Image& image) {
             image.gameObject().parent()->rect().anchoredPosition = {20, 0};
         }},
        {"holder turned", [](Image& image) { image.gameObject().parent()->rect().rotation = 15; }},
    };
    for (const auto& c : cases) {
        Image& kept = Panel();
        const std::uint64_t before = Recorded();
        // With nothing changed, a second recording must match the first; otherwise the differences
        // looked for below would prove nothing.
        EXPECT_EQ(Recorded(), before) << c.what;
        c.change(kept);
        const std::uint64_t changed = Recorded();
        // The first panel has to go before the second is made, or the next digest would cover
        // both. The reference to it is not used after this.
        World::Get().Clear();
        // The change is made before this panel is ever recorded, so no shape from an earlier state
        // can be reused for it.
        c.change(Panel());
        EXPECT_EQ(changed, Recorded()) << c.what;
        // Guards against a change that has no effect: the kept and the new panel would then agree
        // without showing anything.
        EXPECT_NE(changed, before) << c.what;
        World::Get().Clear();
    }
}

// A circle turning about its centre draws the same, its gradient kept upright; what is not
// round, or is squashed, turns.
TEST_F(ImageTest, ATurningCircleDrawsTheSame) {
    const struct {
        const char* what;
        ImageShape shape;
        Vec2 scale;
        bool same;
    } cases[] = {
        {"circle", ImageShape::Circle, {1, 1}, true},
        {"circle grown", ImageShape::Circle, {1.3f, 1.3f}, true},
        {"circle squashed", ImageShape::Circle, {1.2f, 0.8f}, false},
        {"ellipse", ImageShape::Ellipse, {1, 1}, false},
    };
    for (const auto& c : cases) {
        GameObject& holder = Box("holder", {540, 960}, {600, 600}, Color::White().WithAlpha(0.1f));
        // The scale sits on the holder, outside the ball's own rotation, so {1.2, 0.8} squashes
        // along the holder's axes whatever the ball's angle.
        holder.rect().localScale = c.scale;
        // The ball's rect is square, so the ellipse case differs from the plain circle case by its
        // shape value alone.
        GameObject& ball = Box("ball", {100, 400}, {300, 300}, Color::Rgb(0xffe066), &holder);
        auto& image = *ball.GetComponent<Image>();
        image.shape = c.shape;
        image.gradient = Image::Gradient{Color::Rgb(0xffa62b)};
        image.outline = Image::Outline{Color::Rgb(0xc46a00), 8};
        ball.rect().rotation = 10;
        const std::uint64_t before = Recorded();
        ball.rect().rotation = 47;
        EXPECT_EQ(Recorded() == before, c.same) << c.what;
        World::Get().Clear();
    }
}

}  // namespace
}  // namespace engine
