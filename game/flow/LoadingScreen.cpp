/*
 * Carries the game from the logo through the loading scene into the target scene. SceneLoader
 * raises the loading flag and loads its target after a wait; when it is destroyed, it asks the
 * surviving BetweenScenesValueSetter to lower the flag shortly afterwards. The delay has to run on
 * that object because a routine of the loader would not outlast it.
 */
#include "game/flow/LoadingScreen.h"

#include "engine/scene/World.h"
#include "game/flow/StartupScenes.h"

namespace TolvekCore::LoadingScreenSystems {

namespace {

bool g_inLoadingScreen = false;
engine::Handle<BetweenScenesValueSetter> g_setter;
// Waiting after a short delay instead of the full one.
constexpr float kShortDelaySeconds = 1.0f;
// The loading flag turns off this long after the game scene took over.
constexpr float kLoadingEndDelaySeconds = 0.3f;

}  // namespace

bool LoadingStateHandler::InLoadingScreen() {
  return g_inLoadingScreen;
}

void LoadingStateHandler::SetInLoadingScreen(bool inLoadingScreen) {
  g_inLoadingScreen = inLoadingScreen;
}

engine::Event<bool>& LoadingStateHandler::OnLoadingStatusChanged() {
  static engine::Event<bool> event;
  return event;
}

void LoadingStateHandler::ChangeLoadingStatus(bool isLoading) {
  SetInLoadingScreen(isLoading);
  OnLoadingStatusChanged().Invoke(isLoading);
}

void LogoScreen::Start() {
  StartRoutine(WaitAndLoadNext());
}

engine::Routine LogoScreen::WaitAndLoadNext() {
  co_await engine::WaitSeconds{delayTime};
  engine::World& world = GetWorld();
  world.LoadScene(TolvekGame::SceneAfter(world.ActiveSceneName()));
}

void SceneLoader::Start() {
  LoadingStateHandler::ChangeLoadingStatus(true);
  LoadScene();
}

void SceneLoader::LoadScene() {
  if (canvasGO) canvasGO->SetActive(true);
  StartRoutine(WaitAndLoad());
}

engine::Routine SceneLoader::WaitAndLoad() {
  co_await engine::WaitSeconds{canDelay ? kShortDelaySeconds : delayTime};
  GetWorld().LoadScene(targetSceneName);
}

void SceneLoader::OnDestroy() {
  if (BetweenScenesValueSetter* setter = BetweenScenesValueSetter::Instance()) {
    setter->SetLoadingScreenValueLate(kLoadingEndDelaySeconds, false);
  }
}

BetweenScenesValueSetter* BetweenScenesValueSetter::Instance() {
  return g_setter.Get();
}

void BetweenScenesValueSetter::Awake() {
  // A duplicate leaves g_setter untouched, so the first instance stays the one that Instance
  // returns.
  if (g_setter && g_setter.Get() != this) {
    GetWorld().Destroy(&GetGameObject());
    return;
  }
  g_setter = this;
  GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void BetweenScenesValueSetter::SetLoadingScreenValueLate(float duration, bool loadingStatus) {
  // Kept in a member so that OnDisable can still apply it if the delay is cut short.
  _pendingValue = loadingStatus;
  // A newer request replaces the waiting one, so an old value cannot arrive after it.
  StopRoutine(_delay);
  _delay = StartRoutine(SetLate(duration));
}

engine::Routine BetweenScenesValueSetter::SetLate(float duration) {
  co_await engine::WaitSeconds{duration};
  // Cleared before the event is raised: a listener may request a new delay, and its handle must
  // not be wiped afterwards.
  _delay = {};
  LoadingStateHandler::ChangeLoadingStatus(_pendingValue);
}

void BetweenScenesValueSetter::OnDisable() {
  // With a delay pending, the value is applied at once, so the flag does not stay stuck in its old
  // state.
  if (!_delay) return;
  StopRoutine(_delay);
  _delay = {};
  LoadingStateHandler::ChangeLoadingStatus(_pendingValue);
}

}  // namespace TolvekCore::LoadingScreenSystems
