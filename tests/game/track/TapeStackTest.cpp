// Tape stacks and the collector door from the shipped templates on a test road with the player:
// rolls counted into a stack at their shown level, the snap slots, collection at the maximum or by
// the player, the conveyor's ride, parking, the hand-over to the gun's magazine, and the growth of
// stacks in the random-level loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/analytics/RemoteKeys.h"
#include "game/core/messages/TapeStackMessages.h"
#include "game/flow/ConveyorController.h"
#include "game/motion/Mover.h"
#include "game/track/TapePlayer.h"
#include "game/track/TapeStackBase.h"
#include "game/track/TapeStackCollectorDoor.h"
#include "game/weapon/Bullet.h"
#include "game/weapon/BulletExplosion.h"
#include "game/weapon/TapeBullet.h"
#include "game/weapon/TapeGunModel.h"
#include "game/weapon/TapeWeaponController.h"
#include "tests/game/track/TrackScene.h"

namespace TolvekGame::InGame {
namespace {

using ReactiveSystem::ReactiveMessageHelper;

class TapeStackTest : public track_testing::TrackScene {
 protected:
  void SetUp() override {
    {
      engine::World::ConstructionScope scope(world);
      game = world.CreateObject("GameManager")->AddComponent<TolvekCore::Managers::GameManager>();
    }
    Load("StackRoad.json");
    ReactiveMessageHelper::OnEvent<TapeStackCollectedREvent>().Subscribe(
        [this](const TapeStackCollectedREvent& m) { collected.push_back(m.Sender.Get()); });
    ReactiveMessageHelper::OnEvent<TapeStackReachedPlayerFromCollectorREvent>().Subscribe(
        [this](const TapeStackReachedPlayerFromCollectorREvent& m) {
          reached.push_back(m.LastEvolvedTapeLevel);
        });
  }

  // A stack from the template at (x, 0, z), far down the road by default, with these levels.
  TapeStackBase* MakeStack(int start, int max, float z = 150.0f, float x = 0.0f) {
    TapeStackBase* stack = Place<TapeStackBase>("TapeStack", z, [=](TapeStackBase& s) {
      s.startTapeLevel = start;
      s.maxTapeLevel = max;
      s.GetTransform().SetPosition({x, 0.0f, z});
    });
    return stack;
  }

  TapeStackCollectorDoor* MakeDoor(float z) {
    return Place<TapeStackCollectorDoor>("TapeStackCollectorDoor", z);
  }

  // A bullet from the shipped template (its roll has a model) launched from `at` down the road
  // with this damage and range.
  Bullet* Launch(engine::Vector3 at, float damage, float range = 20.0f) {
    Bullet* bullet = nullptr;
    {
      engine::World::ConstructionScope scope(world);
      engine::GameObject* object =
          engine::Instantiate(*library.LoadTemplateOrThrow("weapon/Bullet.json"), world);
      object->GetTransform().SetPosition(at);
      bullet = object->GetComponent<Bullet>();
    }
    bullet->Construct(damage, range, 10.0f, true, 0.0f, 0, 20.0f, false, 1);
    return bullet;
  }

  // A roll of `level` handed over by the stack's detector, as a bullet entering it is.
  TapeBullet* Hit(TapeStackBase& stack, int level) {
    Bullet* bullet = Launch(stack.col->GetTransform().Position(), static_cast<float>(level));
    stack.bulletDetector->TriggerBullet(*bullet);
    return LastClone(stack);
  }

  // The newest roll clone on the stack's snap slots.
  static TapeBullet* LastClone(const TapeStackBase& stack) {
    TapeBullet* newest = nullptr;
    for (const auto& slot : stack.tapeSnapRootsList) {
      for (engine::Transform* child : slot->GetTransform().Children()) {
        auto* roll = child->GetGameObject().GetComponent<TapeBullet>();
        if (roll && (!newest || roll->GetGameObject().GetInstanceID() >
                                    newest->GetGameObject().GetInstanceID()))
          newest = roll;
      }
    }
    return newest;
  }

  static int SlotOf(const TapeStackBase& stack, const TapeBullet* roll) {
    for (size_t i = 0; i < stack.tapeSnapRootsList.size(); ++i) {
      if (roll && roll->GetTransform().Parent() == &stack.tapeSnapRootsList[i]->GetTransform())
        return static_cast<int>(i);
    }
    return -1;
  }

  static std::string Label(const TapeStackBase& stack) { return stack.stackLevelTextField->text; }

  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  TapeWeaponController& Weapon() { return *player->WeaponHolders()[0]->GetTapeWeaponController(); }
  std::vector<int> MagazineLevels() {
    std::vector<int> levels;
    for (const auto& roll : Weapon().SpawnedTapeBulletList) levels.push_back(roll->StartLevel);
    return levels;
  }
  void PassDoor(TapeStackCollectorDoor& door) { door.playerDetector->TriggerEnter.Invoke(*player); }

  TolvekCore::Managers::GameManager* game = nullptr;
  std::vector<const TapeStackBase*> collected;
  std::vector<int> reached;
};

TEST_F(TapeStackTest, RollsCountInAtTheLevelTheyShowAndAFullStackIsCollected) {
  TapeStackBase* stack = MakeStack(2, 10);
  EXPECT_EQ(Label(*stack), "2");
  EXPECT_EQ(stack->LastEvolvedTapeLevel(), 2);
  EXPECT_FLOAT_EQ(stack->fillImageList[0]->FillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(stack->stackSkinnedRenderer->GetBlendShapeWeight(0), 80.0f);

  Hit(*stack, 3);
  Seconds(0.2f);
  EXPECT_EQ(stack->CurrentTapeLevel(), 2);  // the clone hands its level over at 0.25 s
  Seconds(0.1f);
  EXPECT_EQ(stack->CurrentTapeLevel(), 5);
  EXPECT_EQ(stack->CountLevel(), 2);
  EXPECT_EQ(Label(*stack), "5");
  Seconds(0.2f);
  Hit(*stack, 4);
  Seconds(0.5f);
  EXPECT_EQ(Label(*stack), "9");
  EXPECT_FLOAT_EQ(stack->FillPercent(), 0.9f);
  // The pile grows towards its new height over half a second from the hand-over.
  const float growing = stack->stackSkinnedRenderer->GetBlendShapeWeight(0);
  EXPECT_LT(growing, 50.0f);
  EXPECT_GT(growing, 10.0f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(stack->stackSkinnedRenderer->GetBlendShapeWeight(0), 10.0f);
  EXPECT_TRUE(collected.empty());

  Hit(*stack, 4);
  Seconds(0.3f);
  EXPECT_EQ(stack->CurrentTapeLevel(), 10);  // held at the maximum
  EXPECT_EQ(stack->LastEvolvedTapeLevel(), 10);
  EXPECT_EQ(Label(*stack), "10");
  EXPECT_TRUE(stack->IsCollected());
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0], stack);
  EXPECT_FALSE(stack->fillRoot->ActiveSelf());
  EXPECT_EQ(stack->platformRoot->GetTransform().Parent(), &level->GetTransform());
  EXPECT_EQ(stack->platformAnimator->CurrentStateName(), "Close");

  // A collected stack takes nothing more.
  Hit(*stack, 5);
  Seconds(0.5f);
  EXPECT_EQ(stack->CurrentTapeLevel(), 10);
  EXPECT_EQ(collected.size(), 1u);
}

TEST_F(TapeStackTest, AFlyingRollCountsInAtTheLevelItShowsWhenItArrives) {
  TapeStackBase* stack = MakeStack(2, 10);
  // The trigger's front face is 0.7 before the stack; a bullet (radius 0.25) meets it 0.95 before.
  const engine::Vector3 contact =
      stack->col->GetTransform().Position() - engine::Vector3{0.0f, 0.0f, 0.95f};
  // A bullet launched so far back that `left` of its damage remains when it arrives (damage
  // falls linearly to 0 over the range).
  auto launchArrivingWith = [&](float damage, float left) {
    Bullet* probe = Launch({0.0f, 50.0f, 0.0f}, damage);  // up in the air, to read its range
    const float range = probe->Range();
    probe->ReturnToPool();
    Launch(contact - engine::Vector3{0.0f, 0.0f, range * (1.0f - left / damage)}, damage);
  };
  launchArrivingWith(5.0f, 2.5f);  // shows 3 on arrival
  Seconds(1.5f);
  EXPECT_EQ(Label(*stack), "5");
  launchArrivingWith(6.0f, 3.5f);  // shows 4
  Seconds(1.5f);
  EXPECT_EQ(Label(*stack), "9");
  EXPECT_EQ(stack->CountLevel(), 5);
}

TEST_F(TapeStackTest, ABurstFillsTheSnapSlotsInTurnAndAPauseStartsAgainAtTheFirst) {
  TapeStackBase* stack = MakeStack(0, 100);
  std::vector<int> slots;
  for (int i = 0; i < 4; ++i) {
    slots.push_back(SlotOf(*stack, Hit(*stack, 1)));
    Seconds(0.1f);
  }
  Seconds(0.6f);
  slots.push_back(SlotOf(*stack, Hit(*stack, 1)));
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 0, 0}));
  Seconds(0.5f);
  EXPECT_EQ(stack->CurrentTapeLevel(), 5);
}

TEST_F(TapeStackTest, TheRollsClonedOntoTheStackCountDownAndAreThrownOff) {
  TapeStackBase* stack = MakeStack(0, 100);
  int added = 0;
  stack->tapeAddedEvent.Add([&added] { ++added; });
  int grown = 0;
  stack->tapeStartedContributeEvent.Add([&grown] { ++grown; });
  TapeBullet* clone = Hit(*stack, 6);
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->IsClone);
  EXPECT_EQ(added, 1);
  Seconds(0.6f);
  EXPECT_TRUE(clone->IsThrown());
  EXPECT_EQ(stack->CurrentTapeLevel(), 6);
  Seconds(0.3f);
  EXPECT_EQ(grown, 1);  // the fill finished growing half a second after the level came in
}

TEST_F(TapeStackTest, ThePlayerRunningIntoAStackCollectsItAtItsLevel) {
  TapeStackBase* stack = MakeStack(4, 10);
  stack->playerDetector->TriggerEnter.Invoke(*player);
  stack->playerDetector->TriggerEnter.Invoke(*player);
  EXPECT_TRUE(stack->IsCollected());
  EXPECT_EQ(stack->LastEvolvedTapeLevel(), 4);
  EXPECT_EQ(collected.size(), 1u);
}

TEST_F(TapeStackTest, AManualMoverStartsOnTheFirstRollAndStopsAtCollection) {
  TolvekCore::CoreMechanics::Mover* mover = nullptr;
  TapeStackBase* stack = Place<TapeStackBase>("TapeStack", 150.0f, [&](TapeStackBase& s) {
    s.startTapeLevel = 0;
    s.maxTapeLevel = 3;
    mover = s.GetGameObject().AddComponent<TolvekCore::CoreMechanics::Mover>();
    mover->initType = TolvekCore::CoreMechanics::InitType::Manually;
    mover->vectors = {{2.0f, 0.0f, 0.0f}};
  });
  Frame();
  EXPECT_FALSE(mover->HasInitialized());
  Hit(*stack, 1);
  EXPECT_TRUE(mover->HasInitialized());
  Seconds(0.5f);
  EXPECT_GT(stack->GetTransform().Position().x, 0.1f);  // sliding to the right
  Hit(*stack, 2);
  Seconds(0.3f);
  ASSERT_TRUE(stack->IsCollected());
  EXPECT_TRUE(mover->HasStopped());
  EXPECT_FALSE(mover->Enabled());
}

TEST_F(TapeStackTest, TheConveyorCarriesACollectedStackOnItsSnapPoint) {
  auto* conveyor = Find("Conveyor").GetGameObject().GetComponent<ConveyorController>();
  engine::Transform& snap = conveyor->snapPoint->GetTransform();
  // Faster than the runner, so what it collected reaches the collector door before it.
  EXPECT_GT(conveyor->speed, player->unitManager->unitSettings->unitMoveSpeed);
  TapeStackBase* stack = MakeStack(4, 10, 150.0f, 2.0f);
  stack->Collect();
  Seconds(0.5f);
  EXPECT_EQ(stack->GetTransform().Parent(), &snap);
  const engine::Vector3 landed = stack->GetTransform().Position();
  EXPECT_NEAR(landed.x, snap.Position().x, 1e-3f);
  EXPECT_NEAR(landed.y, snap.Position().y, 1e-3f);
  EXPECT_NEAR(landed.z, 156.0f, 1e-3f);  // 6 units ahead of where it was collected
  Seconds(1.0f);
  EXPECT_NEAR(stack->GetTransform().Position().z, landed.z + conveyor->speed, 1e-3f);
}

TEST_F(TapeStackTest, TheCollectorDoorParksCarriedStacksAndHandsThemToTheGunOnce) {
  TapeStackCollectorDoor* door = MakeDoor(160.0f);
  EXPECT_EQ(door->stackCountText->text, "0");
  TapeStackBase* stack = MakeStack(2, 10, 150.0f);
  for (int level : {3, 4, 4}) {
    Hit(*stack, level);
    Seconds(0.5f);
  }
  ASSERT_TRUE(stack->IsCollected());
  // Carried into the door by the conveyor: 6 units ahead at once, then at 6 units a second.
  Seconds(1.0f);
  ASSERT_EQ(door->CollectedTapeStacks().size(), 1u);
  EXPECT_EQ(stack->GetTransform().Parent(), &door->stackRootList[0]->GetTransform());
  EXPECT_FALSE(stack->col->Enabled());
  EXPECT_EQ(door->stackCountText->text, "1");
  Seconds(1.5f);
  EXPECT_NEAR(stack->GetTransform().LocalPosition().Magnitude(), 0.0f, 1e-3f);

  EXPECT_EQ(MagazineLevels(), (std::vector<int>{1, 1, 1}));
  const engine::Handle<TapeStackBase> handed = stack;
  PassDoor(*door);
  Seconds(0.5f);
  EXPECT_EQ(reached, (std::vector<int>{10}));
  EXPECT_EQ(MagazineLevels(), (std::vector<int>{10, 1, 1}));
  EXPECT_FALSE(handed);  // landed, and gone
  PassDoor(*door);
  Seconds(0.5f);
  EXPECT_EQ(reached.size(), 1u);
  EXPECT_EQ(MagazineLevels(), (std::vector<int>{10, 1, 1}));
}

TEST_F(TapeStackTest, AStackThatReachesTheDoorWhileJumpingOntoTheConveyorStaysParked) {
  TapeStackCollectorDoor* door = MakeDoor(153.0f);
  TapeStackBase* stack = MakeStack(4, 10, 150.0f);
  stack->Collect();
  Seconds(0.45f);  // the jump onto the conveyor carries it into the door
  ASSERT_EQ(door->CollectedTapeStacks().size(), 1u);
  Seconds(2.0f);
  EXPECT_EQ(stack->GetTransform().Parent(), &door->stackRootList[0]->GetTransform());
  EXPECT_NEAR(stack->GetTransform().LocalPosition().Magnitude(), 0.0f, 1e-3f);
}

TEST_F(TapeStackTest, AFourthStackLandsOnTheFirstMagazineSlotOfAThreeSlotGun) {
  TapeStackCollectorDoor* door = MakeDoor(160.0f);
  std::vector<TapeStackBase*> stacks;
  for (int i = 0; i < 4; ++i) {
    stacks.push_back(MakeStack(4 + i, 10, 150.0f, 0.0f));
    door->Park(*stacks.back());
  }
  EXPECT_EQ(stacks[3]->GetTransform().Parent(), &door->stackRootList[3]->GetTransform());
  const TapeGunModel& model = *Weapon().ActiveGunModel();
  ASSERT_EQ(model.tapeRootList.size(), 3u);
  PassDoor(*door);
  EXPECT_EQ(stacks[3]->GetTransform().Parent(), &model.tapeRootList[0]->GetTransform());
  EXPECT_EQ(stacks[1]->GetTransform().Parent(), &model.tapeRootList[1]->GetTransform());
  Seconds(0.5f);
  EXPECT_EQ(reached, (std::vector<int>{4, 5, 6, 7}));
  // Each evolves the lowest roll, front first: 1,1,1 -> 4,1,1 -> 4,5,1 -> 4,5,6 -> 7,5,6.
  EXPECT_EQ(MagazineLevels(), (std::vector<int>{7, 5, 6}));
}

TEST_F(TapeStackTest, StacksGrowInTheRandomLevelLoop) {
  EXPECT_EQ(TapeStackBase::RandomLoopBonus(5.0f, 100.0f, 0), 0);
  EXPECT_EQ(TapeStackBase::RandomLoopBonus(5.0f, 100.0f, 3), 15);
  EXPECT_EQ(TapeStackBase::RandomLoopBonus(5.0f, 100.0f, 30), 100);
  EXPECT_EQ(TapeStackBase::RandomLoopBonus(2.5f, 100.0f, 1), 2);  // halves to even
  EXPECT_EQ(TapeStackBase::RandomLoopBonus(2.5f, 100.0f, 3), 8);

  // A saved level number in the third loop, then one in the thirtieth, with the remote defaults.
  auto levelInLoop = [](int loop) {
    for (int n = 0; n < 10000; ++n) {
      if (Keys::RemoteKeys::GetCurrentRandomLoopLevel(n) == loop) return n;
    }
    return -1;
  };
  struct Case {
    int loop;
    int start, max;
  };
  for (const Case& c : {Case{3, 17, 35}, Case{30, 102, 120}}) {
    game->GetCoreSaveData()->LevelNumber = levelInLoop(c.loop);
    ASSERT_GE(game->GetCoreSaveData()->LevelNumber, 0);
    TapeStackBase* stack = MakeStack(2, 20);
    EXPECT_EQ(stack->startTapeLevel, c.start) << "loop " << c.loop;
    EXPECT_EQ(stack->maxTapeLevel, c.max) << "loop " << c.loop;
    EXPECT_EQ(stack->CurrentTapeLevel(), c.start) << "loop " << c.loop;
  }
}

TEST_F(TapeStackTest, OnlyABulletInFlightHandsItsRollOver) {
  TapeStackBase* stack = MakeStack(0, 100);
  BulletDetector& detector = *stack->bulletDetector;
  Bullet* bullet = Launch(stack->col->GetTransform().Position(), 3.0f);
  int returns = 0;
  bullet->Initialize([&returns](Bullet* pooled) {
    ++returns;
    pooled->GetGameObject().SetActive(false);
  });
  engine::Collider& sphere = *bullet->GetGameObject().GetComponent<engine::Collider>();
  detector.OnTriggerEnter(sphere);
  // The same bullet again, now back in its pool: nothing more is handed over.
  detector.OnTriggerEnter(sphere);
  Seconds(0.5f);
  EXPECT_EQ(stack->CurrentTapeLevel(), 3);
  EXPECT_FALSE(bullet->IsFlying());
  EXPECT_EQ(returns, 1);
}

TEST_F(TapeStackTest, ATapeLineShootsIntoTheStackAndIsKeptForTheNextRoll) {
  TapeStackBase* stack = MakeStack(0, 100);
  engine::Transform& lines = stack->lineRendererSpawnRoot->GetTransform();
  Hit(*stack, 2);
  Seconds(0.5f);  // handed over at 0.25 s: the head has shot in, the tail waits
  ASSERT_EQ(lines.ChildCount(), 1u);
  auto* line = lines.Children()[0]->GetGameObject().GetComponent<engine::LineRenderer>();
  EXPECT_TRUE(line->GetGameObject().ActiveSelf());
  const engine::Vector3 end = stack->lineRendererEndPosTarget->GetTransform().Position();
  EXPECT_LT((line->endPosition - end).Magnitude(), 1e-3f);  // the head is in, the tail follows
  EXPECT_GT((line->startPosition - end).Magnitude(), 0.1f);
  Seconds(0.35f);
  EXPECT_FALSE(line->GetGameObject().ActiveSelf());
  Hit(*stack, 2);
  Seconds(0.3f);
  EXPECT_EQ(lines.ChildCount(), 1u);
  EXPECT_TRUE(line->GetGameObject().ActiveSelf());
}

TEST_F(TapeStackTest, TheTapePlayerFreezesTheSteeringAndLeavesTheCameraBehind) {
  TapePlayer* tape = TapePlayer::Instance();
  ASSERT_NE(tape, nullptr);
  TapePlayer* registered = nullptr;
  EXPECT_TRUE(TolvekCore::Helpers::TolvekObjectHelper::TryToGetObj<TapePlayer>(
      tape->GetGameObject().GetInstanceID(), registered));
  EXPECT_EQ(registered, tape);
  tape->DisableInput();
  for (const auto& controller : tape->swerveInputController) EXPECT_TRUE(controller->DisableInput);
  EXPECT_EQ(tape->cameraFollower->GetTransform().Parent(), &level->GetTransform());
  tape->GetGameObject().SetActive(false);
  EXPECT_EQ(TapePlayer::Instance(), nullptr);
}

TEST_F(TapeStackTest, APileWithABadMeasureIsRefusedNamingIt) {
  const auto pile = [this](const std::string& mesh) {
    std::string error;
    auto source = library.ParseTemplate(
        "templates/track/Bad.json",
        R"({"name": "P", "components": [{"type": "MeshRenderer", "mesh": )" + mesh + "}]}");
    engine::GameObject* built =
        source ? engine::Instantiate(*source, world, nullptr, &error) : nullptr;
    return built ? std::string() : error;
  };
  EXPECT_EQ(pile(R"({"builder": "TapePile", "rolls": 3})"), "");
  EXPECT_NE(pile(R"({"builder": "TapePile", "coreRadius": 0.9})")
                .find("field 'mesh.coreRadius': must be between 0 and 0.6, got 0.9"),
            std::string::npos);
  EXPECT_NE(pile(R"({"builder": "TapePile", "rolls": 0})").find("field 'mesh.rolls'"),
            std::string::npos);
}

}  // namespace
}  // namespace TolvekGame::InGame
