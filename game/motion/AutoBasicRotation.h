#pragma once
// A constant spin, in Euler degrees per second, about the object's own axes or the world's.
#include "engine/core/EnumNames.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace TolvekCore::Helpers {

class AutoBasicRotation final : public engine::Component {
 public:
  enum class SpaceEnum : int { Local = 0, World = 1 };

  // Authored.
  engine::Vector3 rotateVector;
  SpaceEnum rotateSpace = SpaceEnum::Local;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("rotateVector", rotateVector);
    v("rotateSpace", rotateSpace);
  }

  void Update() override;
};

}  // namespace TolvekCore::Helpers

template <>
struct engine::EnumNames<TolvekCore::Helpers::AutoBasicRotation::SpaceEnum> {
  using T = TolvekCore::Helpers::AutoBasicRotation::SpaceEnum;
  static constexpr EnumName<T> values[] = {{T::Local, "Local"}, {T::World, "World"}};
};
