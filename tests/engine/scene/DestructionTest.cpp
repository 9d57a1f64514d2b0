#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "tests/support/CallLog.h"

using testing_support::CallLog;
using testing_support::Recorder;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Calls = std::vector<std::string>;

// Destroys a target from inside its own tick and checks it is still usable until the frame ends.
class Destroyer final : public engine::Component {
 public:
  void Update() override {
    if (!target) return;
    GetWorld().Destroy(target.Get());
    GetWorld().Destroy(target.Get());  // twice is harmless
    stillThereAfterDestroy = static_cast<bool>(target);
  }
  engine::Handle<engine::GameObject> target;
  bool stillThereAfterDestroy = false;
};

TEST(Destruction, HappensAtTheEndOfTheFrameWithChildrenAndNullsHandles) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  engine::GameObject* victim = world.CreateObject("victim");
  engine::GameObject* child = world.CreateObject("child", &victim->GetTransform());
  victim->AddComponent<Recorder>(log, "victim");
  auto* childRecorder = child->AddComponent<Recorder>(log, "child");
  engine::Handle<engine::GameObject> victimHandle = victim;
  engine::Handle<Recorder> childHandle = childRecorder;
  const int victimId = victim->GetInstanceID();

  auto* destroyer = world.CreateObject("d")->AddComponent<Destroyer>();
  destroyer->target = victim;
  world.GetClock().SetFixedDeltaTime(0.0f);
  world.RunFrame(kFrame);

  EXPECT_TRUE(destroyer->stillThereAfterDestroy);
  EXPECT_FALSE(victimHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(world.ObjectCount(), 1u);
  // This frame still ticked the victim after the request; the teardown came last.
  Calls tail(log.calls.end() - 4, log.calls.end());
  EXPECT_EQ(tail,
            (Calls{"victim.OnDisable", "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"}));
  // Instance ids are never reused.
  EXPECT_GT(world.CreateObject("new")->GetInstanceID(), victimId);
}

TEST(Destruction, DelayedDestroyWaitsForScaledTime) {
  engine::World world;
  engine::Handle<engine::GameObject> h = world.CreateObject("o");
  world.Destroy(h.Get(), 0.5f);
  for (int frame = 1; frame < 30; ++frame) {
    world.RunFrame(kFrame);
    ASSERT_TRUE(h) << "frame " << frame;
  }
  world.RunFrame(kFrame);
  EXPECT_FALSE(h);
}

TEST(Destruction, SingleComponentRemoval) {
  CallLog log;  // outlives the world, whose teardown still logs
  engine::World world;
  engine::GameObject* o = world.CreateObject("o");
  auto* r = o->AddComponent<Recorder>(log, "r");
  engine::Handle<Recorder> h = r;
  world.Destroy(r);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);  // already gone for lookups
  log.Clear();
  world.RunFrame(kFrame);
  // It lives to the end of the frame like any destroyed object, then goes.
  EXPECT_EQ(log.calls,
            (Calls{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(h);
  EXPECT_EQ(o->ComponentCount(), 0u);
}

// Destroys another object from OnDestroy: both go in the same frame.
class Chain final : public engine::Component {
 public:
  void OnDestroy() override { GetWorld().Destroy(next.Get()); }
  engine::Handle<engine::GameObject> next;
};

TEST(Destruction, DestroyRequestedFromOnDestroyHappensInTheSameFrame) {
  engine::World world;
  engine::GameObject* a = world.CreateObject("a");
  engine::Handle<engine::GameObject> b = world.CreateObject("b");
  a->AddComponent<Chain>()->next = b;
  world.Destroy(a);
  world.RunFrame(kFrame);
  EXPECT_FALSE(b);
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Handles, NullDefaultAndComparison) {
  engine::World world;
  engine::Handle<engine::GameObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty, nullptr);
  engine::GameObject* o = world.CreateObject("o");
  engine::Handle<engine::GameObject> a = o;
  engine::Handle<engine::GameObject> b = o;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->Name(), "o");
  world.Destroy(o);
  world.RunFrame(kFrame);
  // The freed slot is reused by a new object, but the old handles stay null.
  engine::GameObject* reused = world.CreateObject("reused");
  EXPECT_FALSE(a);
  EXPECT_NE(a, reused);
}

}  // namespace
