/*
 * Fades a canvas group's alpha between clear and covered along a smooth curve. Two paths share the
 * curve and the _isFading flag: Fade flips the direction and runs a tween, while FadeInOut starts
 * a routine that covers, waits and uncovers. Each fade ends in EndFade, which clears the flag;
 * while it is set, both entry points ignore new calls.
 */
#include "game/flow/Fader.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace TolvekCore::Utility {

float Fader::FadeCurve::Evaluate(float time) const {
  // A fade without length counts as finished, which also keeps the division below from dividing by
  // zero.
  if (duration <= 0.0f) return end;
  // The share of the time that has passed, clamped so that a last frame running over gives exactly
  // `end`. Fading 0 to 1 over 0.5 s, time 0.125 gives u = 0.25 and a value of 0.0625 * 2.5 =
  // 0.15625; half-way it is 0.5.
  float u = time / duration;
  u = u < 0.0f ? 0.0f : (u > 1.0f ? 1.0f : u);
  // Flat tangents at both keys.
  return start + (end - start) * u * u * (3.0f - 2.0f * u);
}

void Fader::Awake() {
  _fadeImg = GetComponent<engine::ui::Image>();
  if (!_fadeImg) throw std::runtime_error("FadeImg not found! From Fader!");
  _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
  if (!_canvasGroup) throw std::runtime_error("CanvasGroup not found! From Fader!");
  SetAlpha(0.0f);
}

void Fader::OnDisable() {
  _fadeTween.Kill(false);
}

float Fader::Alpha() const {
  return _canvasGroup ? _canvasGroup->alpha : 0.0f;
}

void Fader::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void Fader::Fade() {
  if (_isFading) return;
  _isFadeIn = !_isFadeIn;
  if (_fadeImg) _fadeImg->SetEnabled(true);
  _fadeTween.Kill(true);
  DoFadeWithTween(Alpha(), _isFadeIn ? 1.0f : 0.0f, _isFadeIn);
}

void Fader::DoFadeWithTween(float start, float end, bool isFadeIn) {
  // Must be set before the tween exists: the kill callback reads it to tell a fade cut short from
  // one that EndFade has already closed.
  _isFading = true;
  const float duration = DurationOf(isFadeIn);
  _fadeCurve = {start, end, duration};
  _fadeTween =
      engine::TweenSystem::GetOrAdd(GetWorld())
          .To(0.0f, duration, duration, [this](float time) { SetAlpha(_fadeCurve.Evaluate(time)); })
          .OnComplete([this, isFadeIn] { EndFade(isFadeIn); })
          // A level load kills every tween, and may do so in the frame the cover would finish:
          // a fade cut short lands where it was going, so the fader never stays half-way.
          .OnKill([this, end, isFadeIn] {
            if (!_isFading) return;
            SetAlpha(end);
            EndFade(isFadeIn);
          });
}

void Fader::EndFade(bool isFadeIn) {
  // The image goes off only after uncovering; after a fade-in it has to stay on, or the level
  // change would show.
  if (!isFadeIn && _fadeImg) _fadeImg->SetEnabled(false);
  _isFading = false;
}

void Fader::FadeInOut() {
  if (_isFading) return;
  StartRoutine(CoverWaitUncover());
}

engine::Routine Fader::CoverWaitUncover() {
  if (_fadeImg) _fadeImg->SetEnabled(true);
  StartRoutine(DoFade(Alpha(), 1.0f, true));
  // The cover runs as a routine of its own, so this wait spans its time plus the pause: with 0.5 s
  // and 0.2 s, uncovering starts after about 0.7 s.
  co_await engine::WaitSeconds{waitDuration + fadeInDuration};
  co_await DoFade(Alpha(), 0.0f, false);
  if (_fadeImg) _fadeImg->SetEnabled(false);
}

engine::Routine Fader::DoFade(float start, float end, bool isFadeIn) {
  _isFading = true;
  const float duration = DurationOf(isFadeIn);
  _fadeCurve = {start, end, duration};
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += engine::Time::DeltaTime();
    SetAlpha(_fadeCurve.Evaluate(elapsed));
    co_await engine::EndOfFrame{};
  }
  EndFade(isFadeIn);
}

}  // namespace TolvekCore::Utility
