#pragma once
// Shakes a virtual camera through its noise gain: a critical hit shakes it strongly, a soft shake
// (burst towers breaking) softly. A shake tweens the gain from 0 up to its intensity over half its
// duration and back to 0 over the other half; a new shake cuts the running one. However a shake
// ends (finished, cut, or killed by a level load) the gain is left at 0.
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/ReactiveMessageHelper.h"

namespace Game::Systems::HitNumberSystem {

class CameraRigShaker : public engine::Component {
 public:
  engine::Handle<engine::VirtualCamera> virtualCamera;  // the camera whose noise this drives
  float intensity = 3.0f;
  float duration = 0.2f;
  float intensitySoft = 3.0f;
  float durationSoft = 0.2f;
  bool isSpecial = false;     // a special shaker does not listen to the messages
  float specialDelay = 0.5f;  // kept for authored data; not used

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("virtualCamera", virtualCamera);
    v("intensity", intensity);
    v("duration", duration);
    v("intensitySoft", intensitySoft);
    v("durationSoft", durationSoft);
    v("isSpecial", isSpecial);
    v("specialDelay", specialDelay);
  }

  void Shake(float shakeIntensity, float shakeDuration);
  void StrongShake() { Shake(intensity, duration); }
  void SoftShake() { Shake(intensitySoft, durationSoft); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetGain(float gain);

  engine::Sequence _shake;
  ReactiveSystem::Subscription _critical;
  ReactiveSystem::Subscription _soft;
};

}  // namespace Game::Systems::HitNumberSystem
