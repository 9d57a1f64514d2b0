#pragma once
// A world with the state handler, the input manager and one of the test levels (a road with the
// player template), run frame by frame at 60 frames a second with frame-stamped input.
#include <gtest/gtest.h>

#include <fstream>

#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/Singleton.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/input/InputManager.h"
#include "game/input/PlayerManager.h"
#include "game/wiring/GameTypes.h"
#include "tests/support/TempFolder.h"

namespace input_testing {

constexpr float kFrame = 1.0f / 60.0f;

using testing_support::ReadText;

class PlayerScene : public ::testing::Test {
 protected:
  using GameState = TolvekCore::Utility::GameState;

  // Builds the scene around the test level `file` on a screen `width` pixels wide.
  void Load(const std::string& file, int width = 1080) {
    TolvekGame::RegisterGameTypes();
    TolvekCore::Helpers::TolvekObjectHelper::ClearAll();
    ReactiveSystem::ReactiveMessageHelper::EndLevelSubscriptions();
    TolvekCore::Helpers::Singleton::Remove<TolvekCore::Managers::InputManager>();
    world.GetInput().SetScreenSize({width, width * 16 / 9});
    {
      engine::World::ConstructionScope scope(world);
      state = world.CreateObject("GameStateHandler")
                  ->AddComponent<TolvekCore::Utility::GameStateHandler>();
      input =
          world.CreateObject("InputManager")->AddComponent<TolvekCore::Managers::InputManager>();
    }
    input->Construct();
    state->ChangeGameState(GameState::Init);
    const std::string path = std::string(SWERVESHOT_INPUT_LEVELS_DIR) + "/" + file;
    level = engine::Instantiate(*library.ParseTemplate(path, ReadText(path)), world);
    ASSERT_NE(level, nullptr);
    player = TolvekGame::Player::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    Frame();  // start hooks
  }

  // One frame with these input events.
  void Frame(std::vector<engine::InputEvent> events = {}) {
    world.GetInput().BeginFrame(events);
    world.RunFrame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  static engine::InputEvent Down(float x, float y = 1500.0f, int finger = 0) {
    return {0, engine::InputEventType::Down, x, y, finger};
  }
  static engine::InputEvent Move(float x, float y = 1500.0f, int finger = 0) {
    return {0, engine::InputEventType::Move, x, y, finger};
  }
  static engine::InputEvent Up(float x, float y = 1500.0f, int finger = 0) {
    return {0, engine::InputEventType::Up, x, y, finger};
  }

  // A panel over the whole screen, as a menu would be.
  void AddFullScreenUI() {
    engine::World::ConstructionScope scope(world);
    engine::GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* panel = world.CreateObject("Panel", &canvas->GetTransform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    panel->AddComponent<engine::ui::Image>();
  }

  engine::Transform& Find(const std::string& path) { return *level->GetTransform().Find(path); }
  engine::Transform& ModelHolder() { return Find("Player/ModelHolder"); }
  engine::Transform& PlayerRoot() { return Find("Player"); }

  // Taps outside the UI in Init: the level starts (InGame) in this frame.
  void StartRun() {
    Frame({Down(540.0f)});
    Frame({Up(540.0f)});
  }

  engine::AssetLibrary library{SWERVESHOT_ASSETS_DIR};
  engine::World world;
  TolvekCore::Utility::GameStateHandler* state = nullptr;
  TolvekCore::Managers::InputManager* input = nullptr;
  engine::GameObject* level = nullptr;
  TolvekGame::Player::PlayerManager* player = nullptr;
};

}  // namespace input_testing
