#pragma once
// The start-up path: the logo screen, the loading scene's loader, the global loading flag that
// input code consults, and the object that carries the end of the loading state into the game
// scene.
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace TolvekCore::LoadingScreenSystems {

class LoadingStateHandler {
 public:
  static bool InLoadingScreen();
  static void SetInLoadingScreen(bool inLoadingScreen);
  static engine::Event<bool>& OnLoadingStatusChanged();
  // Sets the flag, then raises the event.
  static void ChangeLoadingStatus(bool isLoading);
};

// Waits on the logo, then loads the scene that follows in the build order.
class LogoScreen : public engine::Component {
 public:
  float delayTime = 2.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("delayTime", delayTime);
  }

  void Start() override;

 private:
  engine::Routine WaitAndLoadNext();
};

class SceneLoader : public engine::Component {
 public:
  std::string targetSceneName = "GameScene";
  float delayTime = 5.0f;
  bool canDelay = false;
  engine::Handle<engine::GameObject> canvasGO;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("targetSceneName", targetSceneName);
    v("delayTime", delayTime);
    v("canDelay", canDelay);
    v("canvasGO", canvasGO);
  }

  void Start() override;
  void OnDestroy() override;
  void LoadScene();

 private:
  engine::Routine WaitAndLoad();
};

// One instance survives scene loads; later ones remove themselves.
class BetweenScenesValueSetter : public engine::Component {
 public:
  static BetweenScenesValueSetter* Instance();

  void SetLoadingScreenValueLate(float duration, bool loadingStatus);

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine SetLate(float duration);

  engine::RoutineHandle _delay;
  bool _pendingValue = false;
};

}  // namespace TolvekCore::LoadingScreenSystems
