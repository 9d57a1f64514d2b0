/*
 * Picks a gun model by level, clamping high levels to the largest key, or takes the smallest key's
 * model.
 */
#include "game/weapon/TapeGunModel.h"

#include <algorithm>
#include <climits>

namespace TolvekGame::InGame {

engine::TemplateRef<TapeGunModel> TapeGunModelCatalog::GetTapeGunModel(int level) {
  // -1 marks a maximum not yet found; keys added after the first search do not change it.
  if (_cachedMaxLevel < 0) {
    for (const auto& [key, model] : tapeGunModelDict.Pairs()) {
      _cachedMaxLevel = std::max(_cachedMaxLevel, key);
    }
  }
  engine::TemplateRef<TapeGunModel> model;
  // With largest key 5, level 9 reads key 5; a missing lower key leaves the model empty.
  tapeGunModelDict.TryGetValue(std::min(level, _cachedMaxLevel), model);
  return model;
}

int TapeGunModelCatalog::LowestLevel() const {
  int lowest = INT_MAX;
  for (const auto& [key, model] : tapeGunModelDict.Pairs()) lowest = std::min(lowest, key);
  return lowest == INT_MAX ? 0 : lowest;
}

engine::TemplateRef<TapeGunModel> TapeGunModelCatalog::GetLowestTapeGunModel() const {
  engine::TemplateRef<TapeGunModel> model;
  tapeGunModelDict.TryGetValue(LowestLevel(), model);
  return model;
}

}  // namespace TolvekGame::InGame
