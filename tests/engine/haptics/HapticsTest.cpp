// Vibrations on desktop and headless runs: logged, one line each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"

namespace {

using engine::HapticClip;
using engine::HapticPreset;
using engine::Haptics;

// Collects log lines with no backend set. The backend, fallback preset and log settings are static
// and outlive a test, so the constructor sets each one afresh.
class HapticLog : public testing::Test {
 protected:
  HapticLog() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view title, std::string_view text) {
      lines.push_back(std::string(title) + ": " + std::string(text));
    });
    engine::Log::SetEnabled(true);
    Haptics::SetBackend(nullptr);
    Haptics::SetFallbackPreset(HapticPreset::SoftImpact);
  }
  ~HapticLog() override {
    engine::Log::SetEnabled(false);
    // The sink captures this, so it must be cleared before the fixture is destroyed.
    engine::Log::SetSink({});
  }
  std::vector<std::string> lines;
};

TEST_F(HapticLog, EveryPresetIsLoggedByItsName) {
  const char* names[] = {"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                         "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
  // Relies on the presets having the values 0 to 8 in the same order as names; reordering either
  // breaks the comparison below.
  for (int i = 0; i <= 8; ++i) Haptics::Play(static_cast<HapticPreset>(i));
  Haptics::Play(HapticPreset::None);  // nothing to feel, nothing logged
  ASSERT_EQ(9u, lines.size());
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(std::string("Haptics: preset ") + names[i], lines[i]);
}

TEST_F(HapticLog, ClipsAreLoggedWithTheFallbackPreset) {
  // Differs from the fixture's SoftImpact, so the logged line proves that the setting is read.
  Haptics::SetFallbackPreset(HapticPreset::HeavyImpact);
  Haptics::Play(HapticClip{"DoorHit", {{0.0f, 0.05f, 1.0f, 0.5f}}});
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ("Haptics: clip DoorHit (fallback HeavyImpact)", lines[0]);
}

TEST_F(HapticLog, NothingIsWrittenWhileLoggingIsOff) {
  engine::Log::SetEnabled(false);
  // The sink is still set here, so an empty list means the log's own switch held the line back.
  Haptics::Play(HapticPreset::Success);
  EXPECT_TRUE(lines.empty());
}

TEST(VibrationPattern, PresetsStartWithAVibration) {
  // Times alternate on and off, starting with on: 15 on, 60 off, 25 on. The two iterators come
  // from separate calls, so both calls must view the same stored pattern.
  EXPECT_EQ((std::vector<int>{15, 60, 25}),
            std::vector<int>(engine::VibrationPattern(HapticPreset::Success).begin(),
                             engine::VibrationPattern(HapticPreset::Success).end()));
  EXPECT_EQ(1u, engine::VibrationPattern(HapticPreset::LightImpact).size());
  EXPECT_TRUE(engine::VibrationPattern(HapticPreset::None).empty());
}

TEST(VibrationPattern, ClipsBecomeOnAndOffTimesWithOverlapsJoined) {
  HapticClip clip{"Rumble",
                  {{0.1f, 0.05f, 1.0f, 0.5f},
                   {0.12f, 0.08f, 0.5f, 0.5f},  // overlaps the first: one vibration to 0.2 s
                   {0.3f, 0.0f, 1.0f, 0.5f},    // no length: skipped
                   {0.5f, 0.02f, 0.0f, 0.5f},   // no strength: skipped
                   {0.6f, 0.04f, 0.8f, 0.5f}}};
  std::vector<int> pattern;
  clip.AppendVibrationPattern(pattern);
  // In milliseconds, the leading 0 is an empty on time that keeps the on-first order. Then come
  // 100 off, 100 on for the joined pulses (0.1 to 0.2 s), 400 off up to 0.6 s, and 40 on.
  EXPECT_EQ((std::vector<int>{0, 100, 100, 400, 40}), pattern);
  // The length is the end of the last pulse: 0.6 + 0.04 s.
  EXPECT_NEAR(0.64f, clip.Length(), 1e-6f);
}

}  // namespace

TEST(HapticFields, PresetsAndClipsAreAuthoredByName) {
  engine::FieldContext context;
  engine::HapticPreset preset = engine::HapticPreset::Selection;
  engine::ReadValue(engine::Json("None"), preset, context);
  EXPECT_EQ(preset, engine::HapticPreset::None);
  engine::ReadValue(engine::Json("RigidImpact"), preset, context);
  EXPECT_EQ(preset, engine::HapticPreset::RigidImpact);
  // An unknown name throws; it does not quietly become None.
  EXPECT_THROW(engine::ReadValue(engine::Json("Buzz"), preset, context), engine::FieldError);

  engine::HapticClip clip;
  engine::ReadValue(engine::Json::parse(R"({"name": "Door", "pulses": [
      {"start": 0, "duration": 0.02, "intensity": 0.5}, {"start": 0.1, "sharpness": 1}]})"),
                    clip, context);
  ASSERT_EQ(clip.pulses.size(), 2u);
  EXPECT_EQ(clip.name, "Door");
  EXPECT_FLOAT_EQ(clip.pulses[0].intensity, 0.5f);
  // The second pulse gives no duration, so the field keeps its default.
  EXPECT_FLOAT_EQ(clip.pulses[1].duration, 0.02f);  // the default
  EXPECT_EQ(engine::WriteValue(clip, context)["pulses"][1]["sharpness"], 1.0);
}
