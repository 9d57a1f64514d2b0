// Canvas scaling from the reference resolution and anchored rectangles.
#include "UIFixture.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::ui::Rect;
using testing_support::UIWorld;

void ExpectRect(const Rect& expected, const Rect& actual) {
  EXPECT_NEAR(expected.x, actual.x, 1e-3f);
  EXPECT_NEAR(expected.y, actual.y, 1e-3f);
  EXPECT_NEAR(expected.width, actual.width, 1e-3f);
  EXPECT_NEAR(expected.height, actual.height, 1e-3f);
}

struct ScalingCase {
  const char* name;
  Vector2Int screen;
  float match;
  float scale;
  Rect bottomButton;  // 400x150, anchored bottom centre, 200 units up
};

class CanvasScaling : public testing::TestWithParam<ScalingCase> {};

TEST_P(CanvasScaling, PlacesAnchoredElementsOnTheRealScreen) {
  const ScalingCase& c = GetParam();
  UIWorld ui(c.screen);
  ui.canvas->matchWidthOrHeight = c.match;
  engine::ui::Button* button = ui.AddButton("Play", {0.5f, 1.0f}, {0, -200}, {400, 150});
  ui.UI().UpdateLayout();

  EXPECT_NEAR(c.scale, ui.canvas->ScaleFactor(c.screen), 1e-5f);
  const auto* rt = button->GetComponent<engine::ui::RectTransform>();
  ExpectRect(c.bottomButton, rt->ScreenRect());
  EXPECT_TRUE(ui.UI().IsPointOverUI(c.bottomButton.Center()));
  EXPECT_FALSE(ui.UI().IsPointOverUI({c.bottomButton.x - 2, c.bottomButton.Center().y}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    testing::Values(
        // The reference screen itself.
        ScalingCase{"Reference", {1080, 1920}, 0.0f, 1.0f, {340, 1645, 400, 150}},
        // Half the reference: everything halves.
        ScalingCase{"Half", {540, 960}, 0.0f, 0.5f, {170, 822.5f, 200, 75}},
        // A taller phone matched by width: same size, the bottom anchor follows the bottom edge.
        ScalingCase{"TallerByWidth", {1080, 2400}, 0.0f, 1.0f, {340, 2125, 400, 150}},
        // The same phone matched by height: the canvas is 864 units wide and scaled by 1.25.
        ScalingCase{"TallerByHeight", {1080, 2400}, 1.0f, 1.25f, {290, 2056.25f, 500, 187.5f}},
        // Twice as wide and half as tall, blended evenly: the scale factors cancel.
        ScalingCase{"WideBlended", {2160, 960}, 0.5f, 1.0f, {880, 685, 400, 150}}),
    [](const testing::TestParamInfo<ScalingCase>& c) { return std::string(c.param.name); });

TEST(RectTransform, StretchesAndNestsInsideItsParent) {
  UIWorld ui({540, 960});
  engine::ui::Image* panel = ui.AddImage("Panel", {0, 0}, {0, 0}, {0, 0});
  panel->GetComponent<engine::ui::RectTransform>()->Stretch(40.0f);
  // Top-left corner of the panel, pivot at the element's own top left.
  engine::GameObject* child = ui.world.CreateObject("Corner", &panel->GetTransform());
  auto* corner = child->AddComponent<engine::ui::RectTransform>();
  corner->Place({0, 0}, {10, 20}, {100, 50}, {0, 0});
  // Right half of the panel.
  engine::GameObject* half = ui.world.CreateObject("Half", &panel->GetTransform());
  auto* right = half->AddComponent<engine::ui::RectTransform>();
  right->anchorMin = {0.5f, 0};
  right->anchorMax = {1, 1};
  right->sizeDelta = {0, 0};
  ui.UI().UpdateLayout();

  ExpectRect({40, 40, 1000, 1840}, panel->GetComponent<engine::ui::RectTransform>()->CanvasRect());
  ExpectRect({50, 60, 100, 50}, corner->CanvasRect());
  ExpectRect({25, 30, 50, 25}, corner->ScreenRect());
  ExpectRect({540, 40, 500, 1840}, right->CanvasRect());
}

}  // namespace
