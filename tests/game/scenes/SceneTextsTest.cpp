#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/lang/AppLanguage.h"
#include "game/scenes/OpenSourceLibraries.h"
#include "game/scenes/SceneKit.h"
#include "game/shop/ShopCatalog.h"
#include "tests/game/LiveSession.h"

namespace game {
namespace {

// Texts the game shows the same in every language: the few fixed sentences, "XP", the card
// ranks, the blackjack key hints, the language buttons' codes, season 2's fixed words and
// the libraries the credits name.
std::vector<std::string> FixedTexts() {
    std::vector<std::string> fixed = {
        "spin cost:", "Already logged in", "XP",   "A", "J", "Q", "K", "H", "S", "GLIMBOS", "pr:",
        "NO POWER",   "POWER CLAIMED",     "full", "x2"};
    fixed.insert(fixed.end(), AppLanguage::kCodes.begin(), AppLanguage::kCodes.end());
    for (char cap : std::string("QWERASDFZXCV")) {
        fixed.emplace_back(1, cap);  // the roulette board's key caps
    }
    for (const scenes::OpenSourceLibrary& library : scenes::kOpenSourceLibraries) {
        fixed.insert(fixed.end(), {library.name, library.licence});  // the credits' list
    }
    for (const ShoppingItem* item : ShopCatalog::Items()) {
        fixed.push_back(item->icon.symbol);  // shop and cabinet icons
    }
    return fixed;
}

// The texts a label may be made of in one language, longest first so that a long text is
// taken whole before a shorter one inside it.
std::vector<std::string> AllowedTexts(const std::string& code) {
    auto asset = LanguageAsset::Load(engine::Paths::AssetsDir() / "lang" / (code + ".json"));
    std::vector<std::string> allowed = FixedTexts();
    if (asset) {
        allowed.insert(allowed.end(), asset->translateable.begin(), asset->translateable.end());
    }
    std::sort(allowed.begin(), allowed.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return allowed;
}

bool IsLetter(char32_t c) {
    return (c < 0x80 && std::isalpha(static_cast<int>(c))) ||
           (c >= 0xc0 && c <= 0x24f && c != 0xd7 && c != 0xf7) || (c >= 0x370 && c <= 0x52f);
}

bool HasLetter(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        if (IsLetter(c)) {
            return true;
        }
        i += length;
    }
    return false;
}

// What is left of a text once the allowed texts and the numbers ("1.5K", "-5K", "2:05",
// "2x") are taken out; a word left over did not come from the language files.
std::string Leftover(std::string text, const std::vector<std::string>& allowed) {
    for (const std::string& piece : allowed) {
        for (std::size_t at; !piece.empty() && (at = text.find(piece)) != std::string::npos;) {
            text.replace(at, piece.size(), " ");
        }
    }
    static const std::regex number(R"([0-9]+([.,:][0-9]+)*(Qu|K|M|B|T|Q|S)?x?)");
    return std::regex_replace(text, number, " ");
}

std::vector<engine::Label*> SceneLabels() {
    std::vector<engine::Label*> labels;
    for (engine::GameObject* root : engine::World::Get().Roots()) {
        root->VisitSubtree(true, [&labels](const engine::GameObject& object) {
            if (auto* label = object.GetComponent<engine::Label>(); label && !object.destroying()) {
                labels.push_back(label);
            }
        });
    }
    return labels;
}

std::vector<std::string> MenuButtons() {
    std::vector<std::string> names;
    for (engine::GameObject* root : engine::World::Get().Roots()) {
        root->VisitSubtree(false, [&names](const engine::GameObject& object) {
            if (object.name.starts_with("OpenMenu:")) {
                names.push_back(object.name);
            }
        });
    }
    return names;
}

struct Box {
    engine::Vec2 min, max;
};

Box ToWorld(const engine::RectTransform& rect, engine::Vec2 min, engine::Vec2 size) {
    const engine::Affine toWorld = rect.localToWorld();
    const engine::Vec2 a = toWorld.Apply(min);
    const engine::Vec2 b = toWorld.Apply(min + size);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Box WorldBox(const engine::RectTransform& rect) {
    return ToWorld(rect, rect.rectMin(), rect.size());
}

// Where the label's text is drawn, placed in its box by its alignment.
Box InkBox(engine::Label& label) {
    const engine::Vec2 text = label.textSize();
    const engine::Vec2 box = label.rect().size();
    const engine::Vec2 min = label.rect().rectMin();
    const float left = min.x + (box.x - text.x) * engine::HorizontalFraction(label.alignment);
    const float top =
        min.y + box.y - (box.y - text.y) * (1 - engine::VerticalFraction(label.alignment));
    return ToWorld(label.rect(), {left, top - text.y}, text);
}

bool Inside(const Box& inner, const Box& outer) {
    constexpr float kSlack = 0.5f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Where(const std::string& scene, const engine::Label& label) {
    return scene + " / " + label.gameObject().name + " \"" + label.text + "\"";
}

class SceneTextsTest : public testing::LiveSession {
  protected:
    // Opens every scene the game registers, in every language, and hands each scene's labels
    // to `check`.
    template <class Check>
    void WalkEveryScene(Check check) {
        ShopCatalog::Reload();
        for (const char* code : AppLanguage::kCodes) {
            SCOPED_TRACE(code);
            // Everything bought, so the main scene shows every cabinet's own texts too.
            SeedSave([code](Season3Save& save) {
                save.set_language = code;
                for (auto& item : *save.shopItemDatas) {
                    item->Unlocked = true;
                }
            });
            engine::SceneManager::UnregisterAll();  // scenes other tests made up
            Launch();
            Run("wait 0.5\n");
            for (const std::string& scene : engine::SceneManager::Names()) {
                Run("scene " + scene + "\nwait 0.5\n");
                check(code, scene, SceneLabels());
                // A menu may fill itself as it opens.
                for (const std::string& menu : MenuButtons()) {
                    Run("tap " + menu + "\nwait 0.6\n");
                    check(code, scene + " " + menu, SceneLabels());
                    Run("key escape\nwait 0.6\n");
                }
            }
            TearDown();
        }
    }
};

TEST_F(SceneTextsTest, EveryTextInEveryLanguageComesFromItsLanguageFile) {
    WalkEveryScene([](const std::string& code, const std::string& scene,
                      const std::vector<engine::Label*>& labels) {
        const std::vector<std::string> allowed = AllowedTexts(code);
        for (engine::Label* label : labels) {
            EXPECT_FALSE(HasLetter(Leftover(label->text, allowed)))
                << code << ": " << Where(scene, *label) << " is not from the language file";
        }
    });
}

// Best fit shrinks a long text into its label, but never below a readable size: a word
// that does not fit needs a larger box or a second line. A caption stays on its own button
// and clear of the button's other texts ("All in" above its amount).
TEST_F(SceneTextsTest, EveryCaptionFitsItsButtonInEveryLanguage) {
    WalkEveryScene([](const std::string& code, const std::string& scene,
                      const std::vector<engine::Label*>& labels) {
        for (engine::Label* label : labels) {
            if (label->text.empty() || !label->bestFit) {
                continue;
            }
            const engine::Vec2 text = label->textSize();
            const engine::Vec2 room = label->rect().size();
            EXPECT_TRUE(text.x <= room.x + 0.5f && text.y <= room.y + 0.5f)
                << code << ": " << Where(scene, *label) << " needs " << text.x << " x " << text.y
                << ", has " << room.x << " x " << room.y;
            EXPECT_GE(label->shownFontSize(), kit::ReadableFontSize(label->fontSize))
                << code << ": " << Where(scene, *label) << " shrinks from " << label->fontSize;
        }
        for (engine::Label* label : labels) {
            const engine::GameObject* owner = label->gameObject().parent();
            while (owner && !owner->GetComponent<engine::Button>()) {
                owner = owner->parent();
            }
            if (label->text.empty()) {
                continue;
            }
            if (owner) {
                EXPECT_TRUE(Inside(WorldBox(label->rect()), WorldBox(owner->rect())))
                    << code << ": " << Where(scene, *label) << " reaches out of " << owner->name;
            }
            for (engine::Label* other : labels) {
                const bool shownTogether = owner || (label->gameObject().activeInHierarchy() &&
                                                     other->gameObject().activeInHierarchy());
                if (other != label && !other->text.empty() && shownTogether &&
                    other->gameObject().parent() == label->gameObject().parent()) {
                    EXPECT_FALSE(Overlap(InkBox(*label), InkBox(*other)))
                        << code << ": " << Where(scene, *label) << " runs into "
                        << other->gameObject().name;
                }
            }
        }
    });
}

}  // namespace
}  // namespace game
