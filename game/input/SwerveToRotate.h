#pragma once
// Tilts a model part with its sideways motion: rolls toward rightAngle or leftAngle while its world
// x moves by at least threshold a frame, and back to level otherwise.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace TolvekGame::Player {

class SwerveToRotate : public engine::Component {
 public:
  float rightAngle = 0.0f;  // degrees
  float leftAngle = 0.0f;
  engine::Handle<engine::GameObject> targetTransform;
  float rotateSpeed = 5.0f;
  float rotateToZeroSpeed = 5.0f;
  float threshold = 0.01f;  // world units a frame

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("rightAngle", rightAngle);
    v("leftAngle", leftAngle);
    v("targetTransform", targetTransform);
    v("rotateSpeed", rotateSpeed);
    v("rotateToZeroSpeed", rotateToZeroSpeed);
    v("threshold", threshold);
  }

  void SwitchAngles();

  void Awake() override;
  void Update() override;

 private:
  float _previousX = 0.0f;
};

}  // namespace TolvekGame::Player
