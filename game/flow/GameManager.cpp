/*
 * Keeps five save records in memory between their files and the rest of the game. Construct fills
 * them, other systems share them by pointer, and wins, fails, focus loss and quitting write them
 * out. A level change has two halves: the first starts the cover, waits and loads the level at the
 * saved index; the second is started after the load and uncovers the screen. The win step must
 * therefore store the next index before the first half loads it.
 */
#include "game/flow/GameManager.h"

#include "engine/math/Mathf.h"
#include "game/core/Singleton.h"
#include "game/flow/FaderOwner.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SavePathHelper.h"

namespace TolvekCore::Managers {

using Helpers::Singleton;

namespace {
// Without a fader to wait for, a level change waits this long.
constexpr float kLevelChangeWaitSeconds = 1.0f;

// The UI manager's fader; null without a UI manager or when it has none.
Utility::Fader* ScreenFader() {
  auto* owner = Singleton::Get<FaderOwner>();
  return owner ? owner->GetFader() : nullptr;
}
}  // namespace

void GameManager::Construct() {
  // The manager is registered before RecordsLoaded fires, so a handler of that hook can already
  // look it up.
  MakeSingleton<GameManager>();
  LoadAllData();
  // Written back at once: a first run creates all five files.
  SaveAllData();
  RecordsLoaded().Invoke(*this);
}

engine::Event<GameManager&>& GameManager::RecordsLoaded() {
  // Built on first use, so a subsystem can subscribe before a game manager exists, whatever the
  // order of static initialization.
  static engine::Event<GameManager&> hook;
  return hook;
}

engine::Event<GameManager&>& GameManager::Disabling() {
  static engine::Event<GameManager&> hook;
  return hook;
}

// A load that yields nothing falls back to a default record, so the pointer is not null
// afterwards. Each load makes a new object: whoever kept the earlier pointer goes on seeing the
// old record. The disk manager is kept for SaveRecord to write through.
template <typename T>
void GameManager::LoadRecord(const char* path, std::optional<LocalDiskSaveManager>& manager,
                             std::shared_ptr<T>& record) {
  manager.emplace(path);
  std::optional<T> loaded = manager->Load<T>();
  record = std::make_shared<T>(loaded ? std::move(*loaded) : T{});
}

template <typename T>
void GameManager::SaveRecord(const std::optional<LocalDiskSaveManager>& manager,
                             const std::shared_ptr<T>& record) {
  if (manager) manager->Save(*record);
}

void GameManager::LoadAllData() {
  LoadRecord(SavePathHelper::CorePath, _coreSaveManager, _coreSaveData);
  LoadRecord(SavePathHelper::UpgradePath, _upgradeSaveManager, _upgradeSaveData);
  LoadRecord(SavePathHelper::StorePath, _storeSaveManager, _storeSaveData);
  LoadRecord(SavePathHelper::ZonePath, _zoneSaveManager, _zoneSaveData);
  LoadRecord(SavePathHelper::RemotePath, _remoteSaveManager, _remoteSaveData);
}

void GameManager::SaveAllData() {
  SaveCore();
  SaveUpgrade();
  SaveStore();
  SaveZone();
  SaveRemote();
}

void GameManager::SaveCore() {
  SaveRecord(_coreSaveManager, _coreSaveData);
}
void GameManager::SaveUpgrade() {
  SaveRecord(_upgradeSaveManager, _upgradeSaveData);
}
void GameManager::SaveStore() {
  SaveRecord(_storeSaveManager, _storeSaveData);
}
void GameManager::SaveZone() {
  SaveRecord(_zoneSaveManager, _zoneSaveData);
}
void GameManager::SaveRemote() {
  SaveRecord(_remoteSaveManager, _remoteSaveData);
}

void GameManager::CalculateScoreForSave() {
  // The live score sits in the shared variable; without that asset, the record keeps its last
  // score.
  if (gameScore) _coreSaveData->Score = gameScore->Value();
}

void GameManager::CalculateLevelIndexForSave() {
  LevelManager* levelManager = Singleton::Get<LevelManager>();
  if (!levelManager) return;
  const int played = levelManager->CurrentLevelIndex;
  // Winning the last level in ordered play switches to random play. With 10 levels, winning index
  // 3 saves 4, while winning index 9 sets both random flags and lets the level manager draw the
  // index. The size is cast to int before the subtraction, so an empty list gives -1 and not a
  // huge unsigned number.
  if (static_cast<int>(levelManager->LevelList().size()) - 1 == played &&
      !_coreSaveData->IsRandom) {
    _coreSaveData->SetIsRandom(true);
    levelManager->CurrentLevelIndex = -1;
    levelManager->IsRandom = true;
  }
  _coreSaveData->LevelIndex = _coreSaveData->IsRandom ? levelManager->RandomizeLevelIndex()
                                                      : engine::Mathf::SaturatingAdd(played, 1);
}

void GameManager::ExecuteWinCaseSaveActions() {
  if (Singleton::Get<LevelManager>()) {
    CalculateLevelIndexForSave();
    CalculateScoreForSave();
    // Goes up with each win, in random play too, where LevelIndex can jump about; the saturating
    // add stops at the limit instead of overflowing.
    _coreSaveData->LevelNumber = engine::Mathf::SaturatingAdd(_coreSaveData->LevelNumber, 1);
  }
  SaveCore();
}

// LevelIndex and LevelNumber stay as they are, so a restart asks for the same saved index.
void GameManager::ExecuteFailCaseSaveActions() {
  if (Singleton::Get<LevelManager>()) CalculateScoreForSave();
  SaveCore();
}

void GameManager::NextLevelButtonClicked() {
  CoverAndLoadLevel();
}

void GameManager::RestartLevelClicked() {
  CoverAndLoadLevel();
}

void GameManager::CoverAndLoadLevel() {
  // From the uncovered play screen this covers it; a press while the fader moves is ignored by
  // the fader, and the load still waits the full fade.
  if (Utility::Fader* fader = ScreenFader()) fader->Fade();
  StartRoutine(WaitForFadeAndLoadLevel());
}

void GameManager::LevelLoadFadeOut() {
  StartRoutine(AfterLevelLoadFadeOut());
}

engine::Routine GameManager::WaitForFadeAndLoadLevel() {
  Utility::Fader* fader = ScreenFader();
  co_await engine::WaitSeconds{fader ? fader->FadeInDuration() : kLevelChangeWaitSeconds};
  // Looked up only after the wait, since the level manager may have gone in the meantime.
  if (LevelManager* levelManager = Singleton::Get<LevelManager>()) {
    // A level picked on the level manager takes precedence over the saved index, which is read now
    // and not when the button was pressed.
    levelManager->LoadLevel(levelManager->PlaySpecificLevel() ? levelManager->LevelToPlay()
                                                              : _coreSaveData->LevelIndex);
  }
}

// Fade is a toggle, so it is called only when the fader is on its covered side; after a load that
// began uncovered, it would hide the new level instead.
engine::Routine GameManager::AfterLevelLoadFadeOut() {
  if (Utility::Fader* fader = ScreenFader()) co_await engine::WaitSeconds{fader->WaitDuration()};
  // Looked up again: the UI may have gone during the wait.
  if (Utility::Fader* fader = ScreenFader(); fader && fader->IsFadeIn()) fader->Fade();
  co_await engine::NextFrame{};
}

void GameManager::OnDisable() {
  Disabling().Invoke(*this);
  OnGameInitialized.RemoveAll();
}

void GameManager::SaveOnPause() {
  CalculateScoreForSave();
  SaveAllData();
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  // Mobile systems can end an app in the background without a quit call, so progress is already
  // written when focus is lost.
  if (!hasFocus) SaveOnPause();
}

void GameManager::OnApplicationQuit() {
  SaveOnPause();
}

}  // namespace TolvekCore::Managers
