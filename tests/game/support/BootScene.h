#pragma once
// A game scene built in code for tests: the state handler, then the manager constructor with the
// given container, booted at once in a fresh data folder.
#include <memory>

#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "game/core/GameStateHandler.h"
#include "game/core/ManagerConstructor.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/TolvekObjectHelper.h"
#include "tests/game/support/TempFolder.h"

namespace game_testing {

constexpr float kFrame = 1.0f / 60.0f;

class BootScene {
 public:
  explicit BootScene(std::shared_ptr<TolvekCore::Managers::ManagerContainer> container)
      : _container(std::move(container)) {
    engine::DataFolder::SetPath(_data.Path());
  }

  // Builds the scene; `addSceneManagers` may add managers to the constructor's at-scene lists.
  // The constructor boots when its object is activated, outside any construction scope, so that an
  // error of the boot reaches the test.
  template <typename AddSceneManagers>
  TolvekCore::Managers::ManagerConstructor& Boot(AddSceneManagers addSceneManagers) {
    engine::GameObject* object = world.CreateObject("ManagerConstructor");
    object->SetActive(false);
    auto* constructor = object->AddComponent<TolvekCore::Managers::ManagerConstructor>();
    constructor->managerContainer =
        engine::AssetRef<TolvekCore::Managers::ManagerContainer>(_container);
    {
      engine::World::ConstructionScope scope(world);
      world.CreateObject("GameStateHandler")->AddComponent<TolvekCore::Utility::GameStateHandler>();
      addSceneManagers(*constructor);
    }
    object->SetActive(true);
    return *constructor;
  }
  TolvekCore::Managers::ManagerConstructor& Boot() {
    return Boot([](TolvekCore::Managers::ManagerConstructor&) {});
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      world.GetInput().BeginFrame({});
      world.RunFrame(kFrame);
    }
  }

  const TempFolder& Data() const { return _data; }
  // The container the boot will run; a test may change its lists before booting.
  TolvekCore::Managers::ManagerContainer& Container() { return *_container; }

  // Declared first: destroyed last, after the world has let go of every object.
  TempFolder _data;
  engine::World world;

 private:
  std::shared_ptr<TolvekCore::Managers::ManagerContainer> _container;
};

}  // namespace game_testing
