#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Platform.h"
#include "tests/game/GameSession.h"

namespace game {
namespace {

// The local video runs 5 s (the default). The free-glimbos offer is the TV button pressed
// twice: once to offer, once to accept.
class AdsManagerTest : public testing::GameSession {
  protected:
    void SetUp() override {
        GameSession::SetUp();
        SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
    }
};

const std::string kWatch = "wait 0.3\ntap BTN_Display:freeglimbos\ntap BTN_Display:freeglimbos\n";
const std::string kPaid = "ADSMANAGER -- Give rewards to player --";
const std::string kSkipped = "ADSMANAGER -- Ad skipped or closed before completion, no reward.";

TEST_F(AdsManagerTest, TheFreeGlimbosArePaidOnceForAWatchedVideoAndNeverForASkippedOne) {
    struct Case {
        const char* what;
        std::string close;
        bool paid;
    };
    const Case cases[] = {
        {"watched to the end", "wait 5.1\ntap AdClose\n", true},
        {"closed before the countdown ends", "wait 3\ntap AdClose\n", false},
        {"the close button tapped twice", "wait 5.1\ntap AdClose\ntap AdClose\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeedSave([](Season3Save& save) { save.displayedWelcome = true; });
        engine::LogCapture log;
        auto result =
            Play(kWatch + "active rewardedVideo\n" + c.close + "wait 0.5\n" + "var glimboReader\n");
        ASSERT_EQ(result.output.substr(0, 20), "rewardedVideo: true\n");
        long balance = std::stol(result.output.substr(result.output.find("glimboReader: ") + 14));
        EXPECT_EQ(log.Count(kPaid), c.paid ? 1 : 0);
        EXPECT_EQ(log.Count(kSkipped), c.paid ? 0 : 1);
        EXPECT_EQ(log.Count("local platform: progress 100 for gsa_7Kq2dev"), c.paid ? 1 : 0)
            << "the burst unlocks its achievement";
        if (c.paid) {
            // A level-1 burst of 900 to 1,850 and one tap.
            EXPECT_GE(balance, 901);
            EXPECT_LE(balance, 1851);
        } else {
            EXPECT_EQ(balance, 0);
        }
    }
}

TEST_F(AdsManagerTest, TheVideoCountsDownInItsOwnClip) {
    Configure(R"({"adSeconds": 3})");
    auto result = Play(kWatch +
                       "wait 0.5\nprint countdownText\nwait 1\nprint countdownText\n"
                       "wait 2\nprint countdownText\n");
    EXPECT_EQ(result.output,
              "countdownText: Reward in 3\ncountdownText: Reward in 2\n"
              "countdownText: Reward ready! Close the video\n");
}

// The clip's frame, then its coins, each "NAME: X Y W H".
struct Look {
    std::array<float, 4> screen;
    std::vector<std::array<float, 4>> coins;
};

constexpr int kCoins = 7;

std::string LookLines() {
    std::string lines = "where clipScreen\n";
    for (int i = 0; i < kCoins; ++i) {
        lines += "where coins:" + std::to_string(i) + "\n";
    }
    return lines;
}

std::vector<Look> Looks(const std::string& output) {
    std::vector<Look> looks;
    std::istringstream in(output);
    auto rect = [&in] {
        std::string name;
        std::array<float, 4> r{};
        in >> name >> r[0] >> r[1] >> r[2] >> r[3];
        return r;
    };
    while (in >> std::ws && !in.eof()) {
        Look look{rect(), {}};
        for (int i = 0; i < kCoins; ++i) {
            look.coins.push_back(rect());
        }
        looks.push_back(look);
    }
    return looks;
}

TEST_F(AdsManagerTest, EveryCoinOfTheClipStaysInsideItsFrameAllTheWayDown) {
    // A coin takes about 2.5 s from top to bottom: three seconds of frames see both ends.
    std::string script = kWatch;
    for (int frame = 0; frame < 180; ++frame) {
        script += "frames 1\n" + LookLines();
    }
    const std::vector<Look> looks = Looks(Play(script).output);
    ASSERT_EQ(looks.size(), 180u);
    for (const Look& look : looks) {
        const auto& s = look.screen;
        for (const auto& c : look.coins) {
            ASSERT_TRUE(c[0] >= s[0] && c[1] >= s[1] && c[0] + c[2] <= s[0] + s[2] &&
                        c[1] + c[3] <= s[1] + s[3])
                << "a coin at " << c[0] << " " << c[1] << " of a frame at " << s[0] << " " << s[1]
                << " " << s[2] << " " << s[3];
        }
    }
}

TEST_F(AdsManagerTest, AFailingVideoSaysSoAndGoesHomeWithoutPaying) {
    Configure(R"({"adsFailing": true})");
    engine::LogCapture log;
    auto result = Play(kWatch +
                       "wait 0.1\nprint notificationMSG\nactive loadHome\n"
                       "wait 6\nvar glimboReader\n");
    EXPECT_EQ(result.output,
              "notificationMSG: No video right now. Try again later.\nloadHome: true\n"
              "glimboReader: 0\n");
    EXPECT_FALSE(log.Contains(kPaid));
}

TEST_F(AdsManagerTest, ThePromotionTurnsItsSlidesLinksOutAndStaysClosedForTheRun) {
    auto shown = [](int slide) {
        std::string lines;
        for (int i = 0; i < 3; ++i) {
            lines +=
                "indexObject:" + std::to_string(i) + ": " + (i == slide ? "true" : "false") + "\n";
        }
        return lines;
    };
    const std::string slides = "active indexObject:0\nactive indexObject:1\nactive indexObject:2\n";
    // In the settings menu: slide 0 for 4 s, slide 1 for 7 s, slide 2 for 4 s, then again.
    const std::string settings = "tap OpenMenu:settings\nwait 0.6\n";
    auto result = Play("wait 0.3\n" + settings + slides + "wait 4\n" + slides + "wait 7\n" +
                       slides + "wait 4\n" + slides +
                       "tap OpenVusk\ntap OpenSocialPage\ntap close\nactive ads\n"
                       "scene SES3\nframes 2\n" +
                       settings + "active ads\n");
    EXPECT_EQ(result.output,
              shown(0) + shown(1) + shown(2) + shown(0) + "ads: false\nads: false\n");
    const auto& urls = engine::Platform::OpenedUrls();
    ASSERT_GE(urls.size(), 2u);
    EXPECT_EQ(urls[urls.size() - 2], "https://store.glimbo-games.example/apps/glimbo-classic");
    EXPECT_EQ(urls.back(), "https://social.glimbo-games.example/glimbo");
}

}  // namespace
}  // namespace game
