// Pictures of the authored game screen drawn off screen: before the first tap (the shop), in
// play, won, failed and with the settings open. Each element is probed where the layout puts it: a
// solid element's colour just inside its corner (at the centre of a bare icon), a label's glyphs
// inside its box. The pictures are written beside the test (screen_*.png) and kept in docs/images/.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/EglOffscreenPlatform.h"
#include "engine/platform/HostLoop.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"
#include "game/flow/ScoreManager.h"
#include "game/flow/SettingsManager.h"
#include "tests/game/presentation/GameScreen.h"

using engine::Color;
using game_testing::GameScreen;
using game_testing::kSettings;
using game_testing::kUI;
using TolvekCore::Helpers::Singleton;

namespace {

// Half the reference: canvas units halve on screen.
constexpr engine::Vector2Int kScreen{540, 960};

// Compares red, green and blue separately and ignores alpha. The default tolerance of 0.04 is
// about 10 steps out of 255.
bool Near(Color a, Color b, float tolerance = 0.04f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
         std::fabs(a.b - b.b) < tolerance;
}

// Ordinary alpha blending onto an opaque colour: black at alpha 0.6 over white gives 0.4 in each
// channel. The result is always opaque, like a pixel of the finished picture.
Color Over(Color top, Color below) {
  return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
          top.b * top.a + below.b * (1 - top.a), 1.0f};
}

// Picks how Misses tests an element: by its own fill, by counting glyph pixels, or by its fill
// seen through a translucent backdrop.
enum class Look { Solid, Label, UnderBackdrop };
struct Probe {
  std::string path;
  Look look;
};

// Pixels are stored row by row, four bytes each, so a 64x64 texture is read at (32 * 64 + 32) * 4
// = 8320. For even sizes this is the texel just right of and below the middle.
Color CentreTexel(const engine::Texture& texture) {
  const size_t at = (static_cast<size_t>(texture.Height() / 2) * texture.Width() +
                     static_cast<size_t>(texture.Width() / 2)) *
                    4;
  const auto& rgba = texture.Pixels();
  return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

class ScreenPictures : public testing::Test {
 protected:
  // Built from the bottom up: the renderer draws through the platform, the render system joins the
  // world, and the loop ties world and platform together. A failed ASSERT leaves early and the
  // test body is then skipped, but TearDown still runs, which is fine with pointers that are still
  // empty.
  void SetUp() override {
    std::string error;
    platform = engine::EglOffscreenPlatform::Create(kScreen, &error);
    ASSERT_TRUE(platform) << error;
    auto renderer = engine::GlRenderer::Create(*platform, &error);
    ASSERT_TRUE(renderer) << error;
    world = std::make_unique<engine::World>();
    world->GetInput().SetScreenSize(kScreen);
    world->AddSystem(std::make_unique<engine::RenderSystem>(*world, std::move(renderer)));
    loop = std::make_unique<engine::HostLoop>(*world, *platform);
    screen = std::make_unique<GameScreen>(*world);
    // One frame goes by before a test touches the screen, so the components have started and laid
    // themselves out.
    loop->RunOneFrame();
  }
  // Takes things down in the reverse order of building. The world owns the renderer, whose GL
  // objects need the platform's context, so the platform goes last.
  void TearDown() override {
    screen.reset();
    loop.reset();
    world.reset();
    platform.reset();
  }

  engine::Image Picture(const std::string& file) {
    engine::RenderSystem* render = engine::RenderSystem::Find(*world);
    // The request has to come before the frame, since that frame is the one captured. Changes a
    // test makes before calling Picture therefore show in it.
    render->RequestCapture();
    loop->RunOneFrame();
    engine::Image image = render->CapturedImage();
    // A failed write fails the test but does not end it, so the image in memory is still probed.
    EXPECT_TRUE(image.WritePng(file));
    return image;
  }

  // Every probe that does not find its element where the layout puts it, with what it saw.
  std::vector<std::string> Misses(const engine::Image& image, const std::vector<Probe>& probes,
                                  Color backdrop = Color::Clear()) {
    std::vector<std::string> misses;
    for (const Probe& probe : probes) {
      // Layout rectangles and picture pixels share one coordinate system because the input's
      // screen size and the platform's surface are both kScreen.
      const engine::ui::Rect r = screen->ScreenRect(probe.path);
      if (probe.look == Look::Label) {
        // Walks the label's whole box and counts pixels close to the text colour. This proves
        // something only while the background differs from that colour by 0.15 or more in at least
        // one channel; otherwise the background itself would count as glyphs.
        const auto& label = screen->Get<engine::ui::Text>(probe.path);
        int lit = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
          for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            // Small glyphs are all edge: their pixels come near the colour, rarely onto it.
            if (Near(label.color, image.PixelAt(x, y), 0.15f)) ++lit;
          }
        }
        // Forty pixels are far fewer than a readable word covers, yet more than a few stray edge
        // pixels would give.
        if (lit < 40) misses.push_back(probe.path + ": " + std::to_string(lit) + " glyph pixels");
        continue;
      }
      const auto& shown = screen->Get<engine::ui::Image>(probe.path);
      Color expected = shown.color;
      // Just inside the corner, clear of what lies on the element; an element with nothing on
      // it (an icon, perhaps round) at its centre, tinted by its sprite's centre there.
      const bool bare = screen->Object(probe.path).GetTransform().Children().empty();
      // An element with children is compared with its plain colour, without its sprite, so the
      // sprite has to be white near the corner.
      if (bare && shown.sprite) expected = expected * CentreTexel(*shown.sprite);
      // The element's own colour is blended under the backdrop. With the default clear backdrop
      // this would change nothing, so such a probe needs the backdrop passed in.
      if (probe.look == Look::UnderBackdrop) expected = Over(backdrop, expected);
      // Three pixels in from the corner are six canvas units at this half-size screen. Children
      // have to keep off that spot.
      const engine::Vector2 at = bare ? r.Center() : engine::Vector2{r.x + 3.0f, r.y + 3.0f};
      const Color seen = image.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
      if (!Near(expected, seen)) {
        misses.push_back(probe.path + ": saw " + std::to_string(seen.r) + " " +
                         std::to_string(seen.g) + " " + std::to_string(seen.b));
      }
    }
    return misses;
  }

  std::unique_ptr<engine::EglOffscreenPlatform> platform;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::HostLoop> loop;
  std::unique_ptr<GameScreen> screen;
};

std::string UI(const char* path) {
  return kUI + std::string(path);
}

TEST_F(ScreenPictures, BeforeTheFirstTap) {
  // The balance is set before the picture, so the frame that is captured already shows which
  // upgrades can be paid for.
  Singleton::Get<TolvekCore::Managers::ScoreManager>()->SetScore(120.0f);  // two buttons affordable
  const engine::Image image = Picture("screen_shop.png");
  const std::string buttons = UI("UpgradeButtons/ButtonRow/UpgradeButtonGroup/");
  // Comparing with an empty list makes GoogleTest print each miss with the colour it saw, which a
  // plain count would hide.
  EXPECT_EQ(
      Misses(image, {{UI("UpgradeButtons/StartHint"), Look::Label},
                     {buttons + "FireRateButton/CostPanel", Look::Solid},
                     {buttons + "BulletRangeButton/Icon", Look::Solid},
                     {UI("InGameUI/ExpBarPlace/ExpBar/SliderRoot/BottomLevel"), Look::Solid}}),
      std::vector<std::string>{});
}

TEST_F(ScreenPictures, InPlay) {
  GameScreen::ChangeState(TolvekCore::Utility::GameState::InGame);
  Singleton::Get<TolvekCore::Managers::ScoreManager>()->SetScore(57.9f);
  const engine::Image image = Picture("screen_ingame.png");
  // The fraction is cut off, not rounded: 57.9 shows as 57, not 58.
  EXPECT_EQ(screen->Get<engine::ui::Text>(UI("InGameUI/TopBar/MoneyPanel/MoneyText")).text, "57");
  EXPECT_EQ(Misses(image, {{UI("InGameUI/TopBar/SettingsButton"), Look::Solid},
                           {UI("InGameUI/TopBar/SettingsButton/Bar0"), Look::Solid},
                           {UI("InGameUI/TopBar/LevelText"), Look::Label},
                           {UI("InGameUI/TopBar/MoneyPanel/CoinIcon"), Look::Solid},
                           {UI("InGameUI/TopBar/MoneyPanel/MoneyText"), Look::Label},
                           {UI("InGameUI/ExpBarPlace/ExpBar/SliderRoot/TopLevel"), Look::Solid}}),
            std::vector<std::string>{});
}

TEST_F(ScreenPictures, Won) {
  GameScreen::ChangeState(TolvekCore::Utility::GameState::InGame);
  Singleton::Get<TolvekCore::Managers::ScoreManager>()->SetLevelScore(120.0f);
  // Fires the end-of-win event directly, so the panel opens without a level being played. The
  // level score is set first, so the panel has an amount to show.
  Singleton::Get<TolvekCore::Managers::GameManager>()->OnLevelWinEnded.Invoke();
  const engine::Image image = Picture("screen_win.png");
  EXPECT_EQ(Misses(image, {{UI("WinPanel/Title"), Look::Label},
                           {UI("WinPanel/EarnedPanel"), Look::Solid},
                           {UI("WinPanel/EarnedPanel/CoinIcon"), Look::Solid},
                           {UI("WinPanel/EarnedPanel/LevelScoreText"), Look::Label},
                           {UI("WinPanel/NextButton"), Look::Solid},
                           {UI("WinPanel/NextButton/Label"), Look::Label}}),
            std::vector<std::string>{});
}

TEST_F(ScreenPictures, Failed) {
  GameScreen::ChangeState(TolvekCore::Utility::GameState::InGame);
  Singleton::Get<TolvekCore::Managers::GameManager>()->OnLevelFailEnded.Invoke();
  const engine::Image image = Picture("screen_fail.png");
  // Read from the panel itself, so the expected blend follows along if the backdrop's colour or
  // opacity is changed.
  const Color backdrop = screen->Get<engine::ui::Image>(UI("GameOverPanel")).color;
  EXPECT_EQ(Misses(image,
                   {{UI("GameOverPanel/Title"), Look::Label},
                    {UI("GameOverPanel/RestartButton"), Look::Solid},
                    {UI("GameOverPanel/RestartButton/Label"), Look::Label},
                    // The play screen stays behind the fail screen.
                    {UI("InGameUI/TopBar/SettingsButton"), Look::UnderBackdrop}},
                   backdrop),
            std::vector<std::string>{});
}

TEST_F(ScreenPictures, SettingsOpen) {
  screen->Get<engine::ui::Button>(UI("InGameUI/TopBar/SettingsButton")).OnClick.Invoke();
  const engine::Image image = Picture("screen_settings.png");
  const std::string window = kSettings + std::string("Panel/Window/");
  // The manager sits on the settings root, so the trailing separator is dropped to get the root's
  // own path.
  const auto& settings = screen->Get<TolvekCore::Managers::SettingsManager>(
      std::string(kSettings).substr(0, std::string(kSettings).size() - 1));
  // Each switch shows its state: all three open on a first run.
  for (const char* row : {"SoundRow", "MusicRow", "HapticRow"}) {
    // Compares with the manager's own open colour, so a restyled switch does not break the test.
    // The label's wording is checked on its own, since the colour could be right while the text is
    // not.
    EXPECT_EQ(screen->Get<engine::ui::Image>(window + row + "/Switch").color, settings.openImg)
        << row;
    EXPECT_EQ(screen->Get<engine::ui::Text>(window + row + "/Switch/Label").text, "OPEN") << row;
  }
  EXPECT_EQ(Misses(image, {{kSettings + std::string("Panel/Window"), Look::Solid},
                           {window + "Title", Look::Label},
                           {window + "ExitButton", Look::Solid},
                           {window + "SoundRow/Name", Look::Label},
                           {window + "SoundRow/Switch", Look::Solid},
                           {window + "MusicRow/Switch/Label", Look::Label},
                           {window + "HapticRow/Switch", Look::Solid},
                           {window + "CloseButton", Look::Solid},
                           {window + "CloseButton/Label", Look::Label}}),
            std::vector<std::string>{});
}

}  // namespace
