/*
 * Runs coroutine routines on a component inside a world and checks on which frame each step
 * happens. Routines append "name@frame" marks to a shared list, and the tests advance the world by
 * fixed 1/60 s frames and compare the whole list. A started routine runs at once up to its first
 * wait, so one started before any frame marks -1, and a wait for the next frame then ends in frame
 * 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A component whose routines record the frame on which each step ran.
class Stepper final : public engine::Component {
 public:
  std::vector<std::string> steps;

  void Mark(const std::string& what) {
    steps.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
  }

  engine::Routine WaitHalfSecond() {
    Mark("start");
    // The await yields how far past the deadline the routine woke.
    float late = co_await engine::WaitSeconds(0.5f);
    Mark("woke");
    overshoot = late;
  }

  engine::Routine Rhythm(int beats, float period) {
    float late = 0.0f;
    for (int i = 0; i < beats; ++i) {
      // Taking the last overshoot off the next wait keeps beats on multiples of the period: waking
      // 0.0067 s late on a 0.11 s beat makes the next wait 0.1033 s.
      late = co_await engine::WaitSeconds(period - late);
      Mark("beat");
    }
  }

  engine::Routine EveryKind() {
    Mark("first");
    co_await engine::NextFrame{};
    Mark("next");
    // The end of a frame comes after its physics steps, so the physics wait that follows can only
    // finish in a later frame.
    co_await engine::EndOfFrame{};
    Mark("end");
    co_await engine::NextPhysicsStep{};
    Mark("physics");
    co_await engine::WaitUntil{[this] { return flag; }};
    Mark("until");
  }

  engine::Routine Forever() {
    for (;;) {
      co_await engine::NextFrame{};
      Mark("tick");
    }
  }

  engine::Routine StopsItself() {
    co_await engine::NextFrame{};
    Mark("before");
    StopAllRoutines();
    // Stopping does not unwind the running step; it carries on to its next wait and is never
    // resumed from there.
    Mark("same step goes on");
    co_await engine::NextFrame{};
    Mark("never");
  }

  // Taken by value so that the coroutine frame owns the string; a reference could dangle once the
  // routine is suspended.
  engine::Routine Child(std::string name) {
    Mark(name + " child");
    co_await engine::NextFrame{};
    Mark(name + " child done");
  }

  engine::Routine Parent() {
    co_await Child("a");
    Mark("parent resumed");
  }

  // Waits for the next frame (0), a deadline within the next frame (1), the flag (2) or a child
  // routine that ends on the next frame (3), then marks its name.
  engine::Routine WaitsFor(std::string name, int kind) {
    switch (kind) {
      case 0:
        co_await engine::NextFrame{};
        break;
      case 1:
        // Shorter than a 1/60 s frame, so it is due in the very next one.
        co_await engine::WaitSeconds(0.001f);
        break;
      case 2:
        co_await engine::WaitUntil{[this] { return flag; }};
        break;
      default:
        co_await Quiet();
        break;
    }
    Mark(name);
  }
  engine::Routine Quiet() { co_await engine::NextFrame{}; }

  engine::Routine Unscaled() {
    co_await engine::WaitSecondsRealtime(0.5f);
    Mark("realtime");
  }

  engine::Routine Scaled() {
    co_await engine::WaitSeconds(0.5f);
    Mark("scaled");
  }

  // Negative until WaitHalfSecond wakes, so a test can tell "never woke" from "woke exactly on
  // time".
  float overshoot = -1.0f;
  bool flag = false;
};

class RoutineTest : public ::testing::Test {
 protected:
  // The pointer refers to a component held by the world, so it is valid only while that object
  // lives.
  void SetUp() override { stepper = world.CreateObject("s")->AddComponent<Stepper>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }
  engine::World world;
  Stepper* stepper = nullptr;
};

TEST_F(RoutineTest, HalfSecondWaitFromFrameZeroResumesOnFrameThirty) {
  // Start it from inside frame 0, as a component would.
  struct Starter final : engine::Component {
    Stepper* target = nullptr;
    // Runs in frame 0, which is why the mark is start@0 and the wake comes 30 frames later, at 30.
    void Start() override { target->StartRoutine(target->WaitHalfSecond()); }
  };
  world.CreateObject("starter")->AddComponent<Starter>()->target = stepper;
  Frames(40);
  EXPECT_EQ(stepper->steps, (std::vector<std::string>{"start@0", "woke@30"}));
  EXPECT_GE(stepper->overshoot, 0.0f);
  EXPECT_LT(stepper->overshoot, 1e-4f);
}

TEST_F(RoutineTest, WaitsThatSubtractTheirOvershootKeepARhythm) {
  // Periods that do not divide the frame: without the overshoot the beats would drift late.
  stepper->StartRoutine(stepper->Rhythm(10, 0.11f));
  // A period is 6.6 frames. Rounding each up to 7 would put the tenth beat on frame 69.
  Frames(80);
  ASSERT_EQ(stepper->steps.size(), 10u);
  // The tenth beat is due 1.1 s after the start: frame 65 is the first to reach it.
  EXPECT_EQ(stepper->steps.back(), "beat@65");
}

TEST_F(RoutineTest, EachAwaitableResumesAtItsPointOfTheFrame) {
  world.RunFrame(kFrame);  // frame 0
  stepper->StartRoutine(stepper->EveryKind());
  Frames(3);  // frames 1 to 3
  stepper->flag = true;
  Frames(2);
  EXPECT_EQ(stepper->steps,
            (std::vector<std::string>{"first@0", "next@1", "end@1", "physics@2", "until@4"}));
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInTheOrderTheyStarted) {
  // Whatever each waits for, the routines due in one frame resume in the order of their starts.
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
  for (const std::vector<int>& kinds : orders) {
    stepper->steps.clear();
    // Cleared each round, as the previous one left it true and kind 2 would have nothing to wait
    // for.
    stepper->flag = false;
    world.RunFrame(kFrame);
    for (size_t i = 0; i < kinds.size(); ++i) {
      stepper->StartRoutine(stepper->WaitsFor("r" + std::to_string(i), kinds[i]));
    }
    // Set before the frame runs, so the flag wait falls due together with the others.
    stepper->flag = true;
    world.RunFrame(kFrame);
    const std::string frame = "@" + std::to_string(world.GetClock().FrameCount());
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"r0" + frame, "r1" + frame, "r2" + frame}))
        << "kinds " << kinds[0] << kinds[1] << kinds[2];
  }
}

TEST_F(RoutineTest, AParentAheadOfItsChildResumesTheFrameAfterTheChildEnds) {
  world.RunFrame(kFrame);
  stepper->StartRoutine(stepper->WaitsFor("parent", 3));
  stepper->StartRoutine(stepper->WaitsFor("after", 0));
  // In frame 1 the parent is passed over while its child is still waiting; the child ends later in
  // that frame, so the parent resumes in frame 2.
  Frames(2);
  // The child, started by the parent, is the newest: it ends after the parent was looked at.
  EXPECT_EQ(stepper->steps, (std::vector<std::string>{"after@1", "parent@2"}));
}

TEST_F(RoutineTest, ARoutineStoppedDuringATimedWaitNeverWakesAndItsSlotServesAgain) {
  engine::RoutineHandle stopped = stepper->StartRoutine(stepper->WaitHalfSecond());
  stepper->StopRoutine(stopped);
  engine::RoutineHandle next = stepper->StartRoutine(stepper->WaitHalfSecond());
  // The old handle must not match the new routine, or stopping it again would hit the wrong one.
  EXPECT_NE(next, stopped);
  EXPECT_FALSE(world.Routines().IsRunning(stopped));
  Frames(40);
  // Both routines ran their first step on starting, but only the second woke. Counting from before
  // frame 0, the thirtieth frame is number 29.
  EXPECT_EQ(stepper->steps, (std::vector<std::string>{"start@-1", "start@-1", "woke@29"}));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppedByHandleByOwnerDeactivationAndDestruction) {
  engine::RoutineHandle h = stepper->StartRoutine(stepper->Forever());
  ASSERT_TRUE(h);
  Frames(2);
  stepper->StopRoutine(h);
  EXPECT_FALSE(world.Routines().IsRunning(h));
  Frames(2);
  // One tick for each of the two frames before the stop, and none after it.
  EXPECT_EQ(stepper->steps.size(), 2u);

  h = stepper->StartRoutine(stepper->Forever());
  stepper->GetGameObject().SetActive(false);
  EXPECT_FALSE(world.Routines().IsRunning(h));
  stepper->GetGameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(stepper->steps.size(), 2u);  // reactivating does not restart it

  h = stepper->StartRoutine(stepper->Forever());
  world.Destroy(&stepper->GetGameObject());
  Frames(1);
  EXPECT_FALSE(world.Routines().IsRunning(h));
  // Destroying the object removes its routines as well, so none is left in the scheduler.
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
  stepper->StartRoutine(stepper->StopsItself());
  Frames(4);
  EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before@0", "same step goes on@0"}));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  stepper->GetGameObject().SetActive(false);
  // A refused start returns a handle that tests false.
  EXPECT_FALSE(stepper->StartRoutine(stepper->Forever()));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AwaitingAChildRoutineWaitsForItsEnd) {
  world.RunFrame(kFrame);
  stepper->StartRoutine(stepper->Parent());
  Frames(3);
  // The child starts within the parent's first step and ends in frame 1. The parent started
  // earlier, so its turn had passed and it resumes one frame later.
  EXPECT_EQ(stepper->steps,
            (std::vector<std::string>{"a child@0", "a child done@1", "parent resumed@2"}));
}

TEST_F(RoutineTest, ParametersAreCopiedIntoTheRoutine) {
  {
    std::string name = "temporary";
    stepper->StartRoutine(stepper->Child(name));
    name = "changed";
  }  // the caller's string is gone
  Frames(2);
  // The routine still has the old text, although the caller's string changed before the first
  // frame.
  EXPECT_EQ(stepper->steps.back(), "temporary child done@0");
}

TEST_F(RoutineTest, UnscaledWaitsIgnoreTheTimeScale) {
  world.GetClock().SetTimeScale(0.5f);
  stepper->StartRoutine(stepper->Unscaled());
  stepper->StartRoutine(stepper->Scaled());
  Frames(70);
  // Half a second is 30 frames of real time, ending on frame 29. At half speed it takes 60, ending
  // on 59.
  EXPECT_EQ(stepper->steps, (std::vector<std::string>{"realtime@29", "scaled@59"}));
}

}  // namespace
