/*
 * Gives a screen test a loaded game scene and short ways to reach its objects, components, layout
 * and game state. The constructor redirects the data folder, registers types and scenes, and loads
 * the scene, in that order; the destructor puts the old data folder back. A failed load or lookup
 * throws, so a test stops with a message instead of using a null pointer.
 */
#pragma once
// The authored game scene loaded from assets/ into a test's world, with a fresh data folder, and
// the screen's objects found by path ("ManagerConstructor/UIManager/WinPanel").
#include <stdexcept>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameStateHandler.h"
#include "game/flow/StartupScenes.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/support/TempFolder.h"

namespace game_testing {

// Both prefixes end in a slash, so an object's name can be added directly.
inline constexpr const char* kUI = "ManagerConstructor/UIManager/";
inline constexpr const char* kSettings = "ManagerConstructor/SettingsManager/";

class GameScreen {
 public:
  // Keeps a reference to the world, which must outlive this object. The old data path is read
  // before it is replaced, or there would be nothing to restore.
  explicit GameScreen(engine::World& world) : _world(world) {
    _previousData = engine::DataFolder::Path();
    engine::DataFolder::SetPath(_data.Path());
    TolvekGame::RegisterGameTypes();
    TolvekGame::RegisterSceneFiles(world, _assets);
    if (!world.LoadSceneNow(TolvekGame::kGameSceneName)) {
      throw std::runtime_error("the game scene did not load");
    }
  }
  // The body runs before the members are destroyed, so the path is put back while the temporary
  // folder still exists.
  ~GameScreen() { engine::DataFolder::SetPath(_previousData); }
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  engine::GameObject& Object(const std::string& path) const {
    // The first slash splits off the root's name: "ManagerConstructor/UIManager/WinPanel" looks
    // for "UIManager/WinPanel" below "ManagerConstructor". If several roots share the name, the
    // search goes on to the next when one lacks the rest of the path.
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (engine::Transform* root : _world.Roots()) {
      if (root->GetGameObject().Name() != rootName) continue;
      if (slash == std::string::npos) return root->GetGameObject();
      if (engine::Transform* found = root->Find(path.substr(slash + 1))) {
        return found->GetGameObject();
      }
    }
    throw std::runtime_error("no object " + path);
  }
  template <typename T>
  T& Get(const std::string& path) const {
    T* component = Object(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + path);
    return *component;
  }
  // In screen pixels, as the last layout left it.
  engine::ui::Rect ScreenRect(const std::string& path) const {
    // The layout runs first, so changes made since the last frame are in the result.
    engine::ui::UISystem::GetOrAdd(_world).UpdateLayout();
    return Get<engine::ui::RectTransform>(path).ScreenRect();
  }

  static void ChangeState(TolvekCore::Utility::GameState state) {
    TolvekCore::Utility::GameStateHandler::Instance()->ChangeGameState(state);
  }

 private:
  engine::World& _world;
  testing_support::TempFolder _data;
  std::string _previousData;
  // Members are initialized before the constructor's body, so the library is ready when the scene
  // files are registered with it.
  engine::AssetLibrary _assets{SWERVESHOT_ASSETS_DIR};
};

}  // namespace game_testing
