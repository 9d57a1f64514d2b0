/*
 * Runs a snap point along z at a steady speed and throws collected stacks towards it. Awake
 * subscribes to two messages: a level start puts the snap point back to z = 0, and a collected
 * stack goes to MoveObject, which detaches it, tweens a jump and, on landing, makes it a child of
 * the snap point. From then on Update carries it along.
 */
#include "game/flow/ConveyorController.h"

#include "engine/scene/Time.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/messages/TapeStackMessages.h"
#include "game/flow/Level.h"

namespace TolvekGame::InGame {

namespace {
constexpr float kJumpAhead = 6.0f;
constexpr float kJumpHeight = 2.0f;
constexpr float kJumpSeconds = 0.5f;
}  // namespace

void ConveyorController::Awake() {
  _levelStarted =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<Level::LevelStartedREvent>().Subscribe(
          [this](const Level::LevelStartedREvent&) {
            if (!snapPoint) return;
            engine::Transform& snap = snapPoint->GetTransform();
            engine::Vector3 position = snap.Position();
            position.z = 0.0f;
            snap.SetPosition(position);
          });
  _stackCollected =
      ReactiveSystem::ReactiveMessageHelper::OnEvent<TapeStackCollectedREvent>().Subscribe(
          [this](const TapeStackCollectedREvent& collected) {
            if (engine::GameObject* stack = collected.StackObject.Get())
              MoveObject(stack->GetTransform(), engine::Vector3::Zero());
          });
}

void ConveyorController::OnDestroy() {
  _levelStarted.Dispose();
  _stackCollected.Dispose();
}

void ConveyorController::Update() {
  // World space keeps the movement on the road's z axis even when the snap point is rotated.
  if (snapPoint)
    snapPoint->GetTransform().Translate({0.0f, 0.0f, speed * engine::Time::DeltaTime()},
                                        engine::Space::World);
}

void ConveyorController::MoveObject(engine::Transform& target, engine::Vector3 snapOffset) {
  if (!snapPoint) return;
  target.SetParent(nullptr, true);
  const engine::Vector3 snap = snapPoint->GetTransform().Position();
  // Height and side come from the snap point, but z comes from the target: a stack at z = 20 with
  // no offset lands at z = 26, wherever the snap point is by then.
  const engine::Vector3 to{snap.x + snapOffset.x, snap.y + snapOffset.y,
                           target.Position().z + kJumpAhead + snapOffset.z};
  // The callback runs half a second later, when either object may be gone, so it holds handles and
  // tests both.
  engine::Handle<engine::GameObject> moved = &target.GetGameObject();
  engine::Handle<engine::GameObject> rider = snapPoint;
  engine::TweenSystem::GetOrAdd(GetWorld())
      .Jump(target, to, kJumpHeight, 1, kJumpSeconds)
      .SetEase(engine::EaseType::InBack)
      .OnComplete([moved, rider] {
        if (moved && rider) moved->GetTransform().SetParent(&rider->GetTransform(), true);
      });
}

}  // namespace TolvekGame::InGame
