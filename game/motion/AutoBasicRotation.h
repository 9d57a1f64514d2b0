#pragma once
// A constant spin, in Euler degrees per second, about the object's own axes or the world's.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace TolvekCore::Helpers {

class AutoBasicRotation final : public engine::Component {
 public:
  enum class SpaceEnum : int { Local = 0, World = 1 };

  // Authored.
  engine::Vector3 rotateVector;
  SpaceEnum rotateSpace = SpaceEnum::Local;

  void Update() override;
};

}  // namespace TolvekCore::Helpers
