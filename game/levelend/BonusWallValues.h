#pragma once
// The hardness and reward of the bonus walls in road order. The last record serves every wall
// past the end of the list, so a short list describes a whole bonus area.
#include <cstdint>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace TolvekGame::LevelEnd {

struct BonusWallValues : engine::DataAsset {
  struct BonusWallData {
    int32_t hardness = 1;  // the durability of every column of the wall
    int32_t reward = 10;   // money paid for each column broken

    template <typename Visitor>
    void Fields(Visitor& v) {
      v("hardness", hardness);
      v("reward", reward);
    }
  };

  std::vector<BonusWallData> dataList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("dataList", dataList);
  }

  // dataList[min(i, count - 1)]; an empty list (an authoring error the level check reports) gives
  // the default record.
  BonusWallData GetValue(int i) const;
};

}  // namespace TolvekGame::LevelEnd
