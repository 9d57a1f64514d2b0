// The player template drawn off screen: the runner's warm suit stands out in the middle of the
// picture, and the picture is kept as runner_figure.png in the test's build folder.
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/wiring/GameTypes.h"
#include "tests/engine/render/GlFixture.h"

namespace {

class PlayerFigure : public engine::testing::GlFixture {};

TEST_F(PlayerFigure, TheRunnerIsDrawnInItsWarmSuit) {
  TolvekGame::RegisterGameTypes();
  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::GameObject* player =
      engine::Instantiate(*library.LoadTemplate("templates/player/Player.json"), *world);
  ASSERT_NE(player, nullptr);
  auto* camera = world->CreateObject("Camera")->AddComponent<engine::Camera>();
  camera->GetTransform().SetPosition({0.0f, 2.2f, -3.2f});
  camera->GetTransform().LookAt({0.0f, 1.0f, 0.0f});
  Frame();  // the costume is made before the first tick
  const engine::Image& image = Frame();
  image.WritePng("runner_figure.png");
  const engine::Color suit = *engine::Color::FromHex("#ff7a1f");
  int warm = 0;
  for (int y = 0; y < kScreen.y; ++y) {
    for (int x = 0; x < kScreen.x; ++x) {
      const engine::Color c = image.PixelAt(x, y);
      warm += c.r > 0.6f && c.g < 0.6f && c.b < 0.35f;
    }
  }
  // Lit and shaded, the suit covers a good part of a figure seen from close behind.
  EXPECT_GT(warm, kScreen.x * kScreen.y / 50);
  EXPECT_TRUE(engine::testing::Near(suit, image.PixelAt(kScreen.x / 2, kScreen.y / 2), 0.35f));
}

}  // namespace
