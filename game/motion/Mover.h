#pragma once
// Walks its target through a list of points, each segment at moveSpeed with the ease curve.
#include <vector>

#include "engine/math/Vector3.h"
#include "game/motion/StandardMechanicBase.h"

namespace TolvekCore::CoreMechanics {

class Mover final : public StandardMechanicBase {
 public:
  // Authored as offsets from the target's starting position; world positions once initialised.
  std::vector<engine::Vector3> vectors;
  float moveSpeed = 1.0f;
  CoreMechanics::RepeatType repeatType = CoreMechanics::RepeatType::Loop;
  int repeatCount = 1;

  template <typename Visitor>
  void Fields(Visitor& v) {
    StandardMechanicBase::Fields(v);
    v("vectors", vectors);
    v("moveSpeed", moveSpeed);
    v("repeatType", repeatType);
    v("repeatCount", repeatCount);
  }

  std::vector<engine::Vector3>& Vectors() { return vectors; }
  CoreMechanics::RepeatType RepeatType() const { return repeatType; }

  // Slides the target back to where it started (linearly, at moveSpeed), then stops for good.
  // Ignored before the mover is initialised.
  void GoToInitialPositionAndDisable();

  // Authoring aids: a first point 3 to the right, a second 3 to the left, then one forward each.
  void AddPoint();
  void RemovePoint();
  void ClearPoints();

 protected:
  void MInit() override;
  void MTick(float timeDelta) override;

 private:
  void ReturnHome(engine::Transform& moved, float timeDelta);
  void PrepareSegment(int index, engine::Vector3 from);

  bool _canGoToInitialPosition = false;
  int _currentMoveIndex = 0;
  int _currentRepeatCount = 0;
  engine::Vector3 _initialPosition;
  float _currentDistance = 0.0f;
  float _currentDuration = 0.0f;
  float _currentTimer = 0.0f;
  engine::Vector3 _prevPosition;
};

}  // namespace TolvekCore::CoreMechanics
