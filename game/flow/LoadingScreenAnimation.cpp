/*
 * Cycles the label through its texts on a timer, at most one step per frame.
 */
#include "game/flow/LoadingScreenAnimation.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace TolvekCore::LoadingScreenSystems {

namespace {
constexpr float kStepSeconds = 0.3f;
}

void LoadingScreenAnimation::Start() {
  if (!stringPatternList.empty()) _texts = stringPatternList;
}

void LoadingScreenAnimation::Update() {
  _timer += engine::Time::DeltaTime();
  if (_timer < kStepSeconds) return;
  _timer = 0.0f;
  // A one-entry list is shorter than the starting index 1, so the index returns to 0 before the
  // read.
  if (_nextIndex >= _texts.size()) _nextIndex = 0;
  if (loadingText) loadingText->text = _texts[_nextIndex];
  _nextIndex = (_nextIndex + 1) % _texts.size();
}

}  // namespace TolvekCore::LoadingScreenSystems
