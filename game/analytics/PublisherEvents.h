#pragma once
// Reports of level starts, completions and failures, to the publisher kit and to the studio's
// analytics client; each stores the shown level number under "CURRENT_LEVEL" first.
#include <cstdint>
#include <string>

#include "game/analytics/TolvekParams.h"

namespace TolvekCore {

class PublisherEvents {
 public:
  static void LevelStarted(int32_t levelIndex);
  static void LevelCompleted(int32_t levelIndex);
  static void LevelFailed(int32_t levelIndex);

  // Remote switches of the publisher's adverts and review prompt; nothing in the game acts on
  // them.
  static int32_t ReviewShowLevelNumber();
  static bool EnableInterAdOnNextButtonClicked();
  static bool EnableInterAdOnLevelCompleted();
  static int32_t InterAdStartLevelNumber();

  // Custom publisher events are not reported by this kit.
  static void TolvekEvent(const std::string& key, const TolvekParams& param, bool decreaseLevel);
};

}  // namespace TolvekCore
