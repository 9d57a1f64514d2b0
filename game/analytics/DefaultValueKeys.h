/*
 * Gathers two kinds of values. The `constexpr` ones are compile-time constants, and some of them
 * serve as the fallback arguments of the remote lookups in `PublisherEvents`.
 */
#pragma once
// Fixed defaults of remote values, and values the bonus sequence uses as they stand.
#include <cstdint>

namespace TolvekGame::Keys {

class DefaultValueKeys {
 public:
  static constexpr int32_t StoreReviewShowLevelNumber = 2;
  static constexpr bool EnableInterAdOnNextLevelButtonClicked = true;
  static constexpr bool EnableInterAdOnLevelCompleted = false;
  static constexpr int32_t InterAdStartLevelNumber = 3;
  static constexpr bool EnableComManager = true;
  static constexpr bool EnableAnalytics = true;
  static constexpr bool EnableLevelEndWeakColumn = true;

  // From here on the values are `static inline` and not const: the program has one writable copy
  // of each, so an assignment in one place is seen everywhere. They carry no lock.
  static inline bool BonusTypeSwitch = true;
  static inline float AlternativeBonusPlayerAdditionalSpeed = 30.0f;
  static inline int32_t AlternativeBonusStartMaxWallCount = 25;
  static inline float AlternativeBonusDistanceBetweenObjects = 10.0f;
  static inline int32_t AlternativeBonusMoneyParticleCount = 10;
  static inline float AlternativeBonusPlayerAdditionalSpeedPerWall = 5.0f;
  static inline float AlternativeBonusMaxPlayerAdditionalSpeed = 60.0f;
  static inline int32_t AlternativeBonusPodiumReward = 1000;
};

}  // namespace TolvekGame::Keys
