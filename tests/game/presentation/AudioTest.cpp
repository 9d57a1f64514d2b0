/*
 * Tests how sound effects, music and loops reach their audio sources, how the player's switches
 * silence them, and what the real game scene holds once it has loaded. The first group boots a
 * small flow scene and sends clips through the static PlayFx calls, then reads the result from the
 * audio manager's sources and start events. The boot test writes the saved switches before it
 * boots, because they are read at that moment. The last two tests load the authored scene from the
 * assets folder, so they need the type and scene registrations first. Preferences and static
 * counters live as long as the process, so tests that change them set or restore them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/audio/SynthSounds.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameStateHandler.h"
#include "game/flow/PlayerSettingsData.h"
#include "game/flow/SettingsManager.h"
#include "game/flow/StartupScenes.h"
#include "game/presentation/HitNumberStatic.h"
#include "game/presentation/PlayFx.h"
#include "game/presentation/StateDrivenCameraManager.h"
#include "game/util/CoinSpawner.h"
#include "game/wiring/GameScene.h"
#include "game/wiring/GameTypes.h"
#include "tests/game/presentation/PresentationScene.h"
#include "tests/game/support/TempFolder.h"

using engine::SynthSound;
using game_testing::Audio;
using game_testing::Clip;
using TolvekCore::Audio::PlayFx;
using SfxType = TolvekCore::Audio::SfxClipData::SfxType;
using TolvekCore::Managers::StateDrivenCameraManager;
using TolvekCore::Managers::TolvekCameraState;

namespace {

struct AudioTest : ::testing::Test {
  game_testing::FlowScene scene;
  void SetUp() override { scene.Boot(); }
};

TEST_F(AudioTest, RepeatedPitchStepHitsRiseUntilAnotherClipOrALevelLoad) {
  auto hit = Clip(SynthSound::Hit, SfxType::InGameSfxWithPitch);
  auto other = Clip(SynthSound::Coin, SfxType::InGameSfxWithPitch);
  engine::AudioSource& source = *Audio().sfxAudioSourceWithPitch;
  for (float expected : {1.0f, 1.05f, 1.1f, 1.15f, 1.2f}) {
    PlayFx::PlaySfx(hit);
    EXPECT_NEAR(source.Pitch(), expected, 1e-5f);
  }
  // Another clip starts at 1.0 and takes over as the remembered clip. The first clip therefore
  // starts over when it comes back, instead of going on from 1.25, and climbs again from its
  // second play.
  PlayFx::PlaySfx(other);
  EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
  PlayFx::PlaySfx(hit);
  EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
  PlayFx::PlaySfx(hit);
  EXPECT_NEAR(source.Pitch(), 1.05f, 1e-5f);

  // A level load resets the steps.
  game_testing::FlowScene::Levels().LoadLevel(0);
  EXPECT_TRUE(Audio().PitchKey().empty());
  PlayFx::PlaySfx(hit);
  EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
}

// The manager's value is already the pitch for the next play. After 80 plays it is 1 + 80 * 0.05 =
// 5.0, while the last play asked the source for 4.95 and the source held it at kMaxPitch.
TEST_F(AudioTest, ThePitchValueHasNoUpperLimitWhileTheSourceClampsWhatItPlays) {
  auto hit = Clip(SynthSound::Hit, SfxType::InGameSfxWithPitch);
  for (int i = 0; i < 80; ++i) PlayFx::PlaySfx(hit);
  EXPECT_NEAR(Audio().PitchValue(), 1.0f + 80 * 0.05f, 1e-4f);
  EXPECT_FLOAT_EQ(Audio().sfxAudioSourceWithPitch->Pitch(), engine::kMaxPitch);
}

// Each listener adds a word when its kind of clip starts, so the order of the words shows the
// routing. Six kinds are played but five words are expected, since HapticOnly starts no sound at
// all.
TEST_F(AudioTest, EachKindGoesToItsSource) {
  std::vector<const char*> started;
  Audio().OnSfxAudioClipStarted.Add([&] { started.push_back("sfx"); });
  Audio().OnSfxAudioClipWithPitchStarted.Add([&] { started.push_back("pitch"); });
  Audio().OnUIAudioClipStarted.Add([&] { started.push_back("ui"); });
  Audio().OnSoundTrackAudioClipStarted.Add([&] { started.push_back("music"); });
  Audio().OnContinuousAudioClipStarted.Add([&] { started.push_back("continuous"); });
  for (SfxType type : {SfxType::InGameSfx, SfxType::InGameSfxWithPitch, SfxType::HapticOnly,
                       SfxType::UI, SfxType::Soundtrack, SfxType::Continuous}) {
    PlayFx::PlaySfx(Clip(SynthSound::Click, type));
  }
  EXPECT_EQ(started, (std::vector<const char*>{"sfx", "pitch", "ui", "music", "continuous"}));
  EXPECT_TRUE(Audio().soundTrackAudioSource->IsPlaying());
  EXPECT_TRUE(Audio().continuousAudioSourceSample->IsPlaying());
  // The continuous source loops, so it sounds until something stops it, unlike a one-shot effect.
  EXPECT_TRUE(Audio().continuousAudioSourceSample->Loop());
  // An effect without a clip plays nothing.
  started.clear();
  PlayFx::PlaySfx({});
  EXPECT_TRUE(started.empty());
}

// The sound switch leaves the soundtrack alone; the music switch is the one that stops it.
TEST_F(AudioTest, MusicHasItsOwnSwitch) {
  auto music = Clip(SynthSound::Win, SfxType::Soundtrack);
  Audio().SetDisableAudio(true);
  PlayFx::PlaySfx(music);
  EXPECT_EQ(Audio().soundTrackAudioSource->Clip(), music.sfxClip);
  EXPECT_TRUE(Audio().soundTrackAudioSource->IsPlaying());

  Audio().SetDisableMusic(true);
  EXPECT_FALSE(Audio().soundTrackAudioSource->IsPlaying());
  auto next = Clip(SynthSound::Fail, SfxType::Soundtrack);
  // With music off, a new soundtrack is still put on the source but not started. Without that,
  // switching music back on would bring back the earlier clip, or none.
  PlayFx::PlaySfx(next);
  EXPECT_EQ(Audio().soundTrackAudioSource->Clip(), next.sfxClip);
  EXPECT_FALSE(Audio().soundTrackAudioSource->IsPlaying());
  Audio().SetDisableMusic(false);
  EXPECT_TRUE(Audio().soundTrackAudioSource->IsPlaying());
}

// The loop comes back without a new PlaySfx call when sound is switched on again, so the manager
// must keep its clip while sound is off.
TEST_F(AudioTest, SoundOffAndOnResumesAContinuousLoopAndSilencesEffects) {
  PlayFx::PlaySfx(Clip(SynthSound::Shake, SfxType::Continuous));
  engine::AudioSource& loop = *Audio().continuousAudioSourceSample;
  ASSERT_TRUE(loop.IsPlaying());
  Audio().SetDisableAudio(true);
  EXPECT_FALSE(loop.IsPlaying());
  int effects = 0;
  // The listener is added after the switch, so it counts just the effect played while sound is
  // off. The start event must not fire for an effect that is not heard.
  Audio().OnSfxAudioClipStarted.Add([&] { ++effects; });
  PlayFx::PlaySfx(Clip(SynthSound::Hit, SfxType::InGameSfx));
  EXPECT_EQ(effects, 0);
  Audio().SetDisableAudio(false);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_FALSE(loop.Mute());
}

// The clip starts the loop, and the test starts the keep-alive routine itself to control when it
// begins to count.
TEST_F(AudioTest, TheKeepAliveStopsAContinuousSoundNotRenewedFor0_2Seconds) {
  PlayFx::PlaySfx(Clip(SynthSound::Shake, SfxType::Continuous));
  Audio().StartRoutine(Audio().ContinuousKeepAlive());
  for (int frame = 0; frame < 30; ++frame) {  // renewed every 6 frames (0.1 s)
    // Renewals fall on frames 0, 6, 12, 18 and 24. The gap of 0.1 s stays under the 0.2 s limit,
    // so the loop is still playing after 30 frames.
    if (frame % 6 == 0) Audio().PlayContinuousSound();
    scene.RunFrames(1);
  }
  EXPECT_TRUE(Audio().continuousAudioSourceSample->IsPlaying());
  // Six frames have run since the renewal at frame 24, and 14 more make 20, about 0.33 s. That is
  // past the limit, so the routine stops the source, takes its clip away and ends itself.
  scene.RunFrames(14);
  EXPECT_FALSE(Audio().continuousAudioSourceSample->IsPlaying());
  EXPECT_EQ(Audio().continuousAudioSourceSample->Clip(), nullptr);
  EXPECT_FALSE(Audio().KeepAliveRunning());
}

// Sound and haptics are saved as off and music is left as it was, so the boot must apply each
// switch on its own.
TEST(AudioBoot, TheSavedSwitchesAreAppliedAtBootAndTheSettingsSwitchesReachTheManagers) {
  game_testing::FlowScene scene;
  {
    // The settings object lives in its own block, so it is gone before the boot and the managers
    // can get the values from the preferences alone.
    TolvekCore::Utility::PlayerSettingsData saved(engine::Preferences());
    saved.SetSoundDisabled(true);
    saved.SetHapticDisabled(true);
  }
  scene.Boot();
  EXPECT_TRUE(Audio().DisableAudio());
  EXPECT_FALSE(Audio().DisableMusic());
  EXPECT_TRUE(game_testing::HapticsManager().IsDisable());

  auto& settings = *TolvekCore::Helpers::Singleton::Get<TolvekCore::Managers::SettingsManager>();
  // Each click flips its switch: sound and haptics go from off to on, and music from on to off.
  // The managers are checked right after, with no frame between, so the change must reach them
  // within the click.
  settings.SoundButtonClicked();
  settings.MusicButtonClicked();
  settings.HapticButtonClicked();
  EXPECT_FALSE(Audio().DisableAudio());
  EXPECT_TRUE(Audio().DisableMusic());
  EXPECT_FALSE(game_testing::HapticsManager().IsDisable());
  settings.MusicButtonClicked();  // the process's store outlives the test
}

// Loads the scene as the game does and checks that the links made in its files arrive in the
// managers.
TEST(GameSceneFile, BootsWithTheMusicEffectsCameraRigAndHitNumbers) {
  // The folder is declared before the world, so it is destroyed after it and exists for as long as
  // the world may use it.
  game_testing::TempFolder data;
  engine::DataFolder::SetPath(data.Path());
  engine::World world;
  engine::AssetLibrary assets(SWERVESHOT_ASSETS_DIR);
  // Both registrations come before the load, which finds the scene by name and builds its
  // components from the registered types.
  TolvekGame::RegisterGameTypes();
  TolvekGame::RegisterSceneFiles(world, assets);
  ASSERT_TRUE(world.LoadSceneNow(TolvekGame::kGameSceneName));
  // Input is given an empty state before the frame runs, so nothing is pressed during it.
  world.GetInput().BeginFrame({});
  world.RunFrame(1.0f / 60.0f);

  EXPECT_TRUE(Audio().soundTrackAudioSource->IsPlaying());
  EXPECT_EQ(Audio().soundTrackAudioSource->Clip()->Name(), "Music");
  EXPECT_NE(Audio().CriticalHitSfx(), nullptr);
  EXPECT_NE(game_testing::HapticsManager().hapticClipDict.Find(engine::HapticPreset::SoftImpact),
            nullptr);
  auto* cameras = TolvekCore::Helpers::Singleton::Get<StateDrivenCameraManager>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->VirtualCameraList().size(), 9u);
  EXPECT_EQ(cameras->CurrentState, TolvekCameraState::Preparing);
  ASSERT_NE(cameras->MainCamera(), nullptr);
  EXPECT_NE(cameras->MainCamera()->GetGameObject().GetComponent<engine::CameraBrain>(), nullptr);
  // The list follows the order of the camera states, so index 0 is the Preparing camera.
  EXPECT_EQ(cameras->StateDriven()->LiveChild(), cameras->VirtualCameraList()[0]);

  // The hit numbers spawn from the scene's coin spawner.
  ASSERT_NE(TolvekCore::Essential::CoinSpawner::Instance(), nullptr);
  // The counter is static and keeps its value between tests in one process. Setting it to 0 gives
  // the spawned text a known starting point.
  Game::Systems::HitNumberSystem::HitNumberStatic::CritCounter = 0;
  auto* word = Game::Systems::HitNumberSystem::HitNumberStatic::SpawnHitText({0, 1, 5});
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->GetComponent<engine::TextMesh>()->text,
            Game::Systems::HitNumberSystem::HitNumberStatic::HitTextsList[0]);
  auto* critical = Game::Systems::HitNumberSystem::HitNumberStatic::PublishCriticalHit({});
  ASSERT_NE(critical, nullptr);
  EXPECT_EQ(critical->ShownText(), "CRITICAL!");

  // Loads a handful of effect files directly. A file that cannot be loaded prints its error, and
  // one whose clip reference leads nowhere prints its name.
  for (const char* name : {"BasicHit", "Jump", "Shoot", "Explosion", "UIClick", "Evolve"}) {
    std::string error;
    auto sfx =
        assets.Load<TolvekCore::Audio::SfxData>(std::string("sfx/") + name + ".json", &error);
    ASSERT_TRUE(sfx) << error;
    EXPECT_NE(sfx->clipData.sfxClip, nullptr) << name;
  }
}

// Going back to InGame after a pause must not ask for the Game camera a second time, as that would
// put the blend time back to its entry value.
TEST(GameSceneFile, InGameEnteredTwiceChangesTheCameraOnce) {
  game_testing::TempFolder data;
  engine::DataFolder::SetPath(data.Path());
  engine::World world;
  engine::AssetLibrary assets(SWERVESHOT_ASSETS_DIR);
  TolvekGame::RegisterGameTypes();
  TolvekGame::RegisterSceneFiles(world, assets);
  ASSERT_TRUE(world.LoadSceneNow(TolvekGame::kGameSceneName));  // level 1 brings the player
  auto frame = [&world] {
    world.GetInput().BeginFrame({});
    world.RunFrame(1.0f / 60.0f);
  };
  frame();
  auto& cameras = *TolvekCore::Helpers::Singleton::Get<StateDrivenCameraManager>();
  auto& state = *TolvekCore::Utility::GameStateHandler::Instance();
  ASSERT_EQ(cameras.CurrentState, TolvekCameraState::Preparing);
  // The player's camera follower is followed by the cameras it was given and, through the rig,
  // by the others (the ramp and podium cameras).
  ASSERT_TRUE(cameras.StateDriven()->follow);
  EXPECT_EQ(cameras.StateDriven()->follow->Name(), "CameraFollower");
  EXPECT_EQ(cameras.GetCameraByState(TolvekCameraState::Game)->follow,
            cameras.StateDriven()->follow);

  // The camera changes inside the state change itself, before a frame runs, and entering the game
  // sets a blend of 0.5 s.
  state.ChangeGameState(TolvekCore::Utility::GameState::InGame);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Game);
  EXPECT_FLOAT_EQ(cameras.StateDriven()->defaultBlendTime, 0.5f);
  frame();
  // The value 2.0 is a marker. If the second InGame asked for the camera again, the blend time
  // would be 0.5 again and the last check would fail.
  cameras.ChangeEaseInOutTime(2.0f);
  state.ChangeGameState(TolvekCore::Utility::GameState::Paused);
  state.ChangeGameState(TolvekCore::Utility::GameState::InGame);
  EXPECT_EQ(cameras.CurrentState, TolvekCameraState::Game);
  EXPECT_FLOAT_EQ(cameras.StateDriven()->defaultBlendTime, 2.0f);  // not asked to blend again
}

}  // namespace
