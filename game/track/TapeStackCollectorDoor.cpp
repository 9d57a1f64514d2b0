/*
 * Moves tape stacks from the door's trigger to the gun in two tweened stages. OnTriggerEnter finds
 * the stack and Park appends it to the list; PlayerTrigger later walks that same list, so the
 * order of parking decides both the parking slot and the magazine slot. Both stages record their
 * sequences in one list, so that the hand-over and the teardown can stop whatever is still
 * running. A stack is destroyed when its hand-over sequence completes, after the landing message
 * has gone out.
 */
#include "game/track/TapeStackCollectorDoor.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/TapeStackMessages.h"
#include "game/input/PlayerManager.h"
#include "game/track/TapeStackBase.h"
#include "game/weapon/GunController.h"
#include "game/weapon/TapeGunModel.h"
#include "game/weapon/TapeWeaponController.h"

namespace TolvekGame::InGame {

using ReactiveSystem::ReactiveMessageHelper;

namespace {

constexpr float kParkJumpHeight = 1.5f;
constexpr float kParkSeconds = 0.5f;
constexpr float kHandOverJumpHeight = 1.0f;
constexpr float kHandOverSeconds = 0.3f;
constexpr float kHandOverSettleSeconds = 0.1f;

// Magazine slot `index` (wrapping) of the active gun model of the most recent gun, or null.
engine::Transform* MagazineSlot(size_t index) {
  // A link in the chain from gun to slot may be missing; the result is then null and the caller
  // falls back to the player. The empty check must come before the modulo, which would otherwise
  // divide by zero. With 5 slots, index 6 gives slot 1.
  GunController* gun = GunController::Instance();
  TapeWeaponController* weapon = gun ? gun->GetTapeWeaponController() : nullptr;
  TapeGunModel* model = weapon ? weapon->ActiveGunModel() : nullptr;
  if (!model || model->tapeRootList.empty()) return nullptr;
  engine::GameObject* slot = model->tapeRootList[index % model->tapeRootList.size()].Get();
  return slot ? &slot->GetTransform() : nullptr;
}

}  // namespace

void TapeStackCollectorDoor::Awake() {
  if (playerDetector)
    playerDetector->TriggerEnter.Add(this, &TapeStackCollectorDoor::PlayerTrigger);
  ShowCount();
}

void TapeStackCollectorDoor::ShowCount() {
  if (engine::TextMesh* label = stackCountText.Get())
    label->text = std::to_string(_collectedTapeStackList.size());
}

void TapeStackCollectorDoor::OnDestroy() {
  if (Player::PlayerDetector* detector = playerDetector.Get())
    detector->TriggerEnter.Remove(this, &TapeStackCollectorDoor::PlayerTrigger);
  KillSequences();
}

void TapeStackCollectorDoor::KillSequences() {
  for (engine::Sequence& sequence : _seqList) sequence.Kill();
  _seqList.clear();
}

void TapeStackCollectorDoor::OnTriggerEnter(engine::Collider& other) {
  // The collider may sit on a child, so the stack is looked up through the parents. A stack with
  // no collider set is accepted from whichever of its colliders enters.
  TapeStackBase* stack = other.GetGameObject().GetComponentInParent<TapeStackBase>();
  if (!stack) return;
  // Only the stack's own collider parks it, not a roll thrown off it.
  if (stack->col && stack->col.Get() != &other) return;
  Park(*stack);
}

void TapeStackCollectorDoor::Park(TapeStackBase& stack) {
  // A repeated entry must not add the stack again, or it would take two places in the list and
  // count twice on the label.
  for (const auto& parked : _collectedTapeStackList) {
    if (parked == &stack) return;
  }
  stack.DisableStack();
  engine::Transform& transform = stack.GetTransform();
  // The conveyor's jump, if still under way, would otherwise carry the stack off again.
  engine::TweenSystem& tweens = engine::Tweens();
  tweens.KillTarget(&stack.GetGameObject());
  engine::Transform* slot = &GetTransform();
  if (!stackRootList.empty()) {
    // The size is read before this stack is added, so the first one takes slot 0; with 3 slots the
    // fourth gets 3 % 3 = 0 and shares that slot. Without a usable slot the stack parks on the
    // door itself.
    const size_t index = _collectedTapeStackList.size() % stackRootList.size();
    if (engine::GameObject* root = stackRootList[index].Get()) slot = &root->GetTransform();
  }
  // The stack keeps its world pose under the new parent, so it does not jump at once; the tweens
  // below bring its local position and rotation to zero, the slot's own pose.
  transform.SetParent(slot, true);
  stack.SnapHorizontal();
  stack.SetTextToHorizontalPos();
  engine::Sequence sequence = tweens.CreateSequence();
  sequence
      .Append(tweens.LocalJump(transform, engine::Vector3::Zero(), kParkJumpHeight, 1, kParkSeconds)
                  .SetEase(engine::EaseType::InBack))
      .Append(tweens.LocalRotate(transform, engine::Vector3::Zero(), kParkSeconds)
                  .SetEase(engine::EaseType::InBack))
      .Append(tweens.Scale(transform, 1.0f, kParkSeconds).SetEase(engine::EaseType::InBack));
  _seqList.push_back(sequence);
  _collectedTapeStackList.push_back(&stack);
  ShowCount();
}

void TapeStackCollectorDoor::PlayerTrigger(Player::PlayerManager& player) {
  if (_isPlayerTriggered) return;
  _isPlayerTriggered = true;
  // A parking sequence still under way would go on moving its stack during the hand-over, so these
  // are stopped first.
  KillSequences();
  engine::TweenSystem& tweens = engine::Tweens();
  for (size_t i = 0; i < _collectedTapeStackList.size(); ++i) {
    TapeStackBase* stack = _collectedTapeStackList[i].Get();
    // A stack that is gone is skipped but still uses up its index, so the others land on the slots
    // that match their places in the list.
    if (!stack) continue;
    stack->DisableStack();
    stack->SnapVerticalEvolve();
    engine::Transform* target = MagazineSlot(i);
    if (!target) target = &player.GetTransform();
    engine::Transform& transform = stack->GetTransform();
    transform.SetParent(target, true);
    stack->DisableText();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence
        .Append(tweens
                    .LocalJump(transform, engine::Vector3::Zero(), kHandOverJumpHeight, 1,
                               kHandOverSeconds)
                    .SetEase(engine::EaseType::InBack))
        .Join(tweens.Scale(transform, 1.0f, kHandOverSeconds).SetEase(engine::EaseType::OutBack))
        .Join(tweens.LocalRotate(transform, engine::Vector3::Zero(), kHandOverSeconds)
                  .SetEase(engine::EaseType::InBack))
        .Append(tweens.LocalMove(transform, engine::Vector3::Zero(), kHandOverSettleSeconds))
        .SetEase(engine::EaseType::Linear);
    // The stack or the door may be gone by the time of landing, so the callback holds handles and
    // looks both up again.
    engine::Handle<TapeStackCollectorDoor> self = this;
    engine::Handle<TapeStackBase> handed = stack;
    sequence.OnComplete([self, handed] {
      TapeStackBase* landed = handed.Get();
      if (!landed) return;
      TapeStackCollectorDoor* door = self.Get();
      if (door && door->evolveSfx) door->evolveSfx->PlaySfx();
      // Published before the stack is destroyed, so that listeners are handed a live stack.
      ReactiveMessageHelper::Publish(
          TapeStackReachedPlayerFromCollectorREvent(door, landed, landed->LastEvolvedTapeLevel()));
      landed->GetWorld().Destroy(&landed->GetGameObject());
    });
    _seqList.push_back(sequence);
  }
  ReactiveMessageHelper::Publish(TapeStackCollectorDoorTriggeredByPlayerREvent(this));
}

}  // namespace TolvekGame::InGame
