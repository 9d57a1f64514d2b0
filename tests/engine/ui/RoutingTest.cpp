// The hit test and the pointer's routing to buttons and sliders, driven by input scripts.
#include <limits>
#include <vector>

#include "UIFixture.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RaycastResult;
using testing_support::Tap;
using testing_support::UIWorld;

// A button 400x200 centred on the reference screen, with a click counter.
class ButtonRouting : public testing::Test {
 protected:
  ButtonRouting() {
    // The button covers x 340 to 740 and y 860 to 1060; the taps in these tests are chosen against
    // those edges.
    button = ui.AddButton("Button", {0.5f, 0.5f}, {0, 0}, {400, 200});
    button->OnClick.Add([this] {
      ++clicks;
      clickFrame = engine::Time::FrameCount();
    });
  }
  UIWorld ui;
  Button* button = nullptr;
  int clicks = 0;
  // Frame 0 is a real frame, so -1 stands for no click yet.
  int64_t clickFrame = -1;
};

TEST_F(ButtonRouting, ATapOnTheButtonClicksItOnReleaseAndIsOverUI) {
  // Down on frame 0, up on frame 1, and one more frame in which a second click would show.
  ui.Play(Tap(540, 960), 3);
  EXPECT_EQ(1, clicks);
  // The release is seen on frame 1; the click is routed before that frame's ticks.
  EXPECT_EQ(1, clickFrame);
  EXPECT_TRUE(ui.UI().IsPointOverUI({540, 960}));
  EXPECT_TRUE(ui.UI().IsPointOverUI({340, 860}));  // the corner counts
}

TEST_F(ButtonRouting, ATapBesideTheButtonIsNotOverUIAndClicksNothing) {
  // 140 units below the button's bottom edge at 1060.
  ui.Play(Tap(540, 1200), 3);
  EXPECT_EQ(0, clicks);
  EXPECT_FALSE(ui.UI().IsPointOverUI({540, 1200}));
}

TEST_F(ButtonRouting, ANonInteractableButtonDoesNotClickButIsStillOverUI) {
  button->SetInteractable(false);
  ui.Play(Tap(540, 960), 3);
  EXPECT_EQ(0, clicks);
  // Being disabled stops the click but not the hit test, so the button still covers what lies
  // behind it.
  EXPECT_TRUE(ui.UI().IsPointOverUI({540, 960}));
  EXPECT_EQ(button->disabledColor, button->GetComponent<Image>()->Tint());
}

TEST_F(ButtonRouting, APressThatLeavesOrEntersTheButtonDoesNotClick) {
  // Two gestures in one script: a press on the button released outside it, then a press outside
  // released on it. A click needs both ends on the button, so neither counts.
  ui.Play(R"({"frame": 0, "type": "down", "x": 540, "y": 960}
{"frame": 1, "type": "move", "x": 540, "y": 1500}
{"frame": 2, "type": "up", "x": 540, "y": 1500}
{"frame": 4, "type": "down", "x": 540, "y": 1500}
{"frame": 5, "type": "move", "x": 540, "y": 960}
{"frame": 6, "type": "up", "x": 540, "y": 960}
)",
          8);
  EXPECT_EQ(0, clicks);
}

TEST_F(ButtonRouting, ShowsThePressedLookWhileHeld) {
  Image* image = button->GetComponent<Image>();
  // The script has no release, so the pointer is still down when Play returns. The next Play
  // continues that same press, and its release completes the click.
  ui.Play(R"({"frame": 0, "type": "down", "x": 540, "y": 960})", 2);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->pressedColor, image->Tint());
  EXPECT_EQ(engine::Color::White(), image->color);  // the authored colour is left alone
  ui.Play(R"({"frame": 0, "type": "up", "x": 540, "y": 960})", 1);
  EXPECT_FALSE(button->IsPressed());
  EXPECT_EQ(button->normalColor, image->Tint());
  EXPECT_EQ(1, clicks);
}

TEST_F(ButtonRouting, AGroupThatIsNotInteractableDisablesTheButtonsBeneath) {
  // The button's own interactable flag is left alone; the group on its object is enough to block
  // the click.
  button->GetGameObject().AddComponent<engine::ui::CanvasGroup>()->interactable = false;
  ui.Play(Tap(540, 960), 3);
  EXPECT_EQ(0, clicks);
}

TEST_F(ButtonRouting, AHiddenPanelNeitherClicksNorCountsAsUI) {
  button->GetGameObject().SetActive(false);
  ui.Play(Tap(540, 960), 3);
  EXPECT_EQ(0, clicks);
  // Unlike a disabled button, an inactive one is left out of the hit test altogether.
  EXPECT_FALSE(ui.UI().IsPointOverUI({540, 960}));
}

TEST_F(ButtonRouting, TheTopmostElementTakesThePress) {
  // A later sibling covers the button: it is drawn on top, so the press lands on it.
  ui.AddImage("Cover", {0.5f, 0.5f}, {0, 0}, {100, 100});
  // The cover spans x 490 to 590, so the tap at 540 lands on it and is not passed on to the button
  // beneath. The tap at 700 is past the cover but inside the button, which ends at 740. It starts
  // on frame 3, after the first has been released.
  ui.Play(Tap(540, 960) + Tap(700, 960, 3), 6);
  EXPECT_EQ(1, clicks);  // only the tap beside the cover
}

TEST(Raycast, ListsTheElementsUnderAPointTopmostFirst) {
  UIWorld ui;
  Image* back = ui.AddImage("Back", {0.5f, 0.5f}, {0, 0}, {800, 800});
  Image* child = ui.AddImage("Child", {0.5f, 0.5f}, {0, 0}, {200, 200}, &back->GetGameObject());
  Image* front = ui.AddImage("Front", {0.5f, 0.5f}, {0, 0}, {400, 400});
  Image* passive = ui.AddImage("Passive", {0.5f, 0.5f}, {0, 0}, {400, 400});
  // This image and the faded one come after Front, so they would head the list if their flags did
  // not take them out of the hit test.
  passive->raycastTarget = false;
  Image* faded = ui.AddImage("Faded", {0.5f, 0.5f}, {0, 0}, {400, 400});
  faded->GetGameObject().AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
  // A second canvas, sorted above the first.
  engine::GameObject* overlayObject = ui.world.CreateObject("Overlay");
  overlayObject->AddComponent<engine::ui::Canvas>()->SetSortingOrder(1);
  Image* overlay = ui.AddImage("Toast", {0.5f, 0.5f}, {0, 0}, {300, 300}, overlayObject);

  std::vector<RaycastResult> results;
  ui.UI().RaycastAll({540, 960}, results);
  std::vector<engine::ui::Graphic*> order;
  for (const RaycastResult& r : results) order.push_back(r.graphic);
  // The higher canvas comes first, then the later sibling, and a child before the parent it is
  // drawn over.
  EXPECT_EQ((std::vector<engine::ui::Graphic*>{overlay, front, child, back}), order);

  // x = 890 is inside Back alone, which reaches 940, while Front ends at 740. The vector still
  // holds four results from the first query, so a size of 1 also shows that the call replaces its
  // contents.
  ui.UI().RaycastAll({540 + 350, 960}, results);
  ASSERT_EQ(1u, results.size());
  EXPECT_EQ(&back->GetGameObject(), results[0].gameObject);
}

class SliderRouting : public testing::Test {
 protected:
  SliderRouting() {
    // 800 units wide from x = 140 to 940, centred vertically.
    Image* track = ui.AddImage("Slider", {0.5f, 0.5f}, {0, 0}, {800, 60});
    slider = track->GetGameObject().AddComponent<engine::ui::Slider>();
    Image* fill = ui.AddImage("Fill", {0, 0}, {0, 0}, {0, 0}, &track->GetGameObject());
    auto* fillRect = fill->GetComponent<engine::ui::RectTransform>();
    // Both anchors start at x = 0, so the fill has the track's height and no width. The slider
    // moves anchorMax.x to its value: at 0.4 the fill would be 320 of the 800 units wide.
    fillRect->anchorMax = {0, 1};
    fillRect->sizeDelta = {0, 0};
    slider->fillRect = fillRect;
    slider->OnValueChanged.Add([this](float v) { changes.push_back(v); });
  }
  UIWorld ui;
  engine::ui::Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST_F(SliderRouting, PressAndDragSetTheValueClampedToTheTrack) {
  ui.Play(R"({"frame": 0, "type": "down", "x": 340, "y": 960}
{"frame": 1, "type": "move", "x": 740, "y": 1100}
{"frame": 2, "type": "move", "x": 1070, "y": 960}
{"frame": 3, "type": "up", "x": 1070, "y": 960}
)",
          5);
  // (340 - 140) / 800 = 0.25 and (740 - 140) / 800 = 0.75, although y = 1100 is already off the
  // track: a drag keeps its slider. 1070 gives 1.16, held to 1. The release repeats that position
  // and so adds no entry.
  EXPECT_EQ((std::vector<float>{0.25f, 0.75f, 1.0f}), changes);
  EXPECT_FLOAT_EQ(1.0f, slider->Value());
  EXPECT_FLOAT_EQ(1.0f, slider->fillRect->anchorMax.x);
}

TEST_F(SliderRouting, ValuesAreClampedAndOnlyChangesNotify) {
  slider->SetValue(-3.0f);  // already 0: no change
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(7.0f);
  // NaN fails every comparison and would slip through a plain clamp; the slider turns it into 0,
  // which differs from the current 1 and so notifies.
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ((std::vector<float>{0.5f, 1.0f, 0.0f}), changes);
  slider->SetValueWithoutNotify(0.4f);
  EXPECT_FLOAT_EQ(0.4f, slider->Value());
  EXPECT_FLOAT_EQ(0.4f, slider->fillRect->anchorMax.x);
  // The silent setter moved the value and the fill, but the list keeps its three entries.
  EXPECT_EQ(3u, changes.size());
}

TEST_F(SliderRouting, ANonInteractableSliderIgnoresThePointer) {
  slider->SetInteractable(false);
  // On an interactable slider this tap would set 0.25.
  ui.Play(Tap(340, 960), 3);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
