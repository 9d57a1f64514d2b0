/*
 * Runs movers and rotators in a test world for a set number of frames and compares the result with
 * distances and angles worked out by hand. Build configures a mechanic, and its init type decides
 * whether it starts by itself or waits for InitManuel. An updater component chosen by the update
 * type then ticks it, while a mechanic under the manager is registered but not ticked. Results
 * depend on the frames already run, so the order of Frames, Pause, Stop and similar calls is part
 * of each scenario.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "game/motion/CoreMechanicsManager.h"
#include "game/motion/MechanicUpdaters.h"
#include "game/motion/Mover.h"
#include "game/motion/Rotator.h"
#include "tests/game/motion/SceneFixture.h"

namespace TolvekCore::CoreMechanics {
namespace {

using engine::Vector3;

// Compares axis by axis with a tolerance, for positions reached by adding up frame steps. Tests
// use exact equality where a mover must land on its final point.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MechanicsTest : public motiontest::SceneFixture {
 protected:
  // Two unit segments from `start`: to start + (1, 0, 0), then to start + (1, 1, 0); at speed 1
  // and 0.25 s frames each segment takes exactly four frames.
  Mover* TwoPointMover(RepeatType repeat, int count = 1, InitType init = InitType::Awake,
                       Vector3 start = {}) {
    return Build<Mover>(
        [&](Mover& m) {
          // These are offsets from the start position, not from the previous point; initialising
          // the mover turns them into positions.
          m.vectors = {{1, 0, 0}, {1, 1, 0}};
          m.repeatType = repeat;
          m.repeatCount = count;
          m.initType = init;
        },
        start);
  }

  // Where the mover is at the end of each four-frame segment.
  std::vector<Vector3> SegmentEnds(Mover& mover, int segments) {
    std::vector<Vector3> ends;
    for (int i = 0; i < segments; ++i) {
      // Samples at fixed intervals and does not look at the mover's state, so it has to be called
      // at the start of a segment. After the mover stops, the last position is simply recorded
      // again.
      Frames(4, 0.25f);
      ends.push_back(mover.GetTransform().Position());
    }
    return ends;
  }
};

TEST_F(MechanicsTest, OnceMoverEndsOnItsLastPointAndStops) {
  Mover* mover = TwoPointMover(RepeatType::Once);
  Frames(4, 0.25f);
  ExpectNear(mover->GetTransform().Position(), {1, 0, 0});
  // Reaching a point that is not the last must not stop the mover.
  EXPECT_FALSE(mover->HasStopped());
  Frames(4, 0.25f);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(1, 1, 0));
  EXPECT_TRUE(mover->HasStopped());
  Frames(8, 0.25f);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(1, 1, 0));
}

TEST_F(MechanicsTest, RepeatMoverVisitsThePointsCountTimesThenStops) {
  Mover* mover = TwoPointMover(RepeatType::Repeat, 2);
  // Two rounds of two points take four segments; the other two show that the mover stays where it
  // stopped.
  std::vector<Vector3> ends = SegmentEnds(*mover, 6);
  ASSERT_EQ(ends.size(), 6u);
  // start -> p0 -> p1, then p1 -> p0 -> p1 (straight back to the first point, not the start),
  // then it stays.
  const Vector3 expected[] = {{1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
  for (size_t i = 0; i < ends.size(); ++i) ExpectNear(ends[i], expected[i]);
  EXPECT_TRUE(mover->HasStopped());
}

TEST_F(MechanicsTest, LoopMoverKeepsGoing) {
  Mover* mover = TwoPointMover(RepeatType::Loop);
  // Forty frames are ten segments, or five rounds, which end on the second point. Two more frames
  // bring it halfway back to the first, at y = 0.5.
  Frames(40, 0.25f);
  EXPECT_FALSE(mover->HasStopped());
  ExpectNear(mover->GetTransform().Position(), {1, 1, 0});
  Frames(2, 0.25f);
  ExpectNear(mover->GetTransform().Position(), {1, 0.5f, 0});
}

TEST_F(MechanicsTest, EaseShapesTheSegmentButNeverLeavesIt) {
  Mover* mover = Build<Mover>([](Mover& m) {
    m.vectors = {{0, 0, 4}};
    m.moveSpeed = 2.0f;  // 2 s
    m.coreEaseType = CoreEaseType::OutBack;
    m.repeatType = RepeatType::Once;
  });
  Frames(1, 0.25f);
  // The first frame is compared with Evaluate itself, at 0.25 s of the 2 s that 4 units take at
  // speed 2.
  EXPECT_NEAR(mover->GetTransform().Position().z,
              4.0f * EaseHelper::Evaluate(0.25f, 2.0f, CoreEaseType::OutBack), 1e-5f);
  for (int i = 0; i < 7; ++i) {
    world.RunFrame(0.25f);
    EXPECT_LE(mover->GetTransform().Position().z, 4.0f);  // the overshoot is clamped
  }
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(0, 0, 4));
}

TEST_F(MechanicsTest, ManualMoverWaitsForInitManuel) {
  Mover* mover = TwoPointMover(RepeatType::Once, 1, InitType::Manually, {2, 0, 0});
  Frames(4, 0.25f);
  EXPECT_FALSE(mover->HasInitialized());
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(2, 0, 0));

  mover->InitManuel();
  mover->InitManuel();  // a second call must not turn the offsets into positions again
  EXPECT_TRUE(mover->HasBegan());
  ASSERT_EQ(mover->vectors.size(), 2u);
  // The offset (1, 0, 0) plus the start (2, 0, 0) gives (3, 0, 0). Converting twice would give (5,
  // 0, 0).
  EXPECT_EQ(mover->vectors[0], Vector3(3, 0, 0));
  Frames(8, 0.25f);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(3, 1, 0));
}

TEST_F(MechanicsTest, InitManuelIgnoresMechanicsThatDoNotStartThemselvesThatWay) {
  // Despite its name this mover has the Start init type. No frame runs before the checks, so it
  // has had no chance to start by itself.
  Mover* awake = TwoPointMover(RepeatType::Once, 1, InitType::Start);
  Mover* noUpdater = Build<Mover>([](Mover& m) {
    m.initType = InitType::Manually;
    m.updateType = UpdateType::None;
  });
  // InitManuel needs both the Manually init type and an update type that ticks; each of these two
  // mechanics fails one condition. Init checks neither.
  awake->InitManuel();
  noUpdater->InitManuel();
  EXPECT_FALSE(awake->HasInitialized());
  EXPECT_FALSE(noUpdater->HasInitialized());
  noUpdater->Init();  // a direct Init starts it all the same
  EXPECT_TRUE(noUpdater->HasBegan());
}

TEST_F(MechanicsTest, InitMomentsFollowTheInitType) {
  Mover* onEnable = TwoPointMover(RepeatType::Once, 1, InitType::Enable);
  Mover* onStart = TwoPointMover(RepeatType::Once, 1, InitType::Start);
  // Enable takes effect while the object is being built, whereas Start waits for the first frame.
  EXPECT_TRUE(onEnable->HasInitialized());
  EXPECT_FALSE(onStart->HasInitialized());
  world.RunFrame(0.25f);
  EXPECT_TRUE(onStart->HasInitialized());
}

TEST_F(MechanicsTest, PauseContinueAndStopGuards) {
  Mover* mover = TwoPointMover(RepeatType::Loop, 1, InitType::Manually);
  mover->Pause();  // before Init: no effect
  EXPECT_FALSE(mover->HasPaused());
  mover->InitManuel();
  mover->Continue();  // not paused: no effect
  EXPECT_FALSE(mover->HasPaused());

  Frames(2, 0.25f);
  mover->Pause();
  EXPECT_TRUE(mover->HasPaused());
  Frames(3, 0.25f);
  // Two frames moved it 0.5, and the three paused frames add nothing. After Continue the segment
  // resumes from there, so one frame gives 0.75 with no jump for the time spent paused.
  ExpectNear(mover->GetTransform().Position(), {0.5f, 0, 0});
  mover->Continue();
  Frames(1, 0.25f);
  ExpectNear(mover->GetTransform().Position(), {0.75f, 0, 0});

  // Stop is final for these calls: Continue does not revive the mover, and Pause does not mark it
  // as paused.
  mover->Stop();
  mover->Continue();
  mover->Pause();
  EXPECT_TRUE(mover->HasStopped());
  EXPECT_FALSE(mover->HasPaused());
  Frames(3, 0.25f);
  ExpectNear(mover->GetTransform().Position(), {0.75f, 0, 0});
}

TEST_F(MechanicsTest, MoverStartedAtCreationWithoutTargetMovesItself) {
  Mover* mover = TwoPointMover(RepeatType::Once, 1, InitType::Awake, {5, 0, 0});
  EXPECT_TRUE(mover->HasBegan());
  // With no target authored, the mover falls back to its own transform, and this must be settled
  // before the first frame because it has already begun.
  EXPECT_EQ(mover->Target(), &mover->GetTransform());
  Frames(8, 0.25f);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(6, 1, 0));
}

TEST_F(MechanicsTest, MoverDrivesAnAuthoredTarget) {
  engine::GameObject* moved = world.CreateObject("Moved");
  Mover* mover = Build<Mover>([&](Mover& m) {
    m.target = moved;
    m.vectors = {{0, 2, 0}};
    m.moveSpeed = 2.0f;
    m.repeatType = RepeatType::Once;
  });
  Frames(4, 0.25f);
  EXPECT_EQ(moved->GetTransform().Position(), Vector3(0, 2, 0));
  // The object that carries the mover stays in place; only the target is moved.
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(0, 0, 0));
}

TEST_F(MechanicsTest, ZeroLengthSegmentCompletesAtOnce) {
  Mover* mover = Build<Mover>([](Mover& m) {
    // The first two segments have no length and so no duration, where dividing elapsed time by
    // duration could give NaN. Each uses up one frame, which leaves the mover at the origin after
    // two frames and four more for the unit segment.
    m.vectors = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    m.repeatType = RepeatType::Once;
  });
  world.RunFrame(0.25f);
  world.RunFrame(0.25f);
  Vector3 p = mover->GetTransform().Position();
  EXPECT_FALSE(std::isnan(p.x));
  EXPECT_EQ(p, Vector3(0, 0, 0));
  Frames(4, 0.25f);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(1, 0, 0));
  EXPECT_TRUE(mover->HasStopped());
}

TEST_F(MechanicsTest, GoingHomeSlidesBackAtMoveSpeedThenStops) {
  Mover* ignored = TwoPointMover(RepeatType::Loop, 1, InitType::Manually);
  ignored->GoToInitialPositionAndDisable();  // before Init: ignored
  ignored->InitManuel();
  Frames(2, 0.25f);
  ExpectNear(ignored->GetTransform().Position(), {0.5f, 0, 0});

  Mover* mover = TwoPointMover(RepeatType::Loop);
  Frames(6, 0.25f);
  ExpectNear(mover->GetTransform().Position(), {1, 0.5f, 0});
  mover->GoToInitialPositionAndDisable();
  world.RunFrame(0.25f);
  float distance = mover->GetTransform().Position().Magnitude();
  // The way home is a straight line, not the path walked so far: from (1, 0.5, 0) it is
  // sqrt(1.25), about 1.118, and one frame at speed 1 covers 0.25 of it.
  EXPECT_NEAR(distance, std::sqrt(1.25f) - 0.25f, 1e-4f);
  EXPECT_FALSE(mover->HasStopped());
  // Five more frames could cover 1.25, more than the 0.868 left, so the mover must land exactly on
  // the start and not pass it.
  Frames(5, 0.25f);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(0, 0, 0));
  EXPECT_TRUE(mover->HasStopped());
}

TEST_F(MechanicsTest, AuthoringPoints) {
  Mover* mover = Build<Mover>([](Mover& m) { m.initType = InitType::Manually; });
  mover->AddPoint();
  mover->AddPoint();
  mover->AddPoint();
  EXPECT_EQ(mover->vectors, (std::vector<Vector3>{{3, 0, 0}, {-3, 0, 0}, {0, 0, 1}}));
  mover->RemovePoint();
  EXPECT_EQ(mover->vectors.size(), 2u);
  mover->ClearPoints();
  // Removing from an empty list has no effect.
  mover->RemovePoint();
  EXPECT_TRUE(mover->vectors.empty());
}

TEST_F(MechanicsTest, RotatorTurnsAboutItsLocalUpByDefault) {
  const engine::Quaternion tilted = engine::Quaternion::Euler(90, 0, 0);
  Rotator* rotator = Build<Rotator>([&](Rotator& r) { r.GetTransform().SetRotation(tilted); });
  Frames(2, 0.25f);
  // Half a second at the default speed turns 60 degrees. Multiplying on the right applies the turn
  // about the rotator's own up axis, which the 90 degree tilt has moved away from the world's.
  const engine::Quaternion expected = tilted * engine::Quaternion::AngleAxis(60, Vector3::Up());
  EXPECT_LT(engine::Quaternion::Angle(rotator->GetTransform().Rotation(), expected), 0.01f);

  rotator->ReverseAxis();
  // The same time with the axis reversed undoes the turn exactly.
  Frames(2, 0.25f);
  EXPECT_LT(engine::Quaternion::Angle(rotator->GetTransform().Rotation(), tilted), 0.01f);
  rotator->Stop();
  Frames(2, 0.25f);
  EXPECT_LT(engine::Quaternion::Angle(rotator->GetTransform().Rotation(), tilted), 0.01f);
}

TEST_F(MechanicsTest, UpdateTypeChoosesTheTick) {
  Rotator* fixed = Build<Rotator>([](Rotator& r) {
    r.updateType = UpdateType::Fixed;
    r.axis = Vector3::Forward();
    r.rotateAngle = 100.0f;
  });
  Rotator* late = Build<Rotator>([](Rotator& r) { r.updateType = UpdateType::Late; });
  EXPECT_NE(fixed->GetComponent<MechanicFixedUpdater>(), nullptr);
  EXPECT_NE(late->GetComponent<MechanicLateUpdater>(), nullptr);
  EXPECT_EQ(late->GetComponent<MechanicNormalUpdater>(), nullptr);
  Frames(5, 0.02f);  // five physics steps of 0.02 s
  // Five steps of 0.02 s at 100 degrees per second make 10 degrees.
  EXPECT_NEAR(fixed->GetTransform().EulerAngles().z, 10.0f, 0.01f);
}

TEST_F(MechanicsTest, ManagerKeepsARegistryAcrossMechanics) {
  Rotator* first = Build<Rotator>([](Rotator& r) { r.manageType = ManageType::Manager; });
  CoreMechanicsManager* manager = CoreMechanicsManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetGameObject().Name(), "CoreMechanicsManager");
  EXPECT_TRUE(manager->Contains(*first));
  // Under the manager, no updater component is added to the object.
  EXPECT_EQ(first->GetComponent<MechanicUpdaterBase>(), nullptr);

  // A second manager-managed mechanic on the same object is not registered again.
  Rotator* second = nullptr;
  {
    engine::World::ConstructionScope scope(world);
    second = first->GetGameObject().AddComponent<Rotator>();
    second->manageType = ManageType::Manager;
  }
  EXPECT_EQ(manager->MechanicCount(), 1u);
  EXPECT_FALSE(second->HasInitialized());
  EXPECT_EQ(CoreMechanicsManager::Instance(), manager);

  // Manager-managed mechanics are not ticked, and disabling removes their entry.
  first->Init();
  // The mechanic has been initialised, so the unchanged rotation shows that nothing ticks it.
  Frames(2, 0.25f);
  EXPECT_EQ(first->GetTransform().Rotation(), engine::Quaternion::Identity());
  first->GetGameObject().SetActive(false);
  EXPECT_EQ(manager->MechanicCount(), 0u);
}

TEST_F(MechanicsTest, SecondManagerRemovesItself) {
  Build<Rotator>([](Rotator&) {});
  // The instance is fetched before the extra one is added, so it is the established manager that
  // has to survive.
  CoreMechanicsManager* manager = CoreMechanicsManager::Instance();
  engine::GameObject* extra = world.CreateObject("Extra");
  extra->AddComponent<CoreMechanicsManager>();
  world.RunFrame(0.25f);
  EXPECT_EQ(CoreMechanicsManager::Instance(), manager);
  EXPECT_EQ(world.FindFirstObjectOfType<CoreMechanicsManager>(), manager);
}

TEST_F(MechanicsTest, UpdateTypeOutOfRangeLeavesTheMechanicIdle) {
  // The bad value is expected to log, so the sink swallows the output during Build and is cleared
  // straight afterwards.
  engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
  Rotator* broken = Build<Rotator>([](Rotator& r) { r.updateType = static_cast<UpdateType>(7); });
  engine::Log::SetSink({});
  EXPECT_FALSE(broken->HasInitialized());
  EXPECT_EQ(broken->GetComponent<MechanicUpdaterBase>(), nullptr);
}

}  // namespace
}  // namespace TolvekCore::CoreMechanics
