// Layout groups place their children in a row or a column on every layout pass.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace {

using engine::Vector2;
using engine::ui::Rect;
using engine::ui::TextAnchor;

class LayoutGroups : public testing::Test {
 protected:
  // A 600x400 panel at the canvas's top left, with three children of different sizes.
  template <typename Group>
  Group* Panel() {
    panel = ui.AddImage("Panel", {0, 0}, {300, 200}, {600, 400});
    for (int i = 0; i < 3; ++i) {
      children[i] =
          ui.AddImage("Child", {0.5f, 0.5f}, {0, 0}, {100.0f + 50.0f * static_cast<float>(i), 40},
                      &panel->GetGameObject())
              ->GetGameObject()
              .GetComponent<engine::ui::RectTransform>();
    }
    return panel->GetGameObject().AddComponent<Group>();
  }
  Rect At(int i) {
    ui.UI().UpdateLayout();
    return children[i]->CanvasRect();
  }

  testing_support::UIWorld ui;
  engine::ui::Image* panel = nullptr;
  engine::ui::RectTransform* children[3] = {};
};

TEST_F(LayoutGroups, ARowPlacesChildrenInOrderWithPaddingSpacingAndAlignment) {
  auto* row = Panel<engine::ui::HorizontalLayoutGroup>();
  row->padding = {20, 10, 30, 0};
  row->spacing = 10;
  EXPECT_EQ(At(0), (Rect{20, 30, 100, 40}));
  EXPECT_EQ(At(1), (Rect{130, 30, 150, 40}));
  EXPECT_EQ(At(2), (Rect{290, 30, 200, 40}));

  // Centred: the 470-wide block sits in the middle of the 570 of room, and across the 370.
  row->childAlignment = TextAnchor::MiddleCenter;
  EXPECT_EQ(At(0), (Rect{70, 195, 100, 40}));
  // An inactive child takes no room.
  children[1]->GetGameObject().SetActive(false);
  EXPECT_EQ(At(2), (Rect{260, 195, 200, 40}));
}

TEST_F(LayoutGroups, AColumnThatControlsSizesSharesTheRoomAndFillsTheWidth) {
  auto* column = Panel<engine::ui::VerticalLayoutGroup>();
  column->spacing = 20;
  column->childControlWidth = true;
  column->childControlHeight = true;
  // (400 - 2 * 20) / 3 = 120 each, the full 600 wide.
  EXPECT_EQ(At(0), (Rect{0, 0, 600, 120}));
  EXPECT_EQ(At(1), (Rect{0, 140, 600, 120}));
  EXPECT_EQ(At(2), (Rect{0, 280, 600, 120}));
  // The group rewrote the children's own values, so code reading them sees the layout.
  EXPECT_EQ(children[2]->sizeDelta, (Vector2{600, 120}));
}

}  // namespace
