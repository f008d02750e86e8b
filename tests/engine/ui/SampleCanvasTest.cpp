// Renders a sample of every widget to sample-canvas.png in the build folder, to look at.
#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Row.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// Helpers for composing the sample scene. Each creates an object, sets its rectangle and returns a
// reference, so the test can add the details that only one widget needs.
class SampleCanvasTest : public CanvasTest {
  protected:
    // Without a parent the anchor is the canvas's lower-left corner, so the centre is a canvas
    // point. With a parent the anchor is the parent's middle, so {0, 0} centres the child on it.
    static GameObject& Place(const std::string& name, Vec2 center, Vec2 size,
                             GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.rect().SetAnchor(parent ? Vec2{0.5f, 0.5f} : Vec2{0, 0});
        object.rect().anchoredPosition = center;
        object.rect().sizeDelta = size;
        return object;
    }
    static Image& Shape(const std::string& name, Vec2 center, Vec2 size, ImageShape shape,
                        Color color, GameObject* parent = nullptr) {
        Image& image = Place(name, center, size, parent).AddComponent<Image>();
        image.shape = shape;
        image.color = color;
        return image;
    }
    // Alignment is left at the component's default; callers that need another set it on the
    // returned label.
    static Label& Text(const std::string& text, Vec2 center, Vec2 size, int fontSize,
                       GameObject* parent = nullptr) {
        Label& label = Place("label", center, size, parent).AddComponent<Label>();
        label.text = text;
        label.fontSize = fontSize;
        label.color = Color::White();
        return label;
    }
};

TEST_F(SampleCanvasTest, RendersEveryWidget) {
    CanvasRenderer::SetBackground(Color::Rgb(0x1d2b3a));
    // Centred at (540, 960) with the full 1080 x 1920 size, so it covers the whole background.
    Image& sky =
        Shape("sky", {540, 960}, {1080, 1920}, ImageShape::Rectangle, Color::Rgb(0x3a6ea5));
    sky.gradient = Image::Gradient{Color::Rgb(0x142235), GradientDirection::Vertical};

    Label& title = Text("<b>Glimbo</b> <color='yellow'>UI</color>", {540, 1780}, {1000, 140}, 96);
    title.alignment = Alignment::MiddleCenter;
    Text(
        "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82, \xd0\xb3\xd0\xbb\xd0\xb8\xd0\xbc\xd0"
        "\xb1\xd0\xbe! <color=#7CFC00>+5 XP</color>",
        {540, 1660}, {1000, 80}, 56);

    Image& fruit =
        Shape("fruit", {300, 1350}, {360, 360}, ImageShape::Circle, Color::Rgb(0xff9a3c));
    fruit.gradient = Image::Gradient{Color::Rgb(0xd9480f), GradientDirection::Vertical};
    fruit.outline = Image::Outline{Color::Rgb(0x5c2a06), 8};
    // Shape returns the Image, so the rotation is reached through its object's rectangle.
    Shape("leaf", {330, 1560}, {90, 50}, ImageShape::Ellipse, Color::Rgb(0x52b043))
        .gameObject()
        .rect()
        .rotation = 30;

    Image& star = Shape("star", {780, 1350}, {320, 320}, ImageShape::Polygon, Color::Rgb(0xffd43b));
    // Ten vertices alternate between five tips and five notches, 36 degrees apart, starting
    // straight up at 90 degrees. Coordinates are fractions of the rectangle around its middle
    // (0.5, 0.5): i = 0 gives (0.5, 1), and i = 1, at 126 degrees with reach 0.2, gives about
    // (0.38, 0.66).
    for (int i = 0; i < 10; ++i) {
        float angle = 3.14159265f * (0.5f + i / 5.0f);
        // A reach of 0.5 keeps the tips within the rectangle; a larger one would put them outside
        // 0 to 1.
        float reach = i % 2 ? 0.2f : 0.5f;
        star.points.push_back({0.5f + reach * std::cos(angle), 0.5f + reach * std::sin(angle)});
    }
    star.gameObject().rect().rotation = 12;

    // White at 12 percent opacity lets the sky show through the card, while the outline is
    // stronger at 50 percent.
    Image& card = Shape("card", {540, 1000}, {900, 220}, ImageShape::RoundedRectangle,
                        Color::Rgb(0xffffff, 0.12f));
    card.cornerRadius = 40;
    card.outline = Image::Outline{Color::Rgb(0xffffff, 0.5f), 3};
    // The text box is 840 wide in a 900 wide card, which leaves 30 on either side for the wrapped
    // lines.
    Label& wrapped = Text(
        "A long sentence wraps inside its card, left aligned, with "
        "<b>bold</b> and <size=30>small</size> words.",
        {0, 0}, {840, 180}, 44, &card.gameObject());
    wrapped.alignment = Alignment::MiddleLeft;

    Image& button = Shape("OpenMenu:shop", {540, 760}, {520, 140}, ImageShape::RoundedRectangle,
                          Color::Rgb(0x2fb344));
    // Half the height of 140, so the ends become full half circles.
    button.cornerRadius = 70;
    button.gradient = Image::Gradient{Color::Rgb(0x1e7b30), GradientDirection::Vertical};
    button.gameObject().AddComponent<Button>();
    Text("<b>SHOP</b>", {0, 0}, {500, 120}, 64, &button.gameObject());
    Image& disabled = Shape("BuyItem:AutoTapper", {540, 580}, {520, 120},
                            ImageShape::RoundedRectangle, Color::Rgb(0x2fb344));
    disabled.gameObject().AddComponent<Button>().interactable = false;
    // Called by hand after interactable is set, so that this call already sees the disabled state
    // before anything is drawn.
    disabled.gameObject().GetComponent<Button>()->LateUpdate();
    Text("Not enough glimbos", {0, 0}, {500, 100}, 40, &disabled.gameObject());

    Image& track = Shape("xpSlider", {540, 420}, {800, 44}, ImageShape::RoundedRectangle,
                         Color::Rgb(0x0b1320));
    track.cornerRadius = 22;
    // The fill is as large as the whole track; the slider shows less of it through fillAmount
    // rather than by resizing it.
    Image& fill = Shape("fill", {0, 0}, {800, 44}, ImageShape::RoundedRectangle,
                        Color::Rgb(0x4dabf7), &track.gameObject());
    fill.cornerRadius = 22;
    fill.gradient = Image::Gradient{Color::Rgb(0xb197fc), GradientDirection::Horizontal};
    Image& knob =
        Shape("handle", {0, 0}, {72, 72}, ImageShape::Circle, Color::White(), &track.gameObject());
    knob.outline = Image::Outline{Color::Rgb(0x4dabf7), 6};
    Slider& slider = track.gameObject().AddComponent<Slider>();
    // Both references are set before SetValue, so that the call has a fill and a handle to update.
    // The handle keeps a zero offset because the slider moves its anchor along the track.
    slider.fillImage = RefTo(&fill);
    slider.handle = RefTo(&knob.gameObject());
    slider.SetValue(0.65f);

    Row& row = Place("powerupRows", {540, 230}, {900, 140}).AddComponent<Row>();
    row.spacing = 24;
    row.controlChildWidth = true;
    const Color chips[] = {Color::Rgb(0xf06595), Color::Rgb(0xfcc419), Color::Rgb(0x20c997),
                           Color::Rgb(0x845ef7)};
    for (Color chip : chips) {
        // The width of 0 is only a placeholder. With controlled widths the row gives every tile
        // (900 - 3 * 24) / 4 = 207.
        Image& tile =
            Shape("tile", {0, 0}, {0, 140}, ImageShape::RoundedRectangle, chip, &row.gameObject());
        Text("x2", {0, 0}, {120, 80}, 48, &tile.gameObject());
    }
    // Laid out only after all four tiles exist, since their number decides the widths.
    row.Layout();
    GameObject& ring = Place("ring", {960, 1800}, {110, 110});
    ring.AddComponent<Image>().shape = ImageShape::Circle;
    // Alpha 0 hides the inside of the circle, so only the outline is seen as a ring.
    ring.GetComponent<Image>()->color = Color::Rgb(0xffffff, 0);
    ring.GetComponent<Image>()->outline = Image::Outline{Color::Rgb(0xffd43b), 10};

    Render();
    std::filesystem::path path = std::filesystem::path(GLIMBO_BINARY_DIR) / "sample-canvas.png";
    // An empty string means success; otherwise the message appears in the failure. The test must
    // stop here then, because file_size throws when the file does not exist.
    ASSERT_EQ(CanvasRenderer::SavePng(renderer_, path.string()), "");
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}  // namespace
}  // namespace engine
