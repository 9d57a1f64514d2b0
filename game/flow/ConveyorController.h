#pragma once
// Carries collected tape stacks: its snap point runs forward along the road, and each collected
// stack (TapeStackCollectedREvent) jumps ahead onto the snap point and rides along as its child.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/ReactiveMessageHelper.h"

namespace TolvekGame::InGame {

class ConveyorController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> snapPoint;
  float speed = 6.0f;  // units per second

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("snapPoint", snapPoint);
    v("speed", speed);
  }

  // Detaches `target` and jumps it to the snap point (plus `snapOffset`), 6 units ahead of where it
  // is along the road; it then rides on the snap point.
  void MoveObject(engine::Transform& target, engine::Vector3 snapOffset);

  // The subscriptions end with the conveyor, so one inside a level template ends with its level.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  ReactiveSystem::Subscription _levelStarted;
  ReactiveSystem::Subscription _stackCollected;
};

}  // namespace TolvekGame::InGame
