/*
 * Names the texts under which values are looked up in the remote configuration, and answers
 * questions about the random part of the level sequence. The key constants hold text only, with no
 * type or default, so the reader of a key supplies both. The helpers keep no state: they read the
 * start level and the loop length through PublisherExtension, passing 21 and 5 as defaults. They
 * build on each other, since the loop number is worked out from the distance to the start level.
 */
#pragma once
// The game's remote configuration keys, and the random-level helpers built on them.
#include <cstdint>
#include <string_view>

namespace TolvekGame::Keys {

class RemoteKeys {
 public:
  // The lookup goes by the text, not by the constant's name; the two differ here, so renaming the
  // constant must leave the text alone.
  static constexpr std::string_view StoreReviewShowLevelNumber = "v0_rate_us";
  static constexpr std::string_view EnableInterAdOnNextLevelButtonClicked =
      "v0_enable_inter_ad_on_next_level_button_clicked";
  static constexpr std::string_view EnableInterAdOnLevelCompleted =
      "v0_enable_inter_ad_on_level_completed";
  static constexpr std::string_view InterAdStartLevelNumber = "v0_start_all_inter_ads_level_number";
  static constexpr std::string_view EnableComManager = "v0_enable_com_manager";
  static constexpr std::string_view EnableTolvekPlatformEvents = "v0_enable_tolvek_platform_events";
  // Compared with the shown, one-based level number, so 21 makes saved level number 20 the first
  // random one.
  static constexpr std::string_view RandomStartLevel = "v0_random_start_level";
  // Counted in levels; a value below 1 puts every random level in loop 1.
  static constexpr std::string_view RandomLoopLevel = "v0_random_loop_level";
  static constexpr std::string_view TriangleRandomExperienceRate =
      "v0_triangle_random_experience_rate";
  static constexpr std::string_view TriangleRandomExperienceMaxRate =
      "v0_triangle_random_experience_max_rate";
  static constexpr std::string_view TriangleRandomHealthRate = "v0_triangle_random_health_rate";
  static constexpr std::string_view TriangleRandomHealthMaxRate =
      "v0_triangle_random_health_max_rate";
  static constexpr std::string_view StackRandomAddRate = "v0_stack_random_add_rate";
  static constexpr std::string_view StackRandomAddMaxRate = "v0_stack_random_add_max_rate";
  static constexpr std::string_view BonusTypeSwitch = "v0_bonus_type_switch";
  static constexpr std::string_view EnableLevelEndWeakColumn = "v0_enable_level_end_weak_column";
  static constexpr std::string_view AlternativeBonusPlayerAdditionalSpeed =
      "v0_alternative_bonus_player_additional_speed";
  static constexpr std::string_view AlternativeBonusStartMaxWallCount =
      "v0_alternative_bonus_start_max_wall_count";
  static constexpr std::string_view AlternativeBonusDistanceBetweenObjects =
      "v0_alternative_bonus_distance_between_objects";
  static constexpr std::string_view AlternativeBonusMoneyParticleCount =
      "v0_alternative_bonus_money_particle_count";
  static constexpr std::string_view AlternativeBonusPlayerAdditionalSpeedPerWall =
      "v0_alternative_bonus_player_additional_speed_per_wall";
  static constexpr std::string_view AlternativeBonusMaxPlayerAdditionalSpeed =
      "v0_alternative_bonus_max_player_additional_speed";
  static constexpr std::string_view AlternativeBonusSuccessWallMultiplierAmount =
      "v0_alternative_bonus_success_wall_multiplier_amount";
  static constexpr std::string_view AlternativeBonusFinishPerkValue =
      "v0_alternative_bonus_finish_perk_value";
  static constexpr std::string_view AlternativeBonusPodiumReward =
      "v0_alternative_bonus_podium_reward";
  static constexpr std::string_view AlternativeBonusWallIncreaseAmount =
      "v0_alternative_bonus_wall_increase_amount";
  static constexpr std::string_view AlternativeBonusFinishPowerFirstUpgradeBonusAmount =
      "v0_alternative_bonus_finish_power_first_upgrade_bonus_amount";
  // The double underscore is part of the key; with a single one a different key would be asked
  // for.
  static constexpr std::string_view AlternativeBonusDontIncreaseTheWallUntil =
      "v0_alternative_bonus__dont_increase_the_wall_until";
  static constexpr std::string_view AlternativeBonusStartCount = "v0_alternative_bonus_start_count";
  static constexpr std::string_view AlternativeBonusWallIncreasePeriodCount =
      "v0_alternative_bonus_wall_increase_period_count";

  static int32_t GetRandomStartLevel();
  static int32_t GetRandomLoopLevel();

  // `levelNumber` is the saved, zero-based level number; the shown number is one more.
  static bool IsRandomLevel(int32_t levelNumber);
  // Levels past the start level, 0 at or before it. With start 21, saved number 25 is shown as 26
  // and gives 5; with a loop length of 5 that is 5 / 5 + 1, loop 2.
  static int32_t GetRandomLevelDiff(int32_t levelNumber);
  // 0 before the random levels, then 1 for the first loop, one more for each later loop.
  static int32_t GetCurrentRandomLoopLevel(int32_t levelNumber);
};

}  // namespace TolvekGame::Keys
