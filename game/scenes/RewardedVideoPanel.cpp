/*
 * Builds a full-screen overlay with a small drawn clip, a countdown text and a close button, all
 * under one root object. The RewardedVideo component on that root receives references to the
 * coins, the picture and the label, along with the running time and the callback. The code here
 * only sets these up: it moves no coin and does not call the callback itself.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/SortingGroup.h"
#include "game/lang/AppLanguage.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/ServiceOverlays.h"
#include "game/scenes/art/GlimboPicture.h"
#include "game/services/RewardedVideo.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;

constexpr int kCoins = 7;
constexpr float kScreenHeight = 1100;
constexpr float kCoinSize = 70;
// Counts twice in the fall, once above and once below the coin: 1100 - 70 - 12 gives 1018.
constexpr float kCoinRim = 6;

void Coins(GameObject& screen, RewardedVideo& video) {
    for (int i = 0; i < kCoins; ++i) {
        // Steps of three through seven slots give the order 0, 3, 6, 2, 5, 1, 4, so the first
        // three coins sit at -380, 0 and 380. Each slot is used once because 3 and kCoins share no
        // factor; a count divisible by 3 would put coins on top of each other.
        float x = -380 + 760.0f * float((i * 3) % kCoins) / (kCoins - 1);
        GameObject& coin = Node("coins:" + std::to_string(i), &screen, {0.5f, 0.5f}, {x, 0},
                                {kCoinSize, kCoinSize});
        Shape(coin, engine::ImageShape::Circle, palette::kGold).outline =
            engine::Image::Outline{Color::Rgb(0xe0a100), kCoinRim};
        video.coins.push_back(engine::RefTo(&coin));
    }
    // A coin's middle falls this far, so the whole coin, rim and all, stays on the screen.
    video.coinFall = kScreenHeight - kCoinSize - 2 * kCoinRim;
}

// The clip itself: a sky, raining coins and a hopping Glimbo.
void Clip(GameObject& panel, RewardedVideo& video) {
    GameObject& screen = Node("clipScreen", &panel, {0.5f, 0.5f}, {0, 60}, {1000, kScreenHeight});
    Rounded(screen, Color::Rgb(0x4fc3f7), 40).gradient =
        engine::Image::Gradient{Color::Rgb(0xb388ff), engine::GradientDirection::Vertical};
    Coins(screen, video);
    GameObject& stage = Node("stage", &screen, {0.5f, 0.5f}, {0, -120}, {560, 560});
    video.clip = engine::RefTo(&GlimboPicture("clipGlimbo", &stage, {0, 0}, 480));
    GameObject& title = Node("clipTitle", &screen, {0.5f, 1}, {0, -90}, {900, 110});
    Text(title, AppLanguage::GetLanguageKeyString("glimbo tv"), 80, Color::White(),
         engine::Alignment::MiddleCenter, true);
}

}  // namespace

void PlayRewardedVideo(float seconds, std::function<void(bool watched)> finished) {
    GameObject& panel = Fill("rewardedVideo", nullptr);
    // Higher than the 250 of the service sheets and the 260 of the achievement banner.
    panel.AddComponent<engine::SortingGroup>().sortingOrder = 300;
    // Shape leaves raycastTarget off, so it is turned on afterwards to keep taps from the scene
    // below.
    Shape(panel, engine::ImageShape::Rectangle, Color::Rgb(0x000000, 0.92f)).raycastTarget = true;
    auto& video = panel.AddComponent<RewardedVideo>();
    video.seconds = seconds;
    video.finished = std::move(finished);
    Clip(panel, video);
    GameObject& countdown = Node("countdownText", &panel, {0.5f, 0}, {0, 260}, {900, 100});
    video.countdownText = engine::RefTo(&Text(countdown, "", 60, palette::kCream));
    // Escape skips the video as the close button does.
    ClosesOnEscape(CaptionButton("AdClose", &panel, {1, 1}, {-90, -90}, {110, 110}, "\u2715",
                                 Color::Rgb(0x555555), [&video] { video.AdClose(); }));
}

}  // namespace game::scenes
