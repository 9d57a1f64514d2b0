#pragma once
// Owner of the player's saved progress and of the outer flow of a level: loads the five save
// records when constructed, keeps them for every other system, writes them at the save points,
// raises the game's start and the win and fail event lists, and runs the two routines of a level
// change (cover the screen and load the saved level; uncover it after the load).
#include <memory>
#include <optional>

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "game/core/FloatVariable.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/flow/LocalDiskSaveManager.h"
#include "game/flow/SaveRecords.h"

namespace TolvekCore::Managers {

class GameManager : public ManagerBase {
 public:
  engine::AssetRef<EventSystemHandler::FloatVariable> gameScore;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("gameScore", gameScore);
  }

  ManagerEvent<> OnGameInitialized{"OnGameInitialized"};
  ManagerEvent<> OnLevelWinStarted{"OnLevelWinStarted"};
  ManagerEvent<> OnLevelWinEnded{"OnLevelWinEnded"};
  ManagerEvent<> OnLevelFailStarted{"OnLevelFailStarted"};
  ManagerEvent<> OnLevelFailEnded{"OnLevelFailEnded"};
  ManagerEvent<> OnLevelComplete{"OnLevelComplete"};

  const std::shared_ptr<CoreSaveData>& GetCoreSaveData() const { return _coreSaveData; }
  const std::shared_ptr<UpgradeSaveData>& GetUpgradeSaveData() const { return _upgradeSaveData; }
  const std::shared_ptr<StoreSaveData>& GetStoreSaveData() const { return _storeSaveData; }
  const std::shared_ptr<ZoneSaveData>& GetZoneSaveData() const { return _zoneSaveData; }
  const std::shared_ptr<RemoteSaveData>& GetRemoteSaveData() const { return _remoteSaveData; }

  void Construct() override;

  // Subsystems that keep state of their own in the records hook in here (the game's one
  // registration connects them): once the records are loaded and written back, and when the
  // game manager is disabled, before it lets go of them.
  static engine::Event<GameManager&>& RecordsLoaded();
  static engine::Event<GameManager&>& Disabling();

  void LoadAllData();
  void SaveAllData();
  void SaveCore();
  void SaveUpgrade();
  void SaveStore();
  void SaveZone();
  void SaveRemote();

  void FireInitializeGame() { OnGameInitialized.Invoke(); }
  // The manager constructor's last step: the bindings are in place.
  void AfterEventsBound() override { FireInitializeGame(); }

  void CalculateLevelIndexForSave();
  void CalculateScoreForSave();
  void CalculateLevelNumberForSave() { ++_coreSaveData->LevelNumber; }

  void ExecuteWinCaseSaveActions();
  void ExecuteFailCaseSaveActions();

  void NextLevelButtonClicked();
  void RestartLevelClicked();
  void LevelLoadFadeOut();

  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

 private:
  void CoverAndLoadLevel();
  engine::Routine WaitForFadeAndLoadLevel();
  engine::Routine AfterLevelLoadFadeOut();
  void SaveOnPause();

  template <typename T>
  void LoadRecord(const char* path, std::optional<LocalDiskSaveManager>& manager,
                  std::shared_ptr<T>& record);
  template <typename T>
  static void SaveRecord(const std::optional<LocalDiskSaveManager>& manager,
                         const std::shared_ptr<T>& record);

  std::shared_ptr<CoreSaveData> _coreSaveData = std::make_shared<CoreSaveData>();
  std::shared_ptr<UpgradeSaveData> _upgradeSaveData = std::make_shared<UpgradeSaveData>();
  std::shared_ptr<StoreSaveData> _storeSaveData = std::make_shared<StoreSaveData>();
  std::shared_ptr<ZoneSaveData> _zoneSaveData = std::make_shared<ZoneSaveData>();
  std::shared_ptr<RemoteSaveData> _remoteSaveData = std::make_shared<RemoteSaveData>();
  std::optional<LocalDiskSaveManager> _coreSaveManager;
  std::optional<LocalDiskSaveManager> _upgradeSaveManager;
  std::optional<LocalDiskSaveManager> _storeSaveManager;
  std::optional<LocalDiskSaveManager> _zoneSaveManager;
  std::optional<LocalDiskSaveManager> _remoteSaveManager;
};

}  // namespace TolvekCore::Managers
