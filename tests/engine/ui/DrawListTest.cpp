// What a canvas hands the renderer: items in hierarchy order, in screen pixels, with canvas
// group alpha, state tints and fills applied.
#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::DrawItem;
using engine::ui::DrawKind;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::Rect;
using testing_support::UIWorld;

// Each test builds a small canvas, runs one frame through the host loop and compares the draw list
// with screen rectangles, colours, text or polygon points worked out by hand. This helper runs
// that frame and then builds the list, so a test has to finish setting up its elements before the
// call. It passes on a reference to the items rather than a copy, and the tests read it while
// their UIWorld is alive. Item counts are asserted before indexing, because an element that draws
// nothing leaves no gap in the list.
const std::vector<DrawItem>& ItemsAfterAFrame(UIWorld& ui) {
  ui.loop.RunOneFrame();
  return ui.UI().BuildDrawList().Items();
}

TEST(DrawList, FollowsTheHierarchyAndScalesToTheScreen) {
  UIWorld ui({540, 960});
  // The canvas is 1080x1920 units, so this screen scales it by 0.5. Centred on (540, 960), the
  // panel starts at (540 - 400, 960 - 400) = (140, 560) units, which is drawn at (70, 280), 400
  // pixels square.
  Image* panel = ui.AddImage("Panel", {0.5f, 0.5f}, {0, 0}, {800, 800});
  panel->color = Color::Blue();
  auto* label =
      ui.world.CreateObject("Label", &panel->GetTransform())->AddComponent<engine::ui::Text>();
  label->text = "Level 3";
  label->fontSize = 60.0f;
  Image* hidden = ui.AddImage("Hidden", {0.5f, 0.5f}, {0, 0}, {10, 10});
  // An inactive object and a disabled component are two separate ways to drop out of the list;
  // neither may leave an item, so three remain.
  hidden->GetGameObject().SetActive(false);
  Image* disabled = ui.AddImage("Disabled", {0.5f, 0.5f}, {0, 0}, {10, 10});
  disabled->SetEnabled(false);
  ui.AddImage("Top", {0, 0}, {0, 0}, {100, 100});

  const std::vector<DrawItem>& items = ItemsAfterAFrame(ui);
  ASSERT_EQ(3u, items.size());
  EXPECT_EQ(DrawKind::Rect, items[0].kind);
  EXPECT_EQ((Rect{70, 280, 400, 400}), items[0].rect);
  EXPECT_EQ(Color::Blue(), items[0].color);
  EXPECT_EQ(DrawKind::Text, items[1].kind);
  EXPECT_EQ("Level 3", items[1].text);
  EXPECT_FLOAT_EQ(30.0f, items[1].fontSize);
  EXPECT_EQ(items[0].rect, items[1].rect);  // no RectTransform: the parent's rectangle
  // The pivot is the centre, so half the image hangs off the screen's corner; its rectangle is
  // reported whole, not cut at the edge.
  EXPECT_EQ((Rect{-25, -25, 50, 50}), items[2].rect);
}

TEST(DrawList, CanvasGroupAlphaMultipliesDownAndTintsApply) {
  UIWorld ui;
  Image* outer = ui.AddImage("Outer", {0.5f, 0.5f}, {0, 0}, {800, 800});
  outer->GetGameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
  engine::ui::Button* inner =
      ui.AddButton("Inner", {0.5f, 0.5f}, {0, 0}, {200, 200}, &outer->GetGameObject());
  inner->GetGameObject().AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
  inner->GetComponent<Image>()->color = {1, 0, 0, 0.8f};
  inner->SetInteractable(false);

  const std::vector<DrawItem>& items = ItemsAfterAFrame(ui);
  ASSERT_EQ(2u, items.size());
  EXPECT_FLOAT_EQ(0.5f, items[0].color.a);
  // 0.8 authored x 0.5 disabled tint x 0.25 from the groups; the tint also greys the colour.
  EXPECT_FLOAT_EQ(0.8f * 0.5f * 0.25f, items[1].color.a);
  // Red is 1 x 0.78 from the disabled tint. The groups scale alpha only, so their 0.25 must not
  // show up here.
  EXPECT_FLOAT_EQ(0.78f, items[1].color.r);
}

TEST(DrawList, HorizontalFillsShrinkTowardsTheirOrigin) {
  UIWorld ui;
  Image* left = ui.AddImage("Left", {0, 0}, {0, 0}, {400, 100}, nullptr);
  // With the pivot at the top left, the rectangle starts at (0, 0) instead of being centred on the
  // anchor.
  left->GetComponent<engine::ui::RectTransform>()->pivot = {0, 0};
  left->fillMethod = FillMethod::Horizontal;
  // A quarter of 400 leaves 100 units, and the left edge stays at x = 0.
  left->SetFillAmount(0.25f);
  Image* right = ui.AddImage("Right", {0, 0}, {0, 0}, {400, 100}, nullptr);
  right->GetComponent<engine::ui::RectTransform>()->pivot = {0, 0};
  right->fillMethod = FillMethod::Horizontal;
  right->fillOrigin = engine::ui::FillOrigin::Right;
  right->SetFillAmount(1.5f);  // clamped
  Image* empty = ui.AddImage("Empty", {0, 0}, {0, 0}, {400, 100}, nullptr);
  empty->fillMethod = FillMethod::Horizontal;
  // Held to 0, the fill has no area and yields no item, hence two items for three images.
  empty->SetFillAmount(-1.0f);

  const std::vector<DrawItem>& items = ItemsAfterAFrame(ui);
  ASSERT_EQ(2u, items.size());
  EXPECT_EQ((Rect{0, 0, 100, 100}), items[0].rect);
  EXPECT_EQ((Rect{0, 0, 400, 100}), items[1].rect);
  EXPECT_FLOAT_EQ(1.0f, right->FillAmount());
  EXPECT_FLOAT_EQ(0.0f, empty->FillAmount());
}

struct RadialCase {
  const char* name;
  float amount;
  bool clockwise;
  // The order matters: the centre first, then the top middle where the sweep starts, each corner
  // it passes, and the point where it stops on the edge.
  std::vector<Vector2> points;  // for a 200x100 image at the origin
};

class RadialFill : public testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, SweepsFromTheTopThroughTheCorners) {
  const RadialCase& c = GetParam();
  UIWorld ui;
  Image* ring = ui.AddImage("Ring", {0, 0}, {0, 0}, {200, 100});
  ring->GetComponent<engine::ui::RectTransform>()->pivot = {0, 0};
  ring->fillMethod = FillMethod::Radial360;
  ring->fillClockwise = c.clockwise;
  ring->SetFillAmount(c.amount);

  const std::vector<DrawItem>& items = ItemsAfterAFrame(ui);
  ASSERT_EQ(1u, items.size());
  ASSERT_EQ(DrawKind::Polygon, items[0].kind);
  // Fatal on a mismatch, so the loop below compares only points that the item really has.
  ASSERT_EQ(c.points.size(), items[0].pointCount);
  for (size_t i = 0; i < c.points.size(); ++i) {
    EXPECT_NEAR(c.points[i].x, items[0].points[i].x, 1e-3f) << "point " << i;
    EXPECT_NEAR(c.points[i].y, items[0].points[i].y, 1e-3f) << "point " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, RadialFill,
    testing::Values(
        // A quarter turn clockwise: top middle, the top right corner, the middle of the right.
        RadialCase{"QuarterClockwise", 0.25f, true, {{100, 50}, {100, 0}, {200, 0}, {200, 50}}},
        // Three quarters: through three corners to the middle of the left edge.
        RadialCase{"ThreeQuartersClockwise",
                   0.75f,
                   true,
                   {{100, 50}, {100, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 50}}},
        // Counter-clockwise, an eighth: not yet at the top left corner (at about 0.176).
        RadialCase{"EighthCounterClockwise", 0.125f, false, {{100, 50}, {100, 0}, {50, 0}}}),
    [](const testing::TestParamInfo<RadialCase>& c) { return std::string(c.param.name); });

}  // namespace
