/*
 * Shakes a virtual camera by tweening its noise amplitude up and back down. Awake subscribes to
 * the critical-hit and shake messages unless isSpecial is set. OnDestroy ends the subscriptions
 * and the tween, because their callbacks hold a pointer to this object.
 */
#include "game/presentation/CameraRigShaker.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/messages/HitNumberMessages.h"

namespace Game::Systems::HitNumberSystem {

using ReactiveSystem::ReactiveMessageHelper;

void CameraRigShaker::Awake() {
  if (!virtualCamera) virtualCamera = GetComponent<engine::VirtualCamera>();
  if (isSpecial) return;
  _critical = ReactiveMessageHelper::OnEvent<CriticalHitREvent>().Subscribe(
      [this](const CriticalHitREvent&) { StrongShake(); });
  _soft = ReactiveMessageHelper::OnEvent<ShakeREvent>().Subscribe(
      [this](const ShakeREvent&) { SoftShake(); });
}

void CameraRigShaker::OnDestroy() {
  _critical.Dispose();
  _soft.Dispose();
  _shake.Kill();
}

void CameraRigShaker::SetGain(float gain) {
  if (virtualCamera) virtualCamera->noiseAmplitude = gain;
}

void CameraRigShaker::Shake(float shakeIntensity, float shakeDuration) {
  // The previous shake is ended first, so two sequences do not write the gain at once.
  _shake.Kill(true);
  engine::TweenSystem& tweens = engine::Tweens();
  const float half = shakeDuration / 2.0f;
  _shake = tweens.CreateSequence();
  // Intensity 2 over 0.4 s rises from 0 to 2 in 0.2 s and falls back in 0.2 s; OnKill returns the
  // gain to 0 when a shake is cut short.
  _shake.Append(tweens.To(0.0f, shakeIntensity, half, [this](float g) { SetGain(g); }))
      .Append(tweens.To(shakeIntensity, 0.0f, half, [this](float g) { SetGain(g); }))
      .OnKill([this] { SetGain(0.0f); });
}

}  // namespace Game::Systems::HitNumberSystem
