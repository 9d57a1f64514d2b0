/*
 * Tests when a vibration is given and which clip or preset it uses. A recording backend takes the
 * place of the device and writes each request as a line of text, so a test compares the list of
 * lines. Requests go through PlayFx to the haptics manager, which applies its off switch, its
 * half-second gate and its clip table before the backend hears of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "game/presentation/PlayFx.h"
#include "tests/game/presentation/PresentationScene.h"

using engine::HapticPreset;
using game_testing::HapticsManager;
using TolvekCore::Audio::PlayFx;

namespace {

// Writes into a list it does not own, so the list must outlive the backend.
class RecordingBackend final : public engine::HapticBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>& log) : _log(log) {}
  void PlayPreset(HapticPreset preset) override {
    _log.push_back("preset " + std::string(engine::HapticPresetName(preset)));
  }
  // The line holds the clip's name and then the fallback preset, as in "Soft Success".
  void PlayClip(const engine::HapticClip& clip, HapticPreset fallback) override {
    _log.push_back(clip.name + " " + std::string(engine::HapticPresetName(fallback)));
  }

 private:
  std::vector<std::string>& _log;
};

struct HapticsTest : ::testing::Test {
  game_testing::FlowScene scene;
  std::vector<std::string> felt;

  void SetUp() override {
    engine::Haptics::SetBackend(std::make_unique<RecordingBackend>(felt));
    scene.Boot();
    // The table is filled after the boot, when the manager exists. Just two presets get a clip,
    // which leaves the others to test the fallback.
    auto& dict = HapticsManager().hapticClipDict;
    dict.TryAdd(HapticPreset::SoftImpact, engine::HapticClip{"Soft", {{}}});
    dict.TryAdd(HapticPreset::HeavyImpact, engine::HapticClip{"Heavy", {{}}});
  }
  // Dropping the backend here ends its use of the list before the fixture destroys that list.
  void TearDown() override { engine::Haptics::SetBackend(nullptr); }
};

// The second request comes 0.3 s after the first and is dropped. The third comes 0.6 s after the
// first but only 0.3 s after the dropped one, so a dropped request does not start the wait again.
TEST_F(HapticsTest, OneVibrationPerHalfSecond) {
  PlayFx::PlayHaptic(HapticPreset::HeavyImpact);
  scene.RunFrames(18);  // 0.3 s
  PlayFx::PlayHaptic(HapticPreset::HeavyImpact);
  EXPECT_EQ(felt, (std::vector<std::string>{"Heavy HeavyImpact"}));
  scene.RunFrames(18);  // 0.6 s after the first
  PlayFx::PlayHaptic(HapticPreset::HeavyImpact);
  EXPECT_EQ(felt, (std::vector<std::string>{"Heavy HeavyImpact", "Heavy HeavyImpact"}));
}

TEST_F(HapticsTest, APresetWithoutAClipPlaysTheSoftClipWithItselfAsFallback) {
  PlayFx::PlaySfx(game_testing::Clip(engine::SynthSound::Hit,
                                     TolvekCore::Audio::SfxClipData::SfxType::InGameSfx,
                                     HapticPreset::Success));
  EXPECT_EQ(felt, (std::vector<std::string>{"Soft Success"}));
  EXPECT_EQ(engine::Haptics::FallbackPreset(), HapticPreset::Success);
}

// A request that gives nothing must not use up the half second, so the next one passes at once.
TEST_F(HapticsTest, NoneWithoutAClipGivesNothingAndLeavesTheGateOpen) {
  PlayFx::PlaySfx(game_testing::Clip(engine::SynthSound::Hit,
                                     TolvekCore::Audio::SfxClipData::SfxType::InGameSfx));
  EXPECT_TRUE(felt.empty());
  EXPECT_TRUE(HapticsManager().CanGive());
  PlayFx::PlayHaptic(HapticPreset::HeavyImpact);
  EXPECT_EQ(felt, (std::vector<std::string>{"Heavy HeavyImpact"}));
}

TEST_F(HapticsTest, SwitchedOffGivesNothingAndAGateSurvivesALevelLoad) {
  HapticsManager().SetIsDisable(true);
  PlayFx::VacuumStart();
  EXPECT_TRUE(felt.empty());
  HapticsManager().SetIsDisable(false);
  // This one is given and closes the gate, which a delayed call opens again. If the level load
  // killed that call, the gate would stay shut and the last request, 31 frames later, would be
  // missing from the list.
  PlayFx::VacuumStart();
  // A level load kills the package's tweens, not the manager's own delayed call.
  game_testing::FlowScene::Levels().LoadLevel(0);
  scene.RunFrames(31);
  PlayFx::VacuumStart();
  EXPECT_EQ(felt, (std::vector<std::string>{"Soft RigidImpact", "Soft RigidImpact"}));
}

}  // namespace
