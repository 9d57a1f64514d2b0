#pragma once
// Touchable components: the blocker IgnoreRaycast, which hides everything behind it, and two
// example touchables that do nothing visible. Each registers under IRaycastable by its scene
// object's instance id while it is enabled.
#include "engine/scene/Component.h"
#include "game/util/IRaycastable.h"

namespace TolvekCore::Essential::RaycastSystem {

class RaycastableComponent : public engine::Component, public IRaycastable {
 public:
  int InstanceID() const override { return _instanceId; }
  void SetInstanceID(int id) override { _instanceId = id; }
  int RaycastOrder() const override { return _raycastOrder; }
  void SetRaycastOrder(int order) override { _raycastOrder = order; }

  void RaycastStartTouch(engine::Vector3 /*pointer*/) override {}
  void RaycastPerformingTouch(engine::Vector3 /*pointer*/) override {}
  void RaycastEndTouch(engine::Vector3 /*pointer*/) override {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit RaycastableComponent(int order) : _raycastOrder(order) {}

 private:
  int _instanceId = 0;
  int _raycastOrder;
};

class IgnoreRaycast final : public RaycastableComponent {
 public:
  IgnoreRaycast() : RaycastableComponent(kRaycastIgnoreOrder) {}
};

class RaycastableItem1 final : public RaycastableComponent {
 public:
  RaycastableItem1() : RaycastableComponent(1) {}
};

class RaycastableItem2 final : public RaycastableComponent {
 public:
  RaycastableItem2() : RaycastableComponent(2) {}
};

}  // namespace TolvekCore::Essential::RaycastSystem
