#pragma once
// The swerve tuning shared by every swerve controller: drag sensitivity and the dead zone of a
// drag, each overridable by remote configuration (the authored values are the defaults).
#include "engine/assets/DataAsset.h"
#include "game/analytics/InputSystemRemoteKeys.h"
#include "game/analytics/PublisherExtension.h"

namespace TolvekCore::InputSystem {

class HorizontalSwerveSettings : public engine::DataAsset {
 public:
  float minDistanceToMove = 0.01f;  // world units per pixel of drag on a 1080-pixel-wide screen
  float minSwerveDelta = 2.0f;      // pixels: shorter pointer movements are no drag step

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("minDistanceToMove", minDistanceToMove);
    v("minSwerveDelta", minSwerveDelta);
  }

  float MinDistanceToMove() const {
    return PublisherExtension::GetRemoteFloat(InputSystemRemoteKeys::MinDistanceToMove,
                                              minDistanceToMove);
  }
  float MinSwerveDelta() const {
    return PublisherExtension::GetRemoteFloat(InputSystemRemoteKeys::MinSwerveDelta,
                                              minSwerveDelta);
  }
};

}  // namespace TolvekCore::InputSystem
