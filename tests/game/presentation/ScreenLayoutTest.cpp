// The authored game screen on portrait phones of three shapes (the 1080x1920 reference, 9:19.5
// and 3:4): every element on screen, the between-level buttons large and in the bottom third,
// the only in-play button in the top bar, and a finger dragging anywhere below the top bar never
// over a UI element.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameStateHandler.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "tests/game/presentation/GameScreen.h"

using game_testing::GameScreen;
using game_testing::kSettings;
using game_testing::kUI;
using TolvekCore::Utility::GameState;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The name becomes the suffix of the test's name, and GoogleTest accepts only letters, digits and
// underscores there, with no two alike.
struct Phone {
  const char* name;
  engine::Vector2Int size;
};
// The reference, a tall 9:19.5 phone and a 3:4 tablet.
const Phone kPhones[] = {
    {"Reference", {1080, 1920}}, {"Tall", {1080, 2340}}, {"Wide", {1536, 2048}}};

class PortraitScreen : public testing::TestWithParam<Phone> {
 protected:
  // The body runs after world and screen have been built, so the phone's size arrives once the
  // screen already exists. Positions hold only after a layout that follows this call.
  PortraitScreen() { world.GetInput().SetScreenSize(GetParam().size); }

  float Width() const { return static_cast<float>(GetParam().size.x); }
  float Height() const { return static_cast<float>(GetParam().size.y); }
  // Screen pixels per canvas unit: the canvases scale by width.
  float Scale() const { return Width() / 1080.0f; }

  // Input goes in before the world runs, so the components see these events in the same frame.
  // With no events the frame just passes time and keeps the pointer as it was.
  void Frame(std::vector<engine::InputEvent> events = {}) {
    world.GetInput().BeginFrame(events);
    world.RunFrame(kFrame);
  }
  bool OverUI(engine::Vector2 point) {
    return engine::ui::UISystem::GetOrAdd(world).IsPointOverUI(point);
  }

  // Every element now laid out, by its object's name, that leaves the screen.
  std::vector<std::string> OffScreen(const std::string& canvasPath) {
    // Lays out first, because a panel switched on since the last frame would otherwise be measured
    // with old rectangles.
    engine::ui::UISystem::GetOrAdd(world).UpdateLayout();
    std::vector<engine::ui::RectTransform*> rects;
    screen.Object(canvasPath).GetComponentsInChildren(rects);
    std::vector<std::string> outside;
    for (engine::ui::RectTransform* rect : rects) {
      const engine::ui::Rect r = rect->ScreenRect();
      // Half a pixel of slack absorbs rounding when the canvas is scaled: on the wide phone one
      // unit is 1536 / 1080 = 1.42 pixels.
      if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > Width() + 0.5f ||
          r.y + r.height > Height() + 0.5f) {
        outside.push_back(rect->GetGameObject().Name());
      }
    }
    return outside;
  }

  // The screen holds on to the world, so the world is declared first: it is built before the
  // screen and destroyed after it.
  engine::World world;
  GameScreen screen{world};
};

TEST_P(PortraitScreen, EveryScreenLiesWithinThePhone) {
  // kUI and kSettings end in the separator that lets a child's path be appended. Dropping the last
  // character leaves the path of the root object itself.
  const std::string ui = std::string(kUI).substr(0, std::string(kUI).size() - 1);
  const std::string settings = std::string(kSettings).substr(0, std::string(kSettings).size() - 1);
  Frame();
  EXPECT_EQ(OffScreen(ui), std::vector<std::string>{}) << "before the first tap";
  for (const char* panel : {"WinPanel", "GameOverPanel"}) {
    // Each panel is shown alone and hidden again, so an element reported outside belongs to the
    // panel named in the message.
    screen.Object(kUI + std::string(panel)).SetActive(true);
    EXPECT_EQ(OffScreen(ui), std::vector<std::string>{}) << panel;
    screen.Object(kUI + std::string(panel)).SetActive(false);
  }
  screen.Get<engine::ui::Button>(kUI + std::string("InGameUI/TopBar/SettingsButton"))
      .OnClick.Invoke();
  ASSERT_TRUE(screen.Object(kSettings + std::string("Panel")).ActiveSelf());
  EXPECT_EQ(OffScreen(settings), std::vector<std::string>{});
}

TEST_P(PortraitScreen, BetweenLevelButtonsAreLargeAndWithinReachOfTheThumb) {
  // Both panels are switched on together just to be measured. That they overlap does not matter,
  // since the test reads rectangles and sends no touches.
  screen.Object(kUI + std::string("WinPanel")).SetActive(true);
  screen.Object(kUI + std::string("GameOverPanel")).SetActive(true);
  for (const char* button :
       {"WinPanel/NextButton", "GameOverPanel/RestartButton", "UpgradeButtons/ButtonRow"}) {
    const engine::ui::Rect r = screen.ScreenRect(kUI + std::string(button));
    // Sizes are given in canvas units and scaled to pixels: 140 units are 140 pixels on the
    // reference and about 199 on the wide phone. Since y grows downwards, the bottom third starts
    // at 1280 of 1920.
    EXPECT_GE(r.height, 140.0f * Scale()) << button;
    EXPECT_GE(r.y, Height() * 2.0f / 3.0f) << button << " starts in the bottom third";
    EXPECT_LE(r.y + r.height, Height()) << button;
  }
  const engine::ui::Rect bar = screen.ScreenRect(kUI + std::string("InGameUI/TopBar"));
  const engine::ui::Rect settings =
      screen.ScreenRect(kUI + std::string("InGameUI/TopBar/SettingsButton"));
  EXPECT_GE(settings.height, 140.0f * Scale());
  // Two opposite corners are enough to prove that an upright rectangle lies inside another.
  EXPECT_TRUE(bar.Contains({settings.x, settings.y}) &&
              bar.Contains({settings.x + settings.width, settings.y + settings.height}));
}

TEST_P(PortraitScreen, TheFirstTapStartsPlayAndThenOnlyTheSettingsButtonTakesTouches) {
  Frame();
  ASSERT_EQ(TolvekCore::Utility::GameStateHandler::Instance()->CurrentState(), GameState::Init);
  EXPECT_TRUE(screen.Object(kUI + std::string("UpgradeButtons")).ActiveSelf());
  // Where the simulator taps: a third of the way up from the bottom, mid-screen.
  const engine::Vector2 tap{Width() * 0.5f, Height() - 420.0f * Scale()};
  EXPECT_FALSE(OverUI(tap));
  // Press and release go in separate frames, so the game sees the finger held for one frame before
  // it lifts.
  Frame({{0, engine::InputEventType::Down, tap.x, tap.y}});
  Frame({{0, engine::InputEventType::Up, tap.x, tap.y}});
  ASSERT_EQ(TolvekCore::Utility::GameStateHandler::Instance()->CurrentState(), GameState::InGame);
  EXPECT_FALSE(screen.Object(kUI + std::string("UpgradeButtons")).ActiveSelf());

  engine::GameObject& settings = screen.Object(kUI + std::string("InGameUI/TopBar/SettingsButton"));
  std::vector<engine::ui::RaycastResult> hits;
  int settingsHits = 0;
  // A grid of points 20 pixels apart covers the screen, 54 by 96 on the reference. An element
  // narrower than the spacing could slip between the points, but the settings button, at least 140
  // units high, cannot.
  for (float y = 5.0f; y < Height(); y += 20.0f) {
    for (float x = 5.0f; x < Width(); x += 20.0f) {
      engine::ui::UISystem::GetOrAdd(world).RaycastAll({x, y}, hits);
      for (const engine::ui::RaycastResult& hit : hits) {
        // Compares objects, not names, so even a child of the button, such as one of its bars,
        // fails here if it takes touches itself.
        EXPECT_EQ(hit.gameObject, &settings) << hit.gameObject->Name() << " at " << x << ", " << y;
        ++settingsHits;
      }
    }
  }
  // Without this the loop would also pass when nothing at all was hit, the settings button
  // included.
  EXPECT_GT(settingsHits, 0);
}

TEST_P(PortraitScreen, ADragAcrossThePlayScreenIsNeverOverAnElement) {
  Frame();
  // Enters play directly instead of by a tap, so no earlier touch mixes with the drag that is
  // counted below.
  GameScreen::ChangeState(GameState::InGame);
  // The bar's height serves as its lower edge, which holds as long as the bar starts at the top of
  // the screen.
  const float top = screen.ScreenRect(kUI + std::string("InGameUI/TopBar")).height;
  // Corner to corner below the top bar, then back across, one frame a step.
  const engine::Vector2 path[] = {{2.0f, Height() - 2.0f},
                                  {Width() - 2.0f, top + 2.0f},
                                  {2.0f, top + 2.0f},
                                  {Width() - 2.0f, Height() - 2.0f}};
  // What steering hears: the input manager's touches.
  auto& input = *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::InputManager>();
  int starts = 0;
  int performing = 0;
  int ends = 0;
  input.OnStartTouch.Add([&](const auto&) { ++starts; });
  input.OnPerformingTouch.Add([&](const auto&) { ++performing; });
  input.OnEndTouch.Add([&](const auto&) { ++ends; });
  Frame({{0, engine::InputEventType::Down, path[0].x, path[0].y}});
  int steps = 0;
  for (int leg = 0; leg + 1 < 4; ++leg) {
    for (int i = 1; i <= 60; ++i) {
      // t runs from 1/60 to 1, so each leg ends exactly on its corner and the next leg does not
      // send that corner again.
      const float t = static_cast<float>(i) / 60.0f;
      const engine::Vector2 p = path[leg] + (path[leg + 1] - path[leg]) * t;
      Frame({{0, engine::InputEventType::Move, p.x, p.y}});
      ASSERT_TRUE(world.GetInput().PointerHeld());
      // Asks about the position the input reports, which is what the game acts on, not the point
      // that was sent.
      EXPECT_FALSE(OverUI(world.GetInput().PointerPosition())) << p.x << ", " << p.y;
      ++steps;
    }
  }
  Frame({{0, engine::InputEventType::Up, path[3].x, path[3].y}});
  // Three legs of 60 steps make 180. The count of performing touches may be higher, which leaves
  // room for a report from the press frame.
  EXPECT_EQ(steps, 180);
  EXPECT_EQ(starts, 1);
  EXPECT_GE(performing, steps) << "every frame of the drag steers";
  EXPECT_EQ(ends, 1) << "the drag ends only where the finger lifts";
}

// Fires OnClick directly instead of sending touches, so closing the window works here even while
// DisableInput is set. The state must be InGame beforehand, since closing has to bring back that
// state and not just any unpaused one.
TEST(SettingsScreen, OpeningItPausesAndStopsTouchesAndClosingItGivesBothBack) {
  engine::World world;
  GameScreen screen(world);
  world.GetInput().BeginFrame({});
  world.RunFrame(kFrame);
  GameScreen::ChangeState(GameState::InGame);
  auto& input = *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::InputManager>();
  auto* state = TolvekCore::Utility::GameStateHandler::Instance();
  screen.Get<engine::ui::Button>(kUI + std::string("InGameUI/TopBar/SettingsButton"))
      .OnClick.Invoke();
  EXPECT_EQ(state->CurrentState(), GameState::Paused);
  EXPECT_TRUE(input.DisableInput);
  EXPECT_TRUE(screen.Object(kSettings + std::string("Panel")).ActiveSelf());
  screen.Get<engine::ui::Button>(kSettings + std::string("Panel/Window/CloseButton"))
      .OnClick.Invoke();
  EXPECT_EQ(state->CurrentState(), GameState::InGame);
  EXPECT_FALSE(input.DisableInput);
  EXPECT_FALSE(screen.Object(kSettings + std::string("Panel")).ActiveSelf());
}

TEST(LoadingScreen, ItsLabelSitsMidScreenAndCountsItsDots) {
  engine::World world;
  engine::AssetLibrary assets{SWERVESHOT_ASSETS_DIR};
  // The types are registered before the scene is loaded, because the scene file names components
  // that have to be known by then.
  TolvekGame::RegisterGameTypes();
  TolvekGame::RegisterSceneFiles(world, assets);
  ASSERT_TRUE(world.LoadSceneNow(TolvekGame::kLoadingSceneName));
  engine::Transform* label = nullptr;
  for (engine::Transform* root : world.Roots()) {
    if (root->GetGameObject().Name() == "LoadingScreen") {
      label = root->Find("LoadingCanvas/Backdrop/LoadingText");
    }
  }
  ASSERT_NE(label, nullptr);
  std::vector<std::string> shown;
  // Two seconds of frames, recording the text only when it changes. The five entries compared
  // below are a full round of the dots and the return to none, however many frames each text stays
  // up.
  for (int frame = 0; frame < 120; ++frame) {
    world.GetInput().BeginFrame({});
    world.RunFrame(kFrame);
    const std::string& text = label->GetGameObject().GetComponent<engine::ui::Text>()->text;
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  ASSERT_GE(shown.size(), 5u);
  shown.resize(5);
  EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...",
                                             "Loading"}));
  engine::ui::UISystem::GetOrAdd(world).UpdateLayout();
  const engine::ui::Rect r =
      label->GetGameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
  // The middle of a 1080x1920 screen. This test sets no size, so the numbers rest on the one the
  // world starts with.
  EXPECT_FLOAT_EQ(r.Center().x, 540.0f);
  EXPECT_FLOAT_EQ(r.Center().y, 960.0f);
}

std::string PhoneName(const testing::TestParamInfo<Phone>& phone) {
  return phone.param.name;
}
// Runs the four parameterised tests once per phone, twelve in all. A new entry in kPhones is
// enough to cover another shape.
INSTANTIATE_TEST_SUITE_P(Phones, PortraitScreen, testing::ValuesIn(kPhones), PhoneName);

}  // namespace
