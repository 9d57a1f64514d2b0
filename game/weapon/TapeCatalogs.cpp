/*
 * Looks up a roll's colours, model and curve values for a level, wrapping the level through
 * CycledIndex where colours or the modded model are wanted.
 */
#include "game/weapon/TapeCatalogs.h"

namespace TolvekGame::InGame {

int CycledIndex(int level, size_t count) {
  const int n = static_cast<int>(count);
  // The remainder keeps the sign of level: with n = 4, level 6 gives 2, and level -1 gives -1,
  // which becomes 3. A count of 0 would divide by zero, so callers test for empty first.
  const int index = level % n;
  return index < 0 ? index + n : index;
}

const TapeColorData* TapeColorCatalog::GetTapeColorData(int level) const {
  if (tapeColorDataList.empty()) return nullptr;
  return tapeColorDataList[static_cast<size_t>(CycledIndex(level, tapeColorDataList.size()))].Get();
}

engine::TemplateRef<TapeModel> TapeModelCatalog::GetModdedTapeModel(int level) const {
  const size_t count = levelBasedTapeDict.Count();
  const int key = count == 0 ? level : CycledIndex(level, count);
  engine::TemplateRef<TapeModel> model;
  levelBasedTapeDict.TryGetValue(key, model);
  return model;
}

engine::TemplateRef<TapeModel> TapeModelCatalog::GetNearestTapeModel(int level) const {
  engine::TemplateRef<TapeModel> nearest;
  for (const auto& [key, model] : levelBasedTapeDict.Pairs()) {
    // Later matches overwrite earlier ones, so this is the closest key when the pairs come in
    // ascending order.
    if (key <= level) nearest = model;
  }
  return nearest;
}

float TapeModelCatalog::GetScaleByLevel(int level) const {
  return scaleCurve.Empty() ? 1.0f : scaleCurve.Evaluate(static_cast<float>(level));
}

float TapeModelCatalog::GetBlendPercent(int level) const {
  return blendPercentCurve.Empty() ? 1.0f : blendPercentCurve.Evaluate(static_cast<float>(level));
}

}  // namespace TolvekGame::InGame
