/*
 * Moves a target along a list of points. MInit turns the authored offsets into world positions and
 * prepares the first segment. Each tick advances a timer, eases between the segment's ends and,
 * once the time is up, prepares the next segment or stops. A request to return home replaces this
 * walk from the next tick on.
 */
#include "game/motion/Mover.h"

#include "engine/math/Mathf.h"

namespace TolvekCore::CoreMechanics {

namespace {
// Compared with a squared length, so it stands for a distance of about 0.00001.
constexpr float arrivedSqrDistance = 9.9999994e-11f;
}

void Mover::MInit() {
  engine::Transform* moved = Target();
  _initialPosition = _prevPosition = moved ? moved->Position() : engine::Vector3::Zero();
  if (vectors.empty()) return;
  // Changes the list in place, so it must run only once: from a start of (10, 0, 0), the offset
  // (3, 0, 0) becomes (13, 0, 0).
  for (engine::Vector3& point : vectors) point += _initialPosition;
  PrepareSegment(_currentMoveIndex, _initialPosition);
}

void Mover::PrepareSegment(int index, engine::Vector3 from) {
  _currentMoveIndex = index;
  _prevPosition = from;
  _currentTimer = 0.0f;
  _currentDistance = engine::Vector3::Distance(from, vectors[static_cast<size_t>(index)]);
  // A distance of 6 at moveSpeed 2 takes 3 seconds.
  _currentDuration = _currentDistance / moveSpeed;
}

void Mover::GoToInitialPositionAndDisable() {
  if (HasInitialized()) _canGoToInitialPosition = true;
}

void Mover::MTick(float timeDelta) {
  engine::Transform* moved = Target();
  if (vectors.empty() || !moved) return;
  if (_canGoToInitialPosition) {
    ReturnHome(*moved, timeDelta);
    return;
  }
  const int last = static_cast<int>(vectors.size()) - 1;
  // The list is public and can shrink between ticks, which would leave the index past its end.
  if (_currentMoveIndex > last) _currentMoveIndex = last;
  const engine::Vector3 point = vectors[static_cast<size_t>(_currentMoveIndex)];

  _currentTimer += timeDelta;
  // A segment of no length (or of no speed over no length) is done at once rather than NaN.
  const bool hasDuration = _currentDuration > 0.0f;
  const float e = hasDuration ? engine::Mathf::Clamp01(EaseHelper::Evaluate(
                                    _currentTimer, _currentDuration, coreEaseType))
                              : 1.0f;
  moved->SetPosition(_prevPosition + (point - _prevPosition) * e);
  if (hasDuration && _currentTimer < _currentDuration) return;

  if (_currentMoveIndex == last) {
    if (repeatType == CoreMechanics::RepeatType::Once) {
      Stop();
    } else if (repeatType == CoreMechanics::RepeatType::Repeat) {
      // Counts arrivals at the last point: with repeatCount 3 the third one stops the mover.
      if (++_currentRepeatCount >= repeatCount) Stop();
    }
  }
  // The next pass leads from the last point straight to the first, not through the starting
  // position. Time beyond the segment's end is dropped.
  PrepareSegment(_currentMoveIndex == last ? 0 : _currentMoveIndex + 1, point);
}

void Mover::ReturnHome(engine::Transform& moved, float timeDelta) {
  engine::Vector3 position =
      engine::Vector3::MoveTowards(moved.Position(), _initialPosition, timeDelta * moveSpeed);
  moved.SetPosition(position);
  if ((position - _initialPosition).SqrMagnitude() < arrivedSqrDistance) Stop();
}

void Mover::AddPoint() {
  if (vectors.empty()) {
    vectors.push_back({3.0f, 0.0f, 0.0f});
  } else if (vectors.size() == 1) {
    vectors.push_back({-3.0f, 0.0f, 0.0f});
  } else {
    vectors.push_back(engine::Vector3::Forward());
  }
}

void Mover::RemovePoint() {
  if (!vectors.empty()) vectors.pop_back();
}

void Mover::ClearPoints() {
  vectors.clear();
}

}  // namespace TolvekCore::CoreMechanics
