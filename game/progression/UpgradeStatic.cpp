/*
 * Keeps one process-wide table of rewarded level counts and moves it to and from the game
 * manager's upgrade record. SetButtonUpgradeDict loads the table, and SaveButtonUpgradeDict
 * replaces the saved list with it. The load has to come before the first AddRewardedLevel, because
 * that call saves the whole table and would drop any saved counts not yet loaded.
 */
#include "game/progression/UpgradeStatic.h"

#include <algorithm>

#include "game/core/Singleton.h"
#include "game/flow/GameManager.h"

namespace TolvekGame::InGame::UpgradeSystem {

using TolvekCore::Helpers::Singleton;
using TolvekCore::Managers::GameManager;

engine::SerializedDictionary<std::string, int>& UpgradeStatic::UpgradeButtonDictionary() {
  static engine::SerializedDictionary<std::string, int> dictionary;
  return dictionary;
}

int UpgradeStatic::GetUpgradeButtonValue(const std::string& id) {
  auto& dictionary = UpgradeButtonDictionary();
  if (const int* count = dictionary.Find(id)) return *count;
  dictionary.TryAdd(id, 0);
  return 0;
}

void UpgradeStatic::AddRewardedLevel(const std::string& id) {
  // The lookup adds a missing id with 0, so a first reward is stored as 1.
  const int count = GetUpgradeButtonValue(id);
  UpgradeButtonDictionary().Set(id, count + 1);
  SaveButtonUpgradeDict();
}

void UpgradeStatic::SetButtonUpgradeDict() {
  if (GameManager* gameManager = Singleton::Get<GameManager>()) {
    SetButtonUpgradeDict(*gameManager);
  } else {
    // With no record to read, the table is emptied so that counts from an earlier load do not
    // linger.
    UpgradeButtonDictionary().Clear();
  }
}

void UpgradeStatic::SetButtonUpgradeDict(GameManager& gameManager) {
  auto& dictionary = UpgradeButtonDictionary();
  dictionary.Clear();
  // The record keeps the first entry of a repeated key when it is loaded.
  for (const StringToInt& entry : gameManager.GetUpgradeSaveData()->UpgradeButtonSaveList) {
    // TryAdd leaves an existing key alone: entries of 2 and then 5 under one key give 2.
    dictionary.TryAdd(entry.Key, std::max(entry.Value, 0));
  }
}

void UpgradeStatic::SaveButtonUpgradeDict() {
  if (GameManager* gameManager = Singleton::Get<GameManager>()) SaveButtonUpgradeDict(*gameManager);
}

void UpgradeStatic::SaveButtonUpgradeDict(GameManager& gameManager) {
  auto& list = gameManager.GetUpgradeSaveData()->UpgradeButtonSaveList;
  list.clear();
  for (const auto& [key, value] : UpgradeButtonDictionary()) list.emplace_back(key, value);
  gameManager.SaveUpgrade();
}

}  // namespace TolvekGame::InGame::UpgradeSystem
