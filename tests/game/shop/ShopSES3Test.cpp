#include "game/shop/ShopSES3.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Label.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShoppingItem.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

class ShopSES3Test : public engine::testing::EngineTest {
  protected:
    // A shop whose section has `rows` rows and `count` items; entries carry a price label.
    ShopSES3& Shop(int rows, int count) {
        auto& shop = engine::GameObject::Create("shop").AddComponent<ShopSES3>();
        for (int i = 0; i < rows; ++i) {
            shop.gameplayRows.push_back(
                engine::RefTo(&engine::GameObject::Create("row", &shop.gameObject())));
        }
        for (int i = 0; i < count; ++i) {
            items_.push_back(std::make_unique<ShoppingItem>());
            items_.back()->itemPrice = 1000 * (i + 1);
            shop.gameplayRowItems.push_back(items_.back().get());
        }
        shop.shopItem = [](engine::GameObject* row) -> engine::GameObject& {
            engine::GameObject& card = engine::GameObject::Create("entry", row);
            auto& entry = card.AddComponent<ShopItem>();
            entry.shopitemPrice = engine::RefTo(
                &engine::GameObject::Create("price", &card).AddComponent<engine::Label>());
            entry.shopitemLevel = engine::RefTo(
                &engine::GameObject::Create("level", &card).AddComponent<engine::Label>());
            return card;
        };
        return shop;
    }

    static std::vector<std::size_t> EntriesPerRow(const ShopSES3& shop) {
        std::vector<std::size_t> counts;
        for (const auto& row : shop.gameplayRows) {
            counts.push_back(row->children().size());
        }
        return counts;
    }

    std::vector<std::unique_ptr<ShoppingItem>> items_;
};

TEST_F(ShopSES3Test, SectionsFillThreeEntriesARowAndWarnOnceWhenRowsRunOut) {
    struct Case {
        int rows, items;
        std::vector<std::size_t> perRow;
        int warnings;
    };
    const Case cases[] = {
        {3, 7, {3, 3, 1}, 0},
        {2, 7, {3, 3}, 1},
        {2, 6, {3, 3}, 0},
        {0, 1, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.items) + " items");
        ShopSES3& shop = Shop(c.rows, c.items);
        engine::LogCapture log;
        Frames(3);
        EXPECT_EQ(EntriesPerRow(shop), std::vector<std::size_t>(c.perRow.size(), 0))
            << "nothing before 0.1 s";
        Seconds(0.1);
        EXPECT_EQ(EntriesPerRow(shop), c.perRow);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
        EXPECT_EQ(log.Contains("Not enough rows available to populate all items."), c.warnings > 0);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace game
