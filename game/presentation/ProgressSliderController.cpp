/*
 * Drives an experience bar and flies collected objects to it. UpdateSlider turns the experience
 * fields into a fill fraction and sets it at once or tweens it through SetFill, using
 * _previousNextExp to notice a level change. GoToUI is a separate routine that moves an object in
 * the camera's space to a point behind the slider on screen, then destroys it.
 */
#include "game/presentation/ProgressSliderController.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/motion/EaseHelper.h"
#include "game/motion/Mathc.h"

namespace TolvekCore::Essential {

void ProgressSliderController::Start() {
  // Also records NextExp, so the first smooth update is compared with the starting level.
  UpdateSlider(false);
}

float ProgressSliderController::FillTarget() const {
  // Equal bounds would divide by zero, so the bar is empty. Otherwise 150 between 100 and 200
  // gives 0.5, and values outside the bounds are clamped.
  if (BeforeExp == NextExp) return 0.0f;
  return std::clamp((CurrentExp - BeforeExp) / (NextExp - BeforeExp), 0.0f, 1.0f);
}

void ProgressSliderController::SetFill(float fill) {
  if (progressFillImage) progressFillImage->SetFillAmount(fill);
}

void ProgressSliderController::UpdateSlider(bool smooth) {
  // A running fill would keep writing the image's amount against the new one.
  _fill.Kill();
  engine::TweenSystem& tweens = engine::Tweens();
  _fill = tweens.CreateSequence();
  const float target = FillTarget();
  float from = progressFillImage ? progressFillImage->FillAmount() : 0.0f;
  // Captures `from` by reference, so each call starts at the value assigned just before it, where
  // the preceding move ends.
  auto fillTo = [&](float to) {
    return tweens.To(from, to, kFillSeconds, [this](float f) { SetFill(f); });
  };
  // A level passed fills the bar up and drops it to empty (a level lost the other way round),
  // each a move of its own, before the fill to the new fraction: 0.6 s in all.
  if (smooth && NextExp != _previousNextExp) {
    // Going up a level from 0.7 to a target of 0.3 runs 0.7 to 1, 1 to 0, then 0 to 0.3.
    const bool rose = NextExp > _previousNextExp;
    _fill.Append(fillTo(rose ? 1.0f : 0.0f));
    from = rose ? 1.0f : 0.0f;
    _fill.Append(fillTo(rose ? 0.0f : 1.0f));
    from = rose ? 0.0f : 1.0f;
  }
  _previousNextExp = NextExp;
  if (smooth) {
    _fill.Append(fillTo(target));
  } else {
    SetFill(target);
  }
  if (leftLevelTextField) leftLevelTextField->text = std::to_string(BeforeLevel);
  if (rightLevelTextField) rightLevelTextField->text = std::to_string(NextLevel);
}

void ProgressSliderController::ShowSlider() {
  if (progressSliderRoot) progressSliderRoot->SetActive(true);
}

void ProgressSliderController::HideSlider() {
  if (progressSliderRoot) progressSliderRoot->SetActive(false);
}

std::pair<engine::Vector3, engine::Transform*> ProgressSliderController::GetCollectBrickPos()
    const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {{}, nullptr};
  const engine::Vector2 screen =
      sliderRectTransform ? sliderRectTransform->ScreenRect().Center() : engine::Vector2{};
  const engine::Ray ray = camera->ScreenPointToRay(screen);
  engine::Transform& cameraTransform = camera->GetTransform();
  // A point 10 units along the ray, in camera space, so it stays behind the slider while the
  // camera moves.
  return {cameraTransform.InverseTransformPoint(ray.GetPoint(10.0f)), &cameraTransform};
}

engine::Routine ProgressSliderController::GoToUI(engine::Handle<engine::GameObject> target,
                                                 std::function<void()> onFinishedAction) {
  float timer = 0.0f;
  auto [point, cameraTransform] = GetCollectBrickPos();
  // Without a target or a main camera the routine ends here and onFinishedAction is not called.
  if (!target || !cameraTransform) co_return;
  engine::Transform& moved = target->GetTransform();
  moved.SetParent(cameraTransform);
  // Read after the reparenting, so start and point are both in camera space.
  const engine::Vector3 start = moved.LocalPosition();
  const engine::Vector3 startScale = moved.LocalScale();
  // Checked again after each frame, because `moved` refers into the object and must not be touched
  // once it is gone; in that case the callback does not run.
  while (target) {
    if ((moved.LocalPosition() - point).SqrMagnitude() < 9.9999994e-11f) {
      // Called before the destroy, while the object still exists.
      if (onFinishedAction) onFinishedAction();
      GetWorld().Destroy(target.Get());
      co_return;
    }
    // Capped so the easing is not fed a time past its duration.
    timer = std::min(timer + engine::Time::DeltaTime(), kFlySeconds);
    moved.SetLocalPosition(Helpers::Mathc::SmoothCurveY(
        start, point, 2.0f, CoreMechanics::EaseHelper::EaseInSine(timer, kFlySeconds)));
    const float shrink = std::clamp(timer / kFlySeconds, 0.0f, 1.0f);
    // Shrinks linearly to half size: a scale of 2 is 1.5 halfway and 1 at the end.
    moved.SetLocalScale(startScale + (startScale * 0.5f - startScale) * shrink);
    co_await engine::NextFrame{};
  }
}

}  // namespace TolvekCore::Essential
