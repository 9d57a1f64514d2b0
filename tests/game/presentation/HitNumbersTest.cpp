/*
 * Drives the hit-number statics, the coin spawner and the camera shaker through real frames and
 * checks what a player would see or hear. A call such as SpawnHitText goes from the static class
 * to the spawner placed on the canvas, which hands back a number from its pool, and on a critical
 * hit also to the event, the sound and the shake. The two counters in HitNumberStatic outlive a
 * test, so the fixture zeroes them before it boots the scene. The coin test stands apart from the
 * fixture, because it needs a shop scene whose income upgrade scales each coin's pay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/VirtualCamera.h"
#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/HitNumberMessages.h"
#include "game/presentation/CameraRigShaker.h"
#include "game/presentation/HitNumberStatic.h"
#include "game/util/Coin.h"
#include "game/util/CoinSpawner.h"
#include "tests/game/presentation/PresentationScene.h"
#include "tests/game/progression/ShopScene.h"

using Game::Systems::HitNumberSystem::CameraRigShaker;
using Game::Systems::HitNumberSystem::CriticalHitREvent;
using Game::Systems::HitNumberSystem::HitNumberStatic;
using TolvekCore::Essential::CoinSpawner;
using TolvekCore::Essential::FloatingNumber;

namespace {

// The flow scene with a coin spawner holding a template for each kind of floating number, the
// critical and shake sounds, and a shaker on the game's virtual camera.
struct HitNumbers : ::testing::Test {
  game_testing::FlowScene scene;
  CoinSpawner* spawner = nullptr;
  engine::VirtualCamera* camera = nullptr;
  int effectsPlayed = 0;

  void SetUp() override {
    // These statics keep their values from one test to the next in the same process, and the tests
    // below count hits from zero.
    HitNumberStatic::HitCount = 0;
    HitNumberStatic::CritCounter = 0;
    scene.Boot();
    auto effect = std::make_shared<TolvekCore::Audio::SfxData>();
    effect->clipData = game_testing::Clip(engine::SynthSound::CriticalHit,
                                          TolvekCore::Audio::SfxClipData::SfxType::InGameSfx);
    // Both sounds share one effect and one counter, so effectsPlayed tells how many sounds started
    // but not which. The tests tell them apart by what they triggered just before.
    game_testing::Audio().criticalHitSfx = engine::AssetRef<TolvekCore::Audio::SfxData>(effect);
    game_testing::Audio().shakeSfx = engine::AssetRef<TolvekCore::Audio::SfxData>(effect);
    game_testing::Audio().OnSfxAudioClipStarted.Add([this] { ++effectsPlayed; });

    engine::GameObject* canvas = scene.world.CreateObject("Canvas");
    // The canvas stays inactive until all six templates are assigned, so nothing that runs on
    // activation meets an empty one. The rig below is switched off for the same reason while its
    // shaker is given the camera.
    canvas->SetActive(false);
    spawner = canvas->AddComponent<CoinSpawner>();
    for (TolvekCore::Blueprint* number :
         {&spawner->basicNumber, &spawner->hitNumber, &spawner->criticalHitNumber,
          &spawner->obstacleNumber, &spawner->moneyNumber, &spawner->decreaseExp}) {
      *number = TolvekCore::Blueprint::Of<FloatingNumber>("Number");
    }
    canvas->SetActive(true);
    engine::GameObject* rig = scene.world.CreateObject("GameCamera");
    camera = rig->AddComponent<engine::VirtualCamera>();
    rig->SetActive(false);
    rig->AddComponent<CameraRigShaker>()->virtualCamera = camera;
    rig->SetActive(true);
  }
};

// Spawns 22 hits and places hit n at z = n, so the critical event can be recognised by its
// position, z = 21. The words repeat every five hits, while the colours follow a longer list of
// their own.
TEST_F(HitNumbers, WordsAndColoursTurnOverAndTheTwentyFirstHitIsCritical) {
  int criticals = 0;
  auto subscription = ReactiveSystem::ReactiveMessageHelper::OnEvent<CriticalHitREvent>().Subscribe(
      [&](const CriticalHitREvent& e) {
        ++criticals;
        EXPECT_EQ(e.ParticleSpawnPos, engine::Vector3(0, 0, 21));
      });
  std::vector<std::string> words;
  std::vector<engine::Color> colours;
  for (int hit = 1; hit <= 22; ++hit) {
    FloatingNumber* shown = HitNumberStatic::SpawnHitText({0, 0, static_cast<float>(hit)});
    ASSERT_NE(shown, nullptr) << hit;
    words.push_back(shown->ShownText());
    colours.push_back(shown->leftTextColor);
    // The critical hit resets CritCounter and leaves HitCount alone, so after 21 spawns the count
    // is 20.
    if (hit == 21) {
      EXPECT_EQ(criticals, 1);
      EXPECT_EQ(effectsPlayed, 1);  // the critical sound
      EXPECT_EQ(HitNumberStatic::CritCounter, 0);
      EXPECT_EQ(HitNumberStatic::HitCount, 20);
    }
  }
  EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + 6),
            (std::vector<std::string>{"HIT", "POW", "OUCH", "ZBAM", "PAT", "HIT"}));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(colours[static_cast<size_t>(i)],
              HitNumberStatic::HitColorList[static_cast<size_t>(i)]);
  EXPECT_EQ(colours[5], HitNumberStatic::HitColorList[5]);
  // The 22nd spawn is the 21st counted one, so it picks word 20 % 5 = 0, "HIT". Had the critical
  // hit been counted, 21 % 5 = 1 would have given "POW".
  EXPECT_EQ(words[21], "HIT");
  EXPECT_EQ(colours[21], HitNumberStatic::HitColorList[9]);
  EXPECT_EQ(criticals, 1);
  subscription.Dispose();
}

TEST_F(HitNumbers, ASoftShakeRestartsTheCountTowardsTheNextCritical) {
  // Without the reset by the shake, the sixth hit of the second loop would be the 21st in a row
  // and turn critical. With it, 15 + 20 = 35 plain hits are counted before the next critical one.
  for (int i = 0; i < 15; ++i) HitNumberStatic::SpawnHitText({});
  HitNumberStatic::PublishShake();
  EXPECT_EQ(effectsPlayed, 1);  // the shake sound
  EXPECT_EQ(HitNumberStatic::CritCounter, 0);
  for (int i = 0; i < 20; ++i) HitNumberStatic::SpawnHitText({});
  EXPECT_EQ(HitNumberStatic::HitCount, 35);
  HitNumberStatic::SpawnHitText({});
  EXPECT_EQ(HitNumberStatic::HitCount, 35);  // the critical one does not count
  EXPECT_EQ(effectsPlayed, 2);
}

// Whole values are shown without a decimal point and 1.5 keeps its fraction. The obstacle number
// takes its text ready made.
TEST_F(HitNumbers, TheOtherNumbersShowTheirValueAndTheDamageSpawnerSpawnsNothing) {
  EXPECT_EQ(HitNumberStatic::SpawnNumber({}, 12.0f)->ShownText(), "12");
  EXPECT_EQ(HitNumberStatic::SpawnObstacleNumber({}, "-3")->ShownText(), "-3");
  EXPECT_EQ(HitNumberStatic::SpawnMoney({}, 250.0f)->ShownText(), "250");
  EXPECT_EQ(HitNumberStatic::DecreaseExp({}, 1.5f)->ShownText(), "1.5");
  EXPECT_EQ(HitNumberStatic::SpawnDamageNumber({}, 4.0f), nullptr);
}

TEST_F(HitNumbers, FinishedNumbersAreReusedInsteadOfBuiltAgain) {
  FloatingNumber* first = HitNumberStatic::SpawnHitText({1, 0, 0});
  ASSERT_NE(first, nullptr);
  const float lifetime = first->lifetime;
  // The lifetime is in seconds and a frame lasts 1/60 s. The two extra frames cover the fraction
  // lost in the cast and the frame in which the number switches itself off.
  scene.RunFrames(static_cast<int>(lifetime * 60.0f) + 2);
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  // Spawning straight from the pool must return the same object. An instance count of 1 shows that
  // no second one was built, and the position shows that a reused number is moved to its new
  // place.
  EXPECT_EQ(spawner->HitNumber().Spawn({2, 0, 0}), first);
  EXPECT_EQ(spawner->HitNumber().InstanceCount(), 1);
  EXPECT_EQ(first->GetTransform().Position(), engine::Vector3(2, 0, 0));
}

TEST_F(HitNumbers, AShakeRisesToItsIntensityAndBackAndEndsAtZeroHoweverItEnds) {
  HitNumberStatic::PublishCriticalHit({});
  scene.RunFrames(6);  // 0.1 s
  // The shake takes 0.1 s to rise to 3 and 0.1 s to fall, so the sixth frame is its peak and the
  // twelfth its end.
  EXPECT_NEAR(camera->noiseAmplitude, 3.0f, 1e-4f);
  scene.RunFrames(6);  // 0.2 s
  EXPECT_FLOAT_EQ(camera->noiseAmplitude, 0.0f);

  // A second critical hit 0.05 s after the first restarts the shake from 0.
  HitNumberStatic::PublishCriticalHit({});
  scene.RunFrames(3);
  EXPECT_GT(camera->noiseAmplitude, 0.0f);
  HitNumberStatic::PublishCriticalHit({});
  // Read before another frame runs: the restart itself has to put the gain back to 0, not the next
  // update.
  EXPECT_FLOAT_EQ(camera->noiseAmplitude, 0.0f);
  scene.RunFrames(3);
  const float halfWay = camera->noiseAmplitude;
  // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, so the gain is 3 * 0.75 = 2.25.
  EXPECT_NEAR(halfWay, 3.0f * 0.75f, 1e-3f);  // the default out-quad ease at half of 0.1 s

  // A level load kills the running shake without completing it: the gain still ends at 0.
  game_testing::FlowScene::Levels().LoadLevel(0);
  EXPECT_FLOAT_EQ(camera->noiseAmplitude, 0.0f);
  // Twelve more frames cover a whole shake, so a killed one that still wrote to the camera would
  // show here.
  scene.RunFrames(12);
  EXPECT_FLOAT_EQ(camera->noiseAmplitude, 0.0f);
}

// A coin value of -1 pays 1 times the income factor. With the upgrade at +50% that is 1.5 a coin
// and 7.5 for the five.
TEST(Coins, FiveCoinsOfValueMinusOnePayTheIncomeBoostedOneEachAsTheyArrive) {
  game_testing::ShopFolder folder;
  auto income = game_testing::MakeUpgrade("Income", 5);
  income->levelToRealValueDict.Set(0, 0.5f);
  game_testing::ShopScene scene(folder, {income}, income);
  scene.Boot();
  game_testing::ShopScene::Upgrades().GetUpgradeData("Income")->Upgrade(false);  // +50%
  auto& money = *game_testing::ShopScene::Score().GameScore();
  // Read after the upgrade, so whatever that does to the balance stays out of the coins' total.
  const float before = money.Value();

  engine::GameObject* canvas = scene.world.CreateObject("Canvas");
  canvas->SetActive(false);
  auto* spawner = canvas->AddComponent<CoinSpawner>();
  spawner->coinBlueprint = TolvekCore::Blueprint::Of<TolvekCore::Essential::Coin>("Coin");
  canvas->SetActive(true);
  spawner->SpawnCoins({}, 5, -1, false, true, true);
  scene.RunFrames(1);
  EXPECT_FLOAT_EQ(money.Value(), before);
  std::vector<float> paid;
  for (int frame = 0; frame < 120; ++frame) {
    scene.RunFrames(1);
    const float now = money.Value() - before;
    // Keeps a total only when it differs from the last, so paid lists the steps in which the money
    // grew. Coins landing all together would leave at most two entries, 0 and 7.5, which is why
    // more than two are required.
    if (paid.empty() || paid.back() != now) paid.push_back(now);
  }
  EXPECT_FLOAT_EQ(paid.back(), 5 * 1.5f);
  EXPECT_GT(paid.size(), 2u);  // the coins arrive at their own times
}

}  // namespace
