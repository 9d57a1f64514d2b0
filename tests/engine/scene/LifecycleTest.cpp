/*
 * Pins down which callbacks a component receives, and in what order, as objects are created,
 * switched on and off and ticked. Most tests attach a Recorder that writes its callbacks to a
 * CallLog, clear the log once the setup is done, run a frame and compare the whole list. Awake and
 * OnEnable come straight from the call that adds or activates, while Start waits for the next
 * frame. The physics and application notice tests count or store calls in small components of
 * their own instead.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/CallLog.h"

using testing_support::CallLog;
using testing_support::Recorder;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Calls = std::vector<std::string>;

TEST(Lifecycle, CreatedActiveComponentsAwakeEnableThenStartBeforeTheirFirstTick) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  world.CreateObject("a")->AddComponent<Recorder>(log, "a");
  // No frame has run yet: both calls happen inside AddComponent.
  EXPECT_EQ(log.calls, (Calls{"a.Awake", "a.OnEnable"}));
  log.Clear();
  world.GetClock().SetFixedDeltaTime(kFrame);  // one physics step a frame
  world.RunFrame(kFrame);
  EXPECT_EQ(log.calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  log.Clear();
  world.RunFrame(kFrame);
  // Start is absent because it runs once in a component's life.
  EXPECT_EQ(log.calls, (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ConstructionScopeAwakensParentsBeforeChildrenOnceEverythingExists) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  {
    // Holds back Awake and OnEnable until the closing brace. The child's recorder is added first,
    // so the parent-first order below comes from the hierarchy and not from the order of the
    // AddComponent calls.
    engine::World::ConstructionScope scope(world);
    engine::GameObject* parent = world.CreateObject("parent");
    engine::GameObject* child = world.CreateObject("child", &parent->GetTransform());
    child->AddComponent<Recorder>(log, "child");
    parent->AddComponent<Recorder>(log, "parent");
    EXPECT_TRUE(log.calls.empty());
  }
  EXPECT_EQ(log.calls, (Calls{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsAwakeOnlyWhenFirstActivated) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  engine::GameObject* object = world.CreateObject("o");
  // Has to come before AddComponent, which would otherwise awaken the recorder at once.
  object->SetActive(false);
  object->AddComponent<Recorder>(log, "o");
  world.RunFrame(kFrame);
  EXPECT_TRUE(log.calls.empty());
  object->SetActive(true);
  EXPECT_EQ(log.calls, (Calls{"o.Awake", "o.OnEnable"}));
  log.Clear();
  object->SetActive(false);
  object->SetActive(true);
  // A second activation brings OnEnable again but no second Awake.
  EXPECT_EQ(log.calls, (Calls{"o.OnDisable", "o.OnEnable"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesItsActiveChildrenOnly) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  engine::GameObject* parent = world.CreateObject("p");
  engine::GameObject* on = world.CreateObject("on", &parent->GetTransform());
  engine::GameObject* off = world.CreateObject("off", &parent->GetTransform());
  on->AddComponent<Recorder>(log, "on");
  off->AddComponent<Recorder>(log, "off");
  // Switched off by itself before the log is cleared, so the parent's changes make no difference
  // to it and it logs nothing below.
  off->SetActive(false);
  log.Clear();
  parent->SetActive(false);
  EXPECT_EQ(log.calls, (Calls{"on.OnDisable"}));
  EXPECT_FALSE(on->ActiveInHierarchy());
  // ActiveSelf is the object's own flag, which the parent leaves alone; ActiveInHierarchy also
  // takes the ancestors into account. That kept flag is what lets the child come back with its
  // parent.
  EXPECT_TRUE(on->ActiveSelf());
  log.Clear();
  parent->SetActive(true);
  EXPECT_EQ(log.calls, (Calls{"on.OnEnable"}));
  EXPECT_FALSE(off->ActiveInHierarchy());
}

TEST(Lifecycle, DisabledComponentNeitherStartsNorTicks) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  auto* r = world.CreateObject("o")->AddComponent<Recorder>(log, "o");
  // The component was already awakened and enabled on being added, but its Start is still due.
  r->SetEnabled(false);
  log.Clear();
  world.RunFrame(kFrame);
  EXPECT_TRUE(log.calls.empty());
  r->SetEnabled(true);
  world.RunFrame(kFrame);
  // Only the first two entries are compared, which leaves the ticks that follow them open.
  EXPECT_EQ(log.calls[0], "o.OnEnable");
  EXPECT_EQ(log.calls[1], "o.Start");
}

// Adds a new ticking object from inside its own tick.
class Spawner final : public engine::Component {
 public:
  // Keeps a reference, so the log must outlive the component.
  explicit Spawner(CallLog& log) : _log(log) {}
  void Update() override {
    _log.Add("spawner", "Update");
    if (!_spawned) {
      // Limits the spawning to the first Update, as the second frame expects a single "late".
      _spawned = true;
      GetWorld().CreateObject("late")->AddComponent<Recorder>(_log, "late");
    }
  }

 private:
  CallLog& _log;
  bool _spawned = false;
};

TEST(Lifecycle, ObjectsAddedDuringATickTickFromTheNextFrameInCreationOrder) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  world.GetClock().SetFixedDeltaTime(0.0f);  // no physics steps: frame ticks only
  world.CreateObject("s")->AddComponent<Spawner>(log);
  world.CreateObject("b")->AddComponent<Recorder>(log, "b");
  log.Clear();
  world.RunFrame(kFrame);
  // The new object's Awake and OnEnable fall in the middle of the spawner's Update, before b has
  // its turn. It gets no Start, Update or LateUpdate in this frame. Spawner logs nothing but its
  // Update, so its own Start leaves no entry.
  EXPECT_EQ(log.calls, (Calls{"b.Start", "spawner.Update", "late.Awake", "late.OnEnable",
                              "b.Update", "b.LateUpdate"}));
  log.Clear();
  world.RunFrame(kFrame);
  // The pending Start runs ahead of every Update, then each phase visits the components in
  // creation order, which puts "late" last.
  EXPECT_EQ(log.calls, (Calls{"late.Start", "spawner.Update", "b.Update", "late.Update",
                              "b.LateUpdate", "late.LateUpdate"}));
}

TEST(Lifecycle, PhysicsStepsFollowScaledTime) {
  engine::World world;
  int steps = 0;
  class Counter final : public engine::Component {
   public:
    explicit Counter(int& n) : _n(n) {}
    void FixedUpdate() override { ++_n; }

   private:
    int& _n;
  };
  world.CreateObject("c")->AddComponent<Counter>(steps);
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(steps, 50);  // 0.02 s steps in one second
  world.GetClock().SetTimeScale(0.5f);
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  // One more real second at half speed is 0.5 s of scaled time: 0.5 / 0.02 = 25 steps on top of
  // the 50.
  EXPECT_EQ(steps, 75);
  world.GetClock().SetTimeScale(1.0f);
  world.RunFrame(10.0f);  // a stall: capped, never a burst of hundreds of steps
  // Uncapped, 10 s would ask for 10 / 0.02 = 500 steps.
  EXPECT_LE(steps, 75 + engine::World::kMaxPhysicsStepsPerFrame);
}

TEST(Lifecycle, ApplicationNoticesReachActiveEnabledComponents) {
  engine::World world;
  struct Focus final : engine::Component {
    void OnApplicationFocus(bool has) override { seen.push_back(has); }
    void OnApplicationQuit() override { quit = true; }
    std::vector<bool> seen;
    bool quit = false;
  };
  auto* on = world.CreateObject("on")->AddComponent<Focus>();
  engine::GameObject* offObject = world.CreateObject("off");
  auto* off = offObject->AddComponent<Focus>();
  // Deactivated only after it was awakened, so being inactive is what keeps the notice from it.
  offObject->SetActive(false);
  world.NotifyApplicationFocus(false);
  world.NotifyApplicationQuit();
  EXPECT_EQ(on->seen, (std::vector<bool>{false}));
  EXPECT_TRUE(on->quit);
  EXPECT_TRUE(off->seen.empty());
}

}  // namespace
