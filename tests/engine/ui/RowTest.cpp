/*
 * Builds a row at a known place on the canvas, runs its layout by calling LateUpdate directly, and
 * compares the children's corners in canvas coordinates. Properties are set before that call
 * because the layout reads them then.
 */
#include "engine/ui/Row.h"

#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class RowTest : public UiTest {
  protected:
    // A 1000 x 200 row with its lower-left corner at (40, 100) and three children.
    Row& MakeRow(std::vector<float> widths) {
        GameObject& row = GameObject::Create("gameplayRows");
        row.rect().SetAnchor({0, 0});
        row.rect().pivot = {0, 0};
        row.rect().anchoredPosition = {40, 100};
        row.rect().sizeDelta = {1000, 200};
        for (float width : widths) {
            GameObject& child = GameObject::Create("entry", &row);
            child.rect().sizeDelta = {width, 100};
            children.push_back(&child);
        }
        return row.AddComponent<Row>();
    }
    // Canvas x of each child's left edge and y of its bottom.
    std::vector<Vec2> Corners() const {
        std::vector<Vec2> corners;
        for (GameObject* child : children) {
            // The child's own lower-left corner is taken through its full transform, so the row's
            // offset of (40, 100) is part of the result.
            corners.push_back(child->rect().localToWorld().Apply(child->rect().rectMin()));
        }
        return corners;
    }
    // Filled by MakeRow in creation order. It must be emptied whenever the world is cleared, or
    // Corners would still visit the previous row's children.
    std::vector<GameObject*> children;
};

void ExpectNear(const std::vector<Vec2>& got, const std::vector<Vec2>& expected) {
    // Stops here on a size mismatch, since the loop indexes both vectors by the first one's
    // length.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-3) << "child " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-3) << "child " << i;
    }
}

TEST_F(RowTest, PlacesChildrenSideBySideByAlignment) {
    struct Case {
        Alignment alignment;
        float firstX;
        float y;
    };
    // Children 100 + 200 + 100 wide with spacing 10 take 420 of the 980 inside the padding.
    const Case cases[] = {
        {Alignment::UpperLeft, 40 + 10, 100 + 200 - 20 - 100},
        {Alignment::MiddleCenter, 40 + 10 + 280, 100 + 30 + 20},
        {Alignment::LowerRight, 40 + 10 + 560, 100 + 20},
    };
    for (const Case& c : cases) {
        Row& row = MakeRow({100, 200, 100});
        row.spacing = 10;
        row.padding = {10, 10, 20, 20};
        row.childAlignment = c.alignment;
        row.LateUpdate();
        ExpectNear(Corners(), {{c.firstX, c.y}, {c.firstX + 110, c.y}, {c.firstX + 320, c.y}});
        World::Get().Clear();
        children.clear();
    }
}

TEST_F(RowTest, ControlledWidthsShareTheRow) {
    Row& row = MakeRow({100, 500, 10});
    row.spacing = 20;
    row.controlChildWidth = true;
    row.childAlignment = Alignment::LowerLeft;
    row.LateUpdate();
    // Two gaps of 20 leave 960, or 320 for each child whatever width it asked for, so left edges
    // are 340 apart.
    ExpectNear(Corners(), {{40, 100}, {40 + 340, 100}, {40 + 680, 100}});
    EXPECT_FLOAT_EQ(children[1]->rect().size().x, 320);
}

TEST_F(RowTest, InactiveChildrenTakeNoPlace) {
    Row& row = MakeRow({100, 100, 100});
    row.childAlignment = Alignment::LowerLeft;
    children[0]->SetActive(false);
    row.LateUpdate();
    // The second child takes the place the inactive first one would have had, and the third
    // follows 100 later.
    EXPECT_NEAR(Corners()[1].x, 40, 1e-3);
    EXPECT_NEAR(Corners()[2].x, 140, 1e-3);
}

}  // namespace
}  // namespace engine
