/*
 * Feeds markup strings to the parser and compares the styled runs that come back with runs written
 * out by hand. Each run carries its text and the full style in force there, so nested tags show up
 * as separate runs rather than as a tree.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Run = RichText::Run;

const Color kRed = Color::Rgb(0xff0000);
// The named colour green is the half-bright web green, not 0x00ff00.
const Color kGreen = Color::Rgb(0x008000);

Run Plain(std::string text) {
    return {std::move(text), std::nullopt, false, std::nullopt};
}
Run Colored(std::string text, Color color, bool bold = false) {
    return {std::move(text), color, bold, std::nullopt};
}

struct Case {
    const char* markup;
    std::vector<Run> runs;
};

// Used only for failure messages. It says that a colour is set but not which one, so two runs that
// differ only in colour read the same here.
std::string Describe(const std::vector<Run>& runs) {
    std::string out;
    for (const Run& run : runs) {
        out += "[" + run.text + (run.color ? " colour" : "") + (run.bold ? " bold" : "") +
               (run.size ? " size " + std::to_string(*run.size) : "") + "]";
    }
    return out;
}

// A closing tag restores the style outside it, while an inner tag overrides only its own property:
// in the nested case "rb" turns red but stays bold. Eight-digit colours end in alpha, so 80 gives
// 128 / 255. A rejected opening tag leaves its closing tag unmatched, which is why both remain as
// text.
TEST(RichTextTest, ParsesTagsAndKeepsBrokenOnesAsText) {
    const Case cases[] = {
        {"", {}},
        {"plain", {Plain("plain")}},
        {"<color='green'>go</color>", {Colored("go", kGreen)}},
        {"<color=\"red\">x</color>", {Colored("x", kRed)}},
        {"<color=#ff0000>x</color>", {Colored("x", kRed)}},
        {"<color=red>x</color>", {Colored("x", kRed)}},
        {"<color=#ff000080>x</color>", {Colored("x", Color::Rgb(0xff0000, 128 / 255.0f))}},
        {"a <b>b</b> c", {Plain("a "), {"b", std::nullopt, true, std::nullopt}, Plain(" c")}},
        {"<size=40>big</size>", {{"big", std::nullopt, false, 40}}},
        {"<color='green'>g<b>gb<color=red>rb</color></b></color>",
         {Colored("g", kGreen), Colored("gb", kGreen, true), Colored("rb", kRed, true)}},
        {"<color='purple'>5 Glimbos: 7 </color>", {Colored("5 Glimbos: 7 ", Color::Rgb(0x800080))}},
        // An unclosed tag styles the rest of the text.
        {"<b>bold to the end", {{"bold to the end", std::nullopt, true, std::nullopt}}},
        // Unknown, broken and unmatched tags are text.
        {"1 < 2", {Plain("1 < 2")}},
        {"<i>x</i>", {Plain("<i>x</i>")}},
        {"<color=nocolour>x</color>", {Plain("<color=nocolour>x</color>")}},
        {"<color='green'x", {Plain("<color='green'x")}},
        {"x</b>", {Plain("x</b>")}},
        {"<size=-3>x", {Plain("<size=-3>x")}},
        {"<size=big>x", {Plain("<size=big>x")}},
        {"<<b>x</b>", {Plain("<"), {"x", std::nullopt, true, std::nullopt}}},
        {"<b>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</b>",
         {{"\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", std::nullopt, true, std::nullopt}}},
    };
    for (const Case& c : cases) {
        std::vector<RichText::Run> parsed = RichText::Parse(c.markup);
        EXPECT_EQ(parsed, c.runs) << "markup: " << c.markup << "\nexpected " << Describe(c.runs)
                                  << ", got " << Describe(parsed);
    }
}

TEST(RichTextTest, PlainDropsOnlyTheMarkup) {
    // The italic tag is not a known one, so it counts as text and survives, while the colour and
    // bold tags vanish.
    EXPECT_EQ(RichText::Plain("<color='green'>+5</color> <b>XP</b> <i>"), "+5 XP <i>");
}

}  // namespace
}  // namespace engine
