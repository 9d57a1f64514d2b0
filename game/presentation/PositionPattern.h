#pragma once
// An authoring aid: spaces an object's children evenly from the first child by `offset`.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace TolvekCore::Effects {

class PositionPattern : public engine::Component {
 public:
  engine::Vector3 offset;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("offset", offset);
  }

  // Child i goes to the first child's world position plus i times offset.
  void Set();
};

}  // namespace TolvekCore::Effects
