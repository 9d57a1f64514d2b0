#pragma once
// The experience bar's step table: authored steps of rising thresholds, each with the weapon level
// it grants, repeated in rounds (each threshold shifted by the table's highest one) as the total
// grows. The current step is the one at or below the total, so an authored table starts at 0.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"

namespace TolvekGame::InGame::ExperienceSystem {

struct ExpData {
  ExpData() = default;
  ExpData(float targetExp, int level) : targetExp(targetExp), level(level) {}
  // A repeated step: `equal` shifted by `max`. Its level is at least `floorLevel` (the last
  // authored step's), so a repeated round never gives a lower weapon level than the authored top.
  ExpData(const ExpData& equal, float max, int floorLevel)
      : targetExp(equal.targetExp + max),
        level(equal.level > floorLevel ? equal.level : floorLevel) {}

  float targetExp = 0.0f;
  std::shared_ptr<const engine::Texture> icon;  // shown while this step is the next one
  int level = 0;

  float TargetExp() const { return targetExp; }
  const std::shared_ptr<const engine::Texture>& Icon() const { return icon; }
  int Level() const { return level; }

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("targetExp", targetExp);
    v("icon", icon);
    v("level", level);
  }
};

class ExpContainer : public engine::DataAsset {
 public:
  std::vector<ExpData> expDataList;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("expDataList", expDataList);
  }

  // The run-time list starts as the authored one.
  void Initialize();
  // Appends repeated rounds until `targetExp` lies below the highest threshold (at most 1000
  // rounds in all). Nothing is appended when the authored steps span nothing (their highest
  // threshold is not above 0).
  void CheckAndUpdateList(float targetExp);
  float GetGlobalMaxExp() const;
  // How many steps have a threshold at or below the total.
  int GetCurrentLevel(float totalExp) const;
  float CalculateLocalMinExp(float x) const;
  // Positive infinity when no threshold lies above x.
  float CalculateLocalMaxExp(float x) const;
  // The first step within 0.1 of x.
  std::optional<ExpData> GetTargetExpData(float x) const;
  std::optional<ExpData> GetCurrentExpData(float x) const {
    return GetTargetExpData(CalculateLocalMinExp(x));
  }
  std::optional<ExpData> GetNextExpData(float x) const {
    return GetTargetExpData(CalculateLocalMaxExp(x));
  }
  std::pair<float, float> GetMinMax(float x) const {
    return {CalculateLocalMinExp(x), CalculateLocalMaxExp(x)};
  }
  // Where x lies between the thresholds around it, in [0, 1].
  float GetPercent(float x) const;

  const std::vector<ExpData>& CurrentList() const { return _currentList; }

 private:
  void Append(const ExpData& step);

  std::vector<ExpData> _currentList;
  float _globalMax = 0.0f;  // the largest threshold of the run-time list
};

}  // namespace TolvekGame::InGame::ExperienceSystem
