/*
 * Builds the news button, its alert dot and the panel that shows the posts, and connects them to a
 * NewsFetcher. The fetcher lives on its own object outside the panel, so hiding the panel doesn't
 * switch it off. Pressing the button shows the panel and then calls OpenNewsUI; the fetcher has by
 * then been given the address, the container for entries and the template to build them with. The
 * panel and the dot both start hidden.
 */
#include "game/scenes/NewsPanel.h"

#include "engine/core/Settings.h"
#include "engine/net/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollingText.h"
#include "engine/ui/SortingGroup.h"
#include "game/lang/LANGTextUIs.h"
#include "game/news/NewsFetcher.h"
#include "game/news/NewsItem.h"
#include "game/scenes/SceneKit.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::ImageShape;

const Color kPaper = Color::Rgb(0xfdfbf4);
const Color kPrint = Color::Rgb(0x6d6a7c);

// A folded newspaper: a sheet, a headline bar and lines of print.
void NewspaperIcon(GameObject& button) {
    GameObject& sheet = Node("paper", &button, {0.5f, 0.5f}, {0, 0}, {78, 64});
    Rounded(sheet, kPaper, 8);
    Shape(Node("headline", &sheet, {0.5f, 1}, {0, -14}, {60, 12}), ImageShape::Rectangle, kPrint);
    for (int line = 0; line < 3; ++line) {
        // Offsets run down from the sheet's top edge: the three lines lie at -32, -42 and -52,
        // within its height of 64.
        Shape(Node("print", &sheet, {0.5f, 1}, {0, -32.0f - line * 10}, {60, 4}),
              ImageShape::Rectangle, kPrint.WithAlpha(0.6f));
    }
}

engine::Template NewsEntryTemplate() {
    return [](GameObject* parent) -> GameObject& {
        GameObject& entry = Node("newsEntry", parent, {0.5f, 0.5f}, {0, 0}, {880, 1180});
        Rounded(entry, Color::Rgb(0x000000, 0.22f), 40);
        auto& item = entry.AddComponent<NewsItem>();
        GameObject& text = Node("blogShortDescription", &entry, {0.5f, 0.5f}, {0, 0}, {800, 1100});
        auto& post = text.AddComponent<engine::ScrollingText>();
        post.fontSize = 44;
        post.color = palette::kCream;
        // ScrollingText is handed over as the Label it derives from, so NewsItem needs to know
        // nothing about scrolling.
        item.blogShortDescription = engine::RefTo<engine::Label>(&post);
        return entry;
    };
}

GameObject& Panel(NewsFetcher& fetcher, LANGTextUIs& labels) {
    GameObject& panel = Fill("newsPanel", nullptr);
    panel.AddComponent<engine::SortingGroup>().sortingOrder = 30;
    // The dimmed layer fills the screen and takes taps, which keeps the scene behind it from
    // reacting while the news is open.
    Shape(panel, ImageShape::Rectangle, Color::Rgb(0x000000, 0.55f)).raycastTarget = true;
    GameObject& sheet = Node("newsSheet", &panel, {0.5f, 0.5f}, {0, 0}, {1000, 1500});
    Rounded(sheet, palette::kPanel, 64).outline = engine::Image::Outline{palette::kGold, 8};
    GameObject& title = Node("title", &sheet, {0.5f, 1}, {0, -90}, {700, 110});
    // The label starts with the key "news" as its text, and the same key is registered beside it
    // in textUIs for the language code to use. A title left out of that list would go on showing
    // the bare key.
    labels.textUIs.push_back({"news", engine::RefTo(&Text(title, "news", 72, palette::kGold,
                                                          engine::Alignment::MiddleCenter, true))});
    // The listener outlives this function, but `panel` refers to the scene's object and not to a
    // local one, so the capture stays valid for as long as that object exists.
    ClosesOnEscape(CaptionButton("CloseNews", &sheet, {1, 1}, {-80, -80}, {100, 100}, "\u2715",
                                 palette::kBerry, [&panel] { panel.SetActive(false); }));
    GameObject& items = Node("ItemsTransform", &sheet, {0.5f, 0.5f}, {0, -70}, {880, 1200});
    fetcher.ItemsTransform = engine::RefTo(&items);
    fetcher.newsEntryTemplate = NewsEntryTemplate();
    panel.SetActive(false);
    return panel;
}

}  // namespace

NewsFetcher& NewsPanel(LANGTextUIs& labels) {
    auto& fetcher = GameObject::Create("NewsFetcher").AddComponent<NewsFetcher>();
    fetcher.apiUrl = engine::JoinUrl(engine::Settings::GetString("newsHost"), "/quondrel/");
    // The panel has to exist before the button, whose listener captures it. This call also sets
    // the fetcher's container and template.
    GameObject& panel = Panel(fetcher, labels);
    engine::Button& button = CaptionButton("OpenNewsUI", nullptr, {0, 1}, {90, -560}, {130, 130},
                                           "", palette::kSky, [&fetcher, &panel] {
                                               panel.SetActive(true);
                                               fetcher.OpenNewsUI();
                                           });
    NewspaperIcon(button.gameObject());
    GameObject& alert = Node("newsAlert", &button.gameObject(), {1, 1}, {-10, -10}, {44, 44});
    Shape(alert, ImageShape::Circle, Color::Rgb(0xff3b3b)).outline =
        engine::Image::Outline{Color::White(), 5};
    alert.SetActive(false);
    fetcher.newsBTN = engine::RefTo(&button.gameObject());
    fetcher.newsAlert = engine::RefTo(&alert);
    return fetcher;
}

}  // namespace game::scenes
