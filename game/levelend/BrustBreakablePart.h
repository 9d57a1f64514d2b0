#pragma once
// One piece of a burst tower. Thrown off by a hit, it flies out as a free body, shrinks a little,
// and a moment later settles and is collected into the experience bar with its share of the
// tower's experience.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace TolvekGame::InGame {

class BrustBreakablePart : public engine::Component {
 public:
  engine::Handle<engine::RigidBody> rb;
  engine::Handle<engine::GameObject> explosionRoot;
  float extraRange = 0.5f;
  float force = 12.0f;
  float upMod = 1.0f;
  engine::Handle<engine::Collider> col;
  float experienceValue = 1.0f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("rb", rb);
    v("explosionRoot", explosionRoot);
    v("extraRange", extraRange);
    v("force", force);
    v("upMod", upMod);
    v("col", col);
    v("experienceValue", experienceValue);
  }

  static constexpr float kSettleSeconds = 1.5f;

  float ExperienceValue() const { return experienceValue; }
  void SetExperience(float value) { experienceValue = value; }
  bool IsThrown() const { return _thrown; }

  void Throw();

  void OnDisable() override;

 private:
  void Settle();

  engine::Tween _waitTween;
  bool _thrown = false;
};

}  // namespace TolvekGame::InGame
