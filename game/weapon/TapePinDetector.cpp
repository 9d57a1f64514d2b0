/*
 * Keeps a detector's active flag in step with the level's first touch, reading the current state
 * on enabling and then listening for the event.
 */
#include "game/weapon/TapePinDetector.h"

#include "game/core/Singleton.h"
#include "game/flow/Level.h"

namespace TolvekGame::InGame {

using ReactiveSystem::ReactiveMessageHelper;

void TapePinDetector::OnEnable() {
  Level* level = TolvekCore::Helpers::Singleton::Get<Level>();
  // A detector enabled after the touch would miss the event.
  IsActive = level && level->IsFirstTouched;
  _firstTouch = ReactiveMessageHelper::ClearOnLevelChanged(
      ReactiveMessageHelper::OnEvent<Level::FirstTouchREvent>().Subscribe(
          [this](const Level::FirstTouchREvent&) { IsActive = true; }));
}

void TapePinDetector::OnDisable() {
  // The callback captures this, so it must not outlast the enabled period.
  _firstTouch.Dispose();
}

}  // namespace TolvekGame::InGame
