#pragma once
// The road's cross-section as a data asset: samples of CartesianFormula across the road, and the
// same samples pushed out along the curve's normal (where the runner's feet go). Authored as
// {"type": "CartesianGetter", "resolution": 100, ...}.
#include "engine/assets/DataAsset.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TolvekGame::Utility {

class CartesianGetter : public engine::DataAsset {
 public:
  int resolution = 100;
  float divisionFactor = 20.0f;
  float multiplierFactor = 1.5f;
  float offsetY = 0.0f;
  float betweenOffset = 0.1f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("resolution", resolution);
    v("divisionFactor", divisionFactor);
    v("multiplierFactor", multiplierFactor);
    v("offsetY", offsetY);
    v("betweenOffset", betweenOffset);
  }

  int Resolution() const { return resolution; }
  float DivisionFactor() const { return divisionFactor; }
  float MultiplierFactor() const { return multiplierFactor; }
  float OffsetY() const { return offsetY; }
  float BetweenOffset() const { return betweenOffset; }

  // Sample i of the curve, at x = perDistanceX * i + negativeBound.
  engine::Vector3 GetXYPos(float perDistanceX, int i, float negativeBound) const;
  // Sample i moved by betweenOffset along the normal of the step from sample i - 1 (i = 0 takes
  // the sample one step left of the bound as its previous one).
  engine::Vector3 GetCartesianOffsettedYPosition(float perDistanceX, int i,
                                                 float negativeBound) const;
  engine::Vector3 GetCartesianAlternateOffsettedYPosition(float perDistanceX, int i,
                                                          float negativeBound,
                                                          float betweenOffsetedValue) const;
  // `current` moved by the offset along the left-hand normal of previous -> current; coinciding
  // points have no normal and give `current` itself.
  engine::Vector2 GetBetweenOffsettedYPos(engine::Vector3 current, engine::Vector3 previous) const;
  static engine::Vector2 GetAlternateBetweenOffsettedYPos(engine::Vector3 current,
                                                          engine::Vector3 previous,
                                                          float betweenOffsetedValue);
};

}  // namespace TolvekGame::Utility
