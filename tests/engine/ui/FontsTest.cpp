#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// What a face opened afresh at that size measures: the answer whatever size was asked before.
Vec2 FreshlyMeasured(const std::string& text, int size, bool bold) {
    TTF_Font* font = TTF_OpenFont(Fonts::FindFace(bold).c_str(), size);
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    Vec2 measured{static_cast<float>(width), static_cast<float>(TTF_FontHeight(font))};
    TTF_CloseFont(font);
    return measured;
}

// A face is open at a few sizes and set to others when asked, so each answer must come from the
// size asked for: sizes up, down and back, more of them than a face keeps open, each face in
// turn, and a size asked for again after it was set to another.
TEST(FontsTest, EverySizeMeasuresAsAFaceOpenedAtThatSize) {
    if (Fonts::FindFace(false).empty()) {
        GTEST_SKIP() << "no DejaVu fonts on this machine";
    }
    Fonts& fonts = Fonts::Get();
    fonts.Measure("warm", 33, false);  // opens the faces, so TTF is started for the oracle
    const std::string text = "Glimbo 1,234 Wq";
    struct Case {
        int size;
        bool bold;
    };
    for (Case c :
         {Case{12, false}, Case{150, false}, Case{40, true}, Case{40, false}, Case{13, false},
          Case{14, false}, Case{12, false}, Case{150, true}, Case{41, true}, Case{42, true},
          Case{43, true}, Case{40, true}, Case{13, false}}) {
        SCOPED_TRACE(std::to_string(c.size) + (c.bold ? " bold" : ""));
        Vec2 expected = FreshlyMeasured(text, c.size, c.bold);
        EXPECT_EQ(fonts.Measure(text, c.size, c.bold).x, expected.x);
        EXPECT_EQ(fonts.Measure("", c.size, c.bold).y, expected.y);
        EXPECT_EQ(fonts.Measure(text, c.size, c.bold).x, expected.x) << "after the height";
    }
}

}  // namespace
}  // namespace engine
