/*
 * Looks up a wall's record, clamping the index at both ends of the list.
 */
#include "game/levelend/BonusWallValues.h"

#include <algorithm>

namespace TolvekGame::LevelEnd {

BonusWallValues::BonusWallData BonusWallValues::GetValue(int i) const {
  if (dataList.empty()) return {};
  const size_t last = dataList.size() - 1;
  // Raised to zero before the cast, since a negative int would become a huge size_t.
  return dataList[std::min(static_cast<size_t>(std::max(i, 0)), last)];
}

}  // namespace TolvekGame::LevelEnd
