#pragma once
// The level-progress bar: a filled image between the level numbers at its two ends, and a routine
// that flies a collected object into the bar.
#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TolvekCore::Essential {

class ProgressSliderController : public engine::Component {
 public:
  static constexpr float kFillSeconds = 0.2f;
  static constexpr float kFlySeconds = 0.5f;

  engine::Handle<engine::GameObject> progressSliderRoot;
  engine::Handle<engine::ui::Image> progressFillImage;
  engine::Handle<engine::ui::Text> leftLevelTextField;
  engine::Handle<engine::ui::Text> rightLevelTextField;
  engine::Handle<engine::ui::RectTransform> sliderRectTransform;

  template <typename Visitor>
  void Fields(Visitor& v) {
    v("progressSliderRoot", progressSliderRoot);
    v("progressFillImage", progressFillImage);
    v("leftLevelTextField", leftLevelTextField);
    v("rightLevelTextField", rightLevelTextField);
    v("sliderRectTransform", sliderRectTransform);
  }

  int CurrentLevel = 0;
  int BeforeLevel = 0;
  int NextLevel = 0;
  float BeforeExp = 0.0f;
  float NextExp = 0.0f;
  float CurrentExp = 0.0f;

  // The fill for the current values: where CurrentExp lies between BeforeExp and NextExp, in
  // [0, 1] (0 when the two are equal).
  float FillTarget() const;
  // Shows the current values. Smoothly, a new level first fills the bar and empties it (a level
  // lost first empties it and fills it), then fills to the new fraction, 0.2 s each move.
  void UpdateSlider(bool smooth);
  void ShowSlider();
  void HideSlider();
  // The point 10 units along the ray from the main camera through the bar, in the camera's local
  // space, and the camera's transform (null without a main camera).
  std::pair<engine::Vector3, engine::Transform*> GetCollectBrickPos() const;
  // Flies the target into the bar along an arc over 0.5 s, shrinking it to half, then calls back
  // and destroys it. Run with StartRoutine.
  engine::Routine GoToUI(engine::Handle<engine::GameObject> target,
                         std::function<void()> onFinishedAction);

  void Start() override;

 private:
  void SetFill(float fill);

  engine::Sequence _fill;
  float _previousNextExp = 0.0f;
};

}  // namespace TolvekCore::Essential
