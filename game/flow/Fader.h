#pragma once
// The full-screen cover that hides level changes. Fade() toggles between uncovered and covered
// (a call while a fade runs is ignored, not queued); FadeInOut() covers, waits and uncovers.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace TolvekCore::Utility {

class Fader : public engine::Component {
 public:
  float fadeInDuration = 0.5f;
  float waitDuration = 0.0f;
  float fadeOutDuration = 0.5f;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("fadeInDuration", fadeInDuration);
    v("waitDuration", waitDuration);
    v("fadeOutDuration", fadeOutDuration);
  }

  float FadeInDuration() const { return fadeInDuration; }
  float WaitDuration() const { return waitDuration; }
  float FadeOutDuration() const { return fadeOutDuration; }
  // Covered, or moving to it.
  bool IsFadeIn() const { return _isFadeIn; }
  bool IsFading() const { return _isFading; }
  float Alpha() const;

  // Fails with "FadeImg not found! From Fader!" or "CanvasGroup not found! From Fader!" when the
  // cover's image or canvas group is missing from its object.
  void Awake() override;
  void OnDisable() override;

  void Fade();
  void FadeInOut();

 private:
  // An ease-in-out curve from (0, start) to (duration, end).
  struct FadeCurve {
    float start = 0.0f;
    float end = 1.0f;
    float duration = 1.0f;
    float Evaluate(float time) const;
  };

  float DurationOf(bool isFadeIn) const { return isFadeIn ? fadeInDuration : fadeOutDuration; }
  void SetAlpha(float alpha);
  void DoFadeWithTween(float start, float end, bool isFadeIn);
  engine::Routine DoFade(float start, float end, bool isFadeIn);
  engine::Routine CoverWaitUncover();
  void EndFade(bool isFadeIn);

  engine::Handle<engine::ui::Image> _fadeImg;
  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
  FadeCurve _fadeCurve;
  bool _isFadeIn = false;
  bool _isFading = false;
  engine::Tween _fadeTween;
};

}  // namespace TolvekCore::Utility
