/*
 * Draws the glimbo balance as a line chart under a title and a text with the current figure.
 * BuildStocks lays out the canvas and hands it to Chart, which takes its values from Points and
 * joins each neighbouring pair with Segment. The run state is only read, once while the scene is
 * built, so the picture is a snapshot of that moment.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Season2Christmas.h"
#include "game/scenes/Season2Pieces.h"
#include "game/state/RunState.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::GameObject;
using engine::ImageShape;
using engine::Vec2;

constexpr Vec2 kChartSize{900, 900};
constexpr float kLineWidth = 10;

// The balance samples so far and the balance now, oldest first.
std::vector<std::int32_t> Points() {
    const auto& samples = state::run.stocks.samples;
    std::vector<std::int32_t> points(samples.begin(), samples.end());
    points.push_back(state::run.season2.glimbos);
    return points;
}

// A stroke of the line from `a` to `b`, in the chart's own coordinates.
void Segment(GameObject& chart, Vec2 a, Vec2 b) {
    // The stroke is centred on the midpoint and made one line width longer than the gap, so its
    // round ends are centred on `a` and `b` and neighbouring strokes overlap at the joint. From
    // (60, 60) to (360, 460) the gap is 500 long and the stroke 510.
    const Vec2 gap = b - a;
    GameObject& stroke =
        Node("graphLine", &chart, {0, 0}, (a + b) * 0.5f, {gap.Length() + kLineWidth, kLineWidth});
    stroke.rect().rotation = std::atan2(gap.y, gap.x) * 180.0f / 3.14159265f;
    Rounded(stroke, palette::kLime, kLineWidth / 2);
}

void Chart(GameObject& canvas) {
    GameObject& chart = Node("graph", &canvas, {0.5f, 0.5f}, {0, 20}, kChartSize);
    Rounded(chart, palette::kInk.WithAlpha(0.85f), 30).outline =
        engine::Image::Outline{palette::kGold, 6};
    const std::vector<std::int32_t> points = Points();
    // Dereferencing both results needs a non-empty list, which Points ensures by always appending
    // the current balance.
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end());
    const std::int32_t low = *lowest;
    const std::int32_t high = *highest;
    // At least 1, so a history of equal balances doesn't divide by zero. Subtracting as doubles
    // keeps far-apart values from overflowing 32 bits.
    const double span = std::max<double>(1, double(high) - double(low));
    const float inset = 60;
    const Vec2 area = kChartSize - Vec2{2 * inset, 2 * inset};
    // Maps a sample to chart coordinates inside the 60 unit margin. Balances 100, 300, 200 land at
    // (60, 60), (450, 840) and (840, 450); a lone balance goes to the middle, (450, 450).
    auto at = [&](std::size_t i) {
        const float x = points.size() < 2 ? 0.5f : float(i) / float(points.size() - 1);
        const float y = float((double(points[i]) - double(low)) / span);
        return Vec2{inset + x * area.x, inset + (points.size() < 2 ? 0.5f : y) * area.y};
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        Segment(chart, at(i - 1), at(i));
    }
    Shape(Node("graphNow", &chart, {0, 0}, at(points.size() - 1), {34, 34}), ImageShape::Circle,
          palette::kGold);
    Text(Node("graphHigh", &chart, {0, 1}, {210, -35}, {380, 50}), std::to_string(high), 36,
         palette::kCream, Alignment::MiddleLeft);
    Text(Node("graphLow", &chart, {0, 0}, {210, 35}, {380, 50}), std::to_string(low), 36,
         palette::kCream, Alignment::MiddleLeft);
}

}  // namespace

void BuildStocks() {
    AudioInstancer& audio = SceneAudio(MusicTracks::Normal());
    GameObject& canvas = Season2Canvas(season2::kHighSky, season2::kNight);
    Season2Title(canvas, Say("stocks"));
    Text(Node("graphText", &canvas, {0.5f, 0.5f}, {0, 600}, {900, 140}),
         Say("stocks minutes") + "\n" + std::to_string(state::run.season2.glimbos) + " GLIMBOS", 48,
         palette::kCream, Alignment::MiddleCenter, true);
    Chart(canvas);
    BackToSeason2(canvas);
    ChristmasLook(canvas, audio);
}

}  // namespace game::scenes
