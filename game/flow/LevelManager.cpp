/*
 * Picks a level template and replaces the level object in the world. The public loaders settle on
 * an index and pass it to LoadLevel(int), which records it, raises the before event, destroys the
 * old level, instantiates the new one and raises the after event. CurrentLevelIndex is shared
 * state: the loaders change it, and FireOnBeforeLevel sets it again from the save record.
 */
#include "game/flow/LevelManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/time/Random.h"
#include "game/core/Singleton.h"
#include "game/core/TraceSink.h"
#include "game/flow/GameManager.h"

namespace TolvekCore::Managers {

using Helpers::Singleton;

namespace {

// Saved indices are outside input: any value picks an entry of the list.
size_t ClampedIndex(int index, size_t size) {
  // The size must be at least 1, since std::clamp needs its upper bound not below 0;
  // ChooseTemplate checks for empty lists first. With three entries, -1 gives 0 and 7 gives 2.
  return static_cast<size_t>(std::clamp(index, 0, static_cast<int>(size) - 1));
}

}  // namespace

void LevelManager::Construct() {
  MakeSingleton<LevelManager>();
}

void LevelManager::StartInitialization() {
  GameManager* gameManager = Singleton::Get<GameManager>();
  if (!gameManager) return;
  _coreSaveData = gameManager->GetCoreSaveData();
  IsRandom = _coreSaveData->IsRandom;
  SetPreviousLevelList(_coreSaveData->PreviousLevelIndexList);
  CurrentLevelIndex = _coreSaveData->LevelIndex;
}

void LevelManager::RememberLoad(int levelIndex) {
  const size_t n = static_cast<size_t>(std::max(previousLevelCount, 0));
  auto& queue = _previousLevelList;
  // An index already in the queue leaves it unchanged. With a limit of 2 and a queue of 4, 5,
  // loading 6 drops 4 and leaves 5, 6.
  const bool known = std::find(queue.begin(), queue.end(), levelIndex) != queue.end();
  if (queue.size() >= n && !known && !queue.empty()) queue.pop_front();
  if (queue.size() <= n && !known && n != 0) queue.push_back(levelIndex);
}

void LevelManager::LoadLevel(int levelIndex) {
  // Must come before FireOnBeforeLevel, which copies the queue into the save record.
  RememberLoad(levelIndex);
  FireOnBeforeLevel();
  DestroyCurrentLevel();
  const LevelChoice choice = ChooseTemplate(levelIndex);
  _currentLevel = choice.level->Instantiate(GetWorld());
  _lastLoadFailed = !_currentLevel.Get();
  if (Diagnostics::TraceSink* sink = Diagnostics::CurrentTraceSink()) {
    sink->LevelLoaded(choice.index, choice.listName);
  }
  OnAfterLevelLoad.Invoke();
}

LevelManager::LevelChoice LevelManager::ChooseTemplate(int levelIndex) {
  // The random phase ignores the argument and uses CurrentLevelIndex, which LoadLevel has just
  // refreshed from the record if there is one.
  if (IsRandom && !randomLevelList.empty()) {
    CurrentLevelIndex = static_cast<int>(ClampedIndex(CurrentLevelIndex, randomLevelList.size()));
    return {&randomLevelList[static_cast<size_t>(CurrentLevelIndex)], CurrentLevelIndex,
            "randomLevelList"};
  }
  if (levelList.empty()) throw std::logic_error("LevelManager: the level list is empty");
  const size_t index = ClampedIndex(levelIndex, levelList.size());
  return {&levelList[index], static_cast<int>(index), "levelList"};
}

void LevelManager::LoadLevel() {
  LoadLevel(PlaySpecificLevel() ? LevelToPlay() : CurrentLevelIndex);
}

void LevelManager::LoadNextLevel() {
  if (PlaySpecificLevel()) {
    LoadLevel(LevelToPlay());
    return;
  }
  // The size is made signed before subtracting, so an empty list gives -1 and throws instead of
  // wrapping around.
  if (CurrentLevelIndex >= static_cast<int>(levelList.size()) - 1) {
    throw std::invalid_argument("There is no next level.");
  }
  ++CurrentLevelIndex;
  LoadLevel(CurrentLevelIndex);
}

void LevelManager::LoadRandom() {
  LoadLevel(PlaySpecificLevel() ? LevelToPlay() : RandomizeLevelIndex());
}

int LevelManager::RandomizeLevelIndex() {
  if (!randomLevelList.empty()) {
    // Saturating keeps a huge saved index from overflowing. With two random levels the index goes
    // 0, 1, 0.
    const int next = engine::Mathf::SaturatingAdd(CurrentLevelIndex, 1);
    CurrentLevelIndex = next < static_cast<int>(randomLevelList.size()) ? next : 0;
    return CurrentLevelIndex;
  }
  if (levelList.size() > 1) {
    // This draw is only returned; CurrentLevelIndex stays as it was.
    return engine::Random::Shared().Range(tutorialLevelCount, static_cast<int>(levelList.size()));
  }
  return CurrentLevelIndex;
}

void LevelManager::FireOnBeforeLevel() {
  OnBeforeLevelLoad.Invoke();
  if (!_coreSaveData) return;
  // Read after the listeners have been invoked, so an index they have put in the record by then is
  // the one used.
  CurrentLevelIndex = _coreSaveData->LevelIndex;
  _coreSaveData->SetPreviousLevelList(_previousLevelList);
}

void LevelManager::DestroyCurrentLevel() {
  if (engine::GameObject* level = _currentLevel.Get()) GetWorld().Destroy(level);
  OnDestroyedLevel.Invoke();
}

void LevelManager::OnDisable() {
  OnBeforeLevelLoad.RemoveAll();
  OnAfterLevelLoad.RemoveAll();
}

}  // namespace TolvekCore::Managers
