/*
 * Checks how WrappedLines splits a text to a width, with a simple width function in place of a
 * real font. TenWide gives characters one fixed width, so expected lines can be counted by hand,
 * and All collects a whole result for the table of cases. The later tests take short stretches out
 * of long texts and count the measured bytes, so wrapping must stay lazy.
 */
#include "engine/ui/WrappedLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Every character is 10 wide, so a line of width 100 holds ten.
WrappedLines TenWide(std::string_view text) {
    return WrappedLines(text, 100, [](std::string_view piece) {
        float characters = 0;
        for (char byte : piece) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and add no width, so the two
            // bytes of "é" count once.
            characters += (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
        }
        return characters * 10;
    });
}

std::vector<std::string> All(std::string_view text) {
    WrappedLines lines = TenWide(text);
    std::vector<std::string> all;
    for (std::string_view line : lines.Lines(0, 1000)) {
        all.emplace_back(line);
    }
    EXPECT_EQ(lines.Count(), all.size());
    return all;
}

using Lines = std::vector<std::string>;

TEST(WrappedLinesTest, WrapsAtSpacesAndBreaksWordsLongerThanALine) {
    struct Case {
        const char* text;
        Lines lines;
    };
    for (const Case& c : {
             Case{"", {""}},
             Case{"short", {"short"}},
             Case{"one two three four", {"one two", "three four"}},
             Case{"one\n\ntwo\n", {"one", "", "two", ""}},
             Case{"ninechars  ten", {"ninechars", "ten"}},
             Case{"tenchars!!          \nnext", {"tenchars!!", "next"}},
             Case{"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
             Case{"ab abcdefghijklmnop", {"ab", "abcdefghij", "klmnop"}},
             Case{"  indented", {"  indented"}},
             Case{"ééééééééééé", {"éééééééééé", "é"}},
         }) {
        EXPECT_EQ(All(c.text), c.lines) << '"' << c.text << '"';
    }
}

TEST(WrappedLinesTest, GivesAnyStretchOfLinesOfALongTextAndKnowsWhereItEnds) {
    std::string text;
    for (int entry = 0; entry < 1000; ++entry) {
        std::string number = std::to_string(entry);
        text += "numbered " + std::string(4 - number.size(), '0') + number + " here\n";
    }
    WrappedLines lines = TenWide(text);  // "numbered" and "0042 here" for each entry
    using Views = std::vector<std::string_view>;
    EXPECT_EQ(lines.Lines(1501, 3), (Views{"0750 here", "numbered", "0751 here"}));
    EXPECT_EQ(lines.Lines(130, 2), (Views{"numbered", "0065 here"}));
    // The last newline leaves an empty line at index 2000, after the 2 * 1000 lines of the
    // entries; asking past it returns fewer lines, not an error.
    EXPECT_EQ(lines.Lines(1998, 5), (Views{"numbered", "0999 here", ""}));
    EXPECT_TRUE(lines.Lines(2001, 1).empty());
    EXPECT_EQ(lines.Count(), 2001u);
}

TEST(WrappedLinesTest, TakesTextThatIsNotUtf8) {
    // These are all continuation bytes, so the whole text measures 0 wide, yet it must still be
    // split.
    std::string garbage(40000, '\x80');
    WrappedLines lines = TenWide(garbage);
    EXPECT_GT(lines.Count(), 1u);
}

TEST(WrappedLinesTest, MeasuresOnlyTheLinesAskedForOfAMegabyteWord) {
    std::string word(1 << 20, 'x');
    std::size_t measured = 0;
    WrappedLines lines(word, 100, [&](std::string_view piece) {
        measured += piece.size();
        return piece.size() * 10.0f;
    });
    EXPECT_EQ(lines.Lines(0, 20), std::vector<std::string_view>(20, "xxxxxxxxxx"));
    // Twenty lines hold 200 bytes; the limit leaves room for searching but is under a tenth of the
    // word's 1,048,576 bytes.
    EXPECT_LT(measured, 100'000u);
}

}  // namespace
}  // namespace engine
