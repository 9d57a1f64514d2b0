#pragma once
// Chooses the level to play and swaps the level object in the game scene. The ordered list comes
// first; after its last level is won the random phase loops over the random list (or, if that is
// empty, draws from the ordered list past its tutorial levels). The saved core record carries the
// phase and the index, so the order continues across restarts.
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/Blueprint.h"
#include "game/core/ManagerBase.h"
#include "game/core/ManagerEvent.h"
#include "game/flow/SaveRecords.h"

namespace TolvekCore::Managers {

class LevelManager : public ManagerBase {
 public:
  bool playSpecificLevel = false;
  int levelToPlay = 0;
  std::vector<Blueprint> levelList;
  std::vector<Blueprint> randomLevelList;
  int tutorialLevelCount = 0;
  int previousLevelCount = 0;
  Blueprint specificLevel;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("playSpecificLevel", playSpecificLevel);
    v("levelToPlay", levelToPlay);
    v("levelList", levelList);
    v("randomLevelList", randomLevelList);
    v("tutorialLevelCount", tutorialLevelCount);
    v("previousLevelCount", previousLevelCount);
    v("specificLevel", specificLevel);
  }

  ManagerEvent<> OnBeforeLevelLoad{"OnBeforeLevelLoad"};
  ManagerEvent<> OnDestroyedLevel{"OnDestroyedLevel"};
  ManagerEvent<> OnAfterLevelLoad{"OnAfterLevelLoad"};

  int CurrentLevelIndex = 0;
  bool IsRandom = false;

  bool PlaySpecificLevel() const { return playSpecificLevel; }
  int LevelToPlay() const { return levelToPlay; }
  const std::vector<Blueprint>& LevelList() const { return levelList; }
  const std::vector<Blueprint>& RandomLevelList() const { return randomLevelList; }
  const std::deque<int>& PreviousLevelList() const { return _previousLevelList; }
  engine::GameObject* CurrentLevel() const { return _currentLevel.Get(); }
  // The last load built no level: its template failed (the error was logged).
  bool LastLoadFailed() const { return _lastLoadFailed; }

  void Construct() override;
  void StartInitialization() override;

  void LoadLevel(int levelIndex);
  void LoadLevel();
  void LoadNextLevel();
  void LoadRandom();
  int RandomizeLevelIndex();
  void SetRandomLevelIndex() { CurrentLevelIndex = RandomizeLevelIndex(); }
  void SetCurrentLevelIndex(int index) { CurrentLevelIndex = index; }
  void SetPreviousLevelList(const std::deque<int>& queue) { _previousLevelList = queue; }

  void FireOnBeforeLevel();
  void DestroyCurrentLevel();
  void FireOnAfterLevelLoad() { OnAfterLevelLoad.Invoke(); }

  void OnDisable() override;

 private:
  void RememberLoad(int levelIndex);
  struct LevelChoice {
    const Blueprint* level;
    int index;
    const char* listName;
  };
  LevelChoice ChooseTemplate(int levelIndex);

  std::deque<int> _previousLevelList;
  engine::Handle<engine::GameObject> _currentLevel;
  bool _lastLoadFailed = false;
  std::shared_ptr<CoreSaveData> _coreSaveData;
};

}  // namespace TolvekCore::Managers
