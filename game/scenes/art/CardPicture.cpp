/*
 * Draws playing cards, face up or face down, as stacks of shapes and glyphs. CardPicture picks a
 * suit from the deal position, layers shadow, face and pips, and returns the card with its empty
 * rank label for the caller to fill; the corner label then copies that text through Live.
 * CardBackPicture uses the same shadow and card size, but has no text to keep up to date.
 */
#include "game/scenes/art/CardPicture.h"

#include <array>

#include "game/minigames/shared/LiveText.h"
#include "game/scenes/SceneKit.h"

namespace game::kit {
namespace {

using engine::Alignment;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

struct Suit {
    const char* glyph;
    Color color;
};

// Indices into kSuits. Each suit occurs twice and no two neighbours match, even where the list
// wraps from 3 back to 0. Card 10 takes entry 10 % 8 = 2, which is index 3, the diamond.
constexpr std::array<int, 8> kSuitOrder{0, 1, 3, 2, 1, 0, 2, 3};
const Color kRed = Color::Rgb(0xd32f2f);
const Color kBlack = Color::Rgb(0x1c1c28);
const std::array<Suit, 4> kSuits{
    {{"\u2660", kBlack}, {"\u2665", kRed}, {"\u2663", kBlack}, {"\u2666", kRed}}};

// Copies the card's size and shifts it right and down. Both callers add it before the other
// layers, so it comes first among the card's children and lies under them.
void Shadow(GameObject& card, float radius) {
    Rounded(Node("shadow", &card, {0.5f, 0.5f}, {7, -9}, card.rect().sizeDelta),
            Color::Rgb(0x000000, 0.35f), radius);
}

void Pips(GameObject& card, const Suit& suit) {
    Text(Node("watermark", &card, {0.5f, 0.5f}, {0, -6}, {180, 180}), suit.glyph, 170,
         suit.color.WithAlpha(0.13f));
    Text(Node("pipTop", &card, {0, 1}, {30, -78}, {50, 44}), suit.glyph, 36, suit.color);
    // Turned upside down, as on a real card, so the pip reads correctly from the opposite side.
    GameObject& bottom = Node("pipBottom", &card, {1, 0}, {-30, 32}, {50, 50});
    bottom.rect().rotation = 180;
    Text(bottom, suit.glyph, 40, suit.color);
}

}  // namespace

CardFront CardPicture(const std::string& name, GameObject* parent, int dealt) {
    const Suit& suit = kSuits[kSuitOrder[dealt % kSuitOrder.size()]];
    GameObject& card = Node(name, parent, {0.5f, 0.5f}, {0, 0}, kCardSize);
    Shadow(card, 20);
    engine::Image& face = Rounded(Fill("face", &card), Color::White(), 20);
    face.gradient =
        engine::Image::Gradient{Color::Rgb(0xf4efe4), engine::GradientDirection::Vertical};
    face.outline = engine::Image::Outline{Color::Rgb(0xb9b2a4), 3};
    Pips(card, suit);
    engine::Label& rank = Text(Node("cardScore", &card, {0.5f, 0.5f}, {0, 0}, {176, 150}), "", 112,
                               suit.color, Alignment::MiddleCenter, true);
    // The corner repeats the rank, so it still reads when the next card covers the middle.
    engine::Label& corner = Text(Node("rankTop", &card, {0, 1}, {30, -34}, {56, 50}), "", 40,
                                 suit.color, Alignment::MiddleCenter, true);
    // The function captures a checked reference instead of the label's address, so if the rank
    // label is gone the corner becomes blank rather than reading a dead object.
    Live(corner, [shown = engine::RefTo(&rank)] { return shown ? shown->text : ""; });
    // The result holds references into the object tree, so it must not be used after the card is
    // destroyed.
    return {card, rank};
}

GameObject& CardBackPicture(const std::string& name, GameObject* parent, Vec2 position,
                            float tilt) {
    GameObject& back = Node(name, parent, {0.5f, 0.5f}, position, kCardSize);
    back.rect().rotation = tilt;
    Shadow(back, 20);
    engine::Image& paint = Rounded(Fill("back", &back), Color::Rgb(0xc62848), 20);
    paint.gradient =
        engine::Image::Gradient{Color::Rgb(0x7b1230), engine::GradientDirection::Vertical};
    paint.outline = engine::Image::Outline{Color::White(), 8};
    GameObject& frame = Node("frame", &back, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{36, 36});
    // The fill has zero alpha: only the gold outline shows, with the red back visible inside it.
    Rounded(frame, Color::Rgb(0x000000, 0), 10).outline = engine::Image::Outline{palette::kGold, 4};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Odd rows shift by half the 44 column step, and the -11 centres the two kinds of row
            // together. Even rows sit at -55, -11 and 33, odd rows at -33, 11 and 55; the rows
            // themselves at -78, -26, 26 and 78.
            Vec2 at{(col - 1) * 44.0f + (row % 2) * 22.0f - 11, (row - 1.5f) * 52.0f};
            engine::Image& diamond = Shape(Node("diamond", &back, {0.5f, 0.5f}, at, {30, 42}),
                                           ImageShape::Polygon, palette::kGold.WithAlpha(0.8f));
            diamond.points = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
        }
    }
    return back;
}

}  // namespace game::kit
