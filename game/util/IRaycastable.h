#pragma once
// Something a finger can touch in the 3D scene. A touchable registers in the object registry
// under this interface (by its scene object's instance id) while it is enabled; the ray-cast
// manager forwards the press, the hold and the release of the primary pointer to the touchable
// it picked. The pointer is the screen position (x, y; z 0).
#include "engine/math/Vector3.h"
#include "game/core/ITolvekObject.h"

namespace TolvekCore::Essential::RaycastSystem {

class IRaycastable : public Helpers::ITolvekObject {
 public:
  // Nothing at or behind a touchable of this order is touched.
  static constexpr int kRaycastIgnoreOrder = -12345;

  virtual int RaycastOrder() const = 0;
  virtual void SetRaycastOrder(int order) = 0;

  virtual void RaycastStartTouch(engine::Vector3 pointer) = 0;
  virtual void RaycastPerformingTouch(engine::Vector3 pointer) = 0;
  virtual void RaycastEndTouch(engine::Vector3 pointer) = 0;
};

}  // namespace TolvekCore::Essential::RaycastSystem
