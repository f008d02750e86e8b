/*
 * Checks the two halves of remembering where the window was: fitting a stored place to the
 * displays present now, and keeping it in prefs.json in the data folder. FittedTo gets its
 * displays as an argument, so its cases need no real screen or file. In both halves an empty
 * optional means that there is no place to use.
 */
#include "engine/backend/WindowPlace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"

namespace engine {
namespace {

constexpr int kMinW = WindowPlace::kMinimumWidth;
constexpr int kMinH = WindowPlace::kMinimumHeight;

TEST(WindowPlaceTest, AStoredPlaceIsFittedToTheDisplaysOfToday) {
    // The second display stands to the right of the first, so its x runs from 1920 to 3200.
    const std::vector<WindowPlace> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlace stored;
        std::optional<WindowPlace> expected;
    };
    // In the case over the right edge, 1700 + 432 = 2132 passes 1920 by 212, so x becomes 1488,
    // although another display begins at that edge. In the last case, x plus width would not fit
    // in a 32-bit int.
    const Case cases[] = {
        {"kept as it was", {100, 80, 432, 768}, WindowPlace{100, 80, 432, 768}},
        {"on the second display", {2000, 50, 500, 900}, WindowPlace{2000, 50, 500, 900}},
        {"too small: grown to the minimum",
         {100, 80, 150, 120},
         WindowPlace{100, 80, kMinW, kMinH}},
        {"taller than its display: as tall as the display",
         {100, 0, 432, 4000},
         WindowPlace{100, 0, 432, 1080}},
        {"hanging over the right edge: moved back in",
         {1700, 100, 432, 768},
         WindowPlace{1488, 100, 432, 768}},
        {"on a display that is gone", {5000, 100, 432, 768}, std::nullopt},
        {"above every display", {100, -900, 432, 768}, std::nullopt},
        {"absurd numbers from a damaged file",
         {2147483000, 2147483000, 2147483000, -5},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.stored.FittedTo(displays), c.expected);
    }
    EXPECT_EQ(WindowPlace({0, 0, 432, 768}).FittedTo({}), std::nullopt) << "no display at all";
}

TEST(WindowPlaceTest, IsRememberedInTheDataFolderAndForgottenWhenDamaged) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "glimbo-tests" / "WindowPlaceTest";
    // Preferences left by an earlier run would make the first Load find a place.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Paths::SetDataDir(dir);
    EXPECT_EQ(WindowPlace::Load(), std::nullopt) << "a first run has none";

    WindowPlace{40, 60, 500, 880}.Store();
    EXPECT_EQ(WindowPlace::Load(), (WindowPlace{40, 60, 500, 880}));

    // The temporary stream is destroyed at the end of the statement, which writes out and closes
    // the file before Load reads it.
    std::ofstream(dir / "prefs.json") << R"({"window.x": 40, "window.y": "sixty",)"
                                         R"( "window.width": 500, "window.height": 880})";
    std::optional<WindowPlace> damaged = WindowPlace::Load();
    ASSERT_TRUE(damaged.has_value());
    // One bad value does not discard the rest of the place, while a file that is no JSON at all
    // gives none.
    EXPECT_EQ(damaged->y, 0) << "a value that is no number reads as 0, and the fit decides";
    std::ofstream(dir / "prefs.json") << "{ not json";
    EXPECT_EQ(WindowPlace::Load(), std::nullopt);
}

}  // namespace
}  // namespace engine
