/*
 * Splits following into a setup step and a ticking component. Awake measures the offset, adds one
 * follower to the same object and hands it the settings through Init; the follower's tick then
 * calls Follow. Changes made to these fields after Awake do not reach the follower.
 */
#include "game/motion/TargetFollower.h"

#include <string>

#include "engine/core/Log.h"

namespace TolvekCore::Helpers {

void TargetFollower::Awake() {
  engine::GameObject& own = GetGameObject();
  // Runs from this object to the target: with the target at 5 and this object at 2 it is 3, and
  // Follow's 5 - 3 lands on 2 again.
  _offset = target ? target->GetTransform().Position() - own.GetTransform().Position()
                   : engine::Vector3::Zero();
  UpdateFollowerBase* follower = nullptr;
  switch (updateType) {
    case Utility::UpdateType::Empty:
      return;
    case Utility::UpdateType::Normal:
      follower = own.AddComponent<NormalUpdateFollower>();
      break;
    case Utility::UpdateType::Fixed:
      follower = own.AddComponent<FixedUpdateFollower>();
      break;
    case Utility::UpdateType::Late:
      follower = own.AddComponent<LateUpdateFollower>();
      break;
    default:
      engine::Log::Error("TargetFollower", "update type out of range on \"" + own.Name() + "\": " +
                                               std::to_string(static_cast<int>(updateType)));
      return;
  }
  follower->Init(*this);
}

void TargetFollower::UpdateFollowerBase::Init(const TargetFollower& targetFollower) {
  _target = targetFollower.target;
  _offset = targetFollower._offset;
  _keepOffset = targetFollower.keepOffset;
  _followX = targetFollower.followX;
  _followY = targetFollower.followY;
  _followZ = targetFollower.followZ;
  _isInitialized = true;
}

void TargetFollower::UpdateFollowerBase::Follow() {
  if (!_isInitialized || !_target) return;
  engine::Vector3 p = _target->GetTransform().Position();
  if (_keepOffset) p -= _offset;
  engine::Transform& own = GetTransform();
  // An axis that is not followed gets its current coordinate written back, so other movers keep
  // control of it.
  engine::Vector3 current = own.Position();
  own.SetPosition(
      {_followX ? p.x : current.x, _followY ? p.y : current.y, _followZ ? p.z : current.z});
}

}  // namespace TolvekCore::Helpers
