#pragma once
// One authored move, turn or scale of a transform, played as a tween; a list of them makes a
// CloseEffector's sequence.
#include "engine/core/EnumNames.h"
#include "engine/math/EaseNames.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace TolvekCore::Effects {

enum class EffectType { Position = 0, Rotation = 1, Scale = 2 };
enum class SequenceType { Join = 0, Append = 1 };

struct Effect {
  EffectType myType = EffectType::Position;
  engine::Vector3 value;  // local position, Euler angles in degrees, or scale
  float duration = 0.3f;  // seconds
  float delay = 0.0f;     // seconds
  engine::EaseType myEaseType = engine::EaseType::Linear;
  SequenceType mySequenceType = SequenceType::Append;

  SequenceType MySequenceType() const { return mySequenceType; }

  // Tweens the target's local position, local rotation or scale to `value`. Throws
  // std::out_of_range for a type outside EffectType.
  engine::Tween Play(engine::Transform& target) const;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("myType", myType);
    v("value", value);
    v("duration", duration);
    v("delay", delay);
    v("myEaseType", myEaseType);
    v("mySequenceType", mySequenceType);
  }
};

}  // namespace TolvekCore::Effects

template <>
struct engine::EnumNames<TolvekCore::Effects::EffectType> {
  using T = TolvekCore::Effects::EffectType;
  static constexpr EnumName<T> values[] = {
      {T::Position, "Position"}, {T::Rotation, "Rotation"}, {T::Scale, "Scale"}};
};
template <>
struct engine::EnumNames<TolvekCore::Effects::SequenceType> {
  using T = TolvekCore::Effects::SequenceType;
  static constexpr EnumName<T> values[] = {{T::Join, "Join"}, {T::Append, "Append"}};
};
