// The rules callers rely on: exact ends, nothing skipped by a long frame, kill and complete
// callbacks, re-entrant kills, dead targets, and components' own delayed calls.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

TEST_F(TweenTest, CompletingWritesTheExactEndEvenWhenTheCurveEndsElsewhere) {
  // A bump: up with out-quad, down with out-flash, whose curve ends half way.
  Transform& t = world.CreateObject("unit")->GetTransform();
  // The start height equals the height the bump returns to, so the second bump below sets off from
  // the same place as the first.
  t.SetPosition({0, 0.3f, 0});
  auto bump = [&] {
    Sequence s = tweens.CreateSequence();
    // The lambda returns the sequence by value and only the handle leaves it. Up takes 0.2 s and
    // down 0.4 s, so a whole bump lasts 0.6 s.
    s.Append(tweens.Move(t, {0, 1.3f, 0}, 0.2f));
    s.Append(tweens.Move(t, {0, 0.3f, 0}, 0.4f).SetEase(EaseType::OutFlash));
    return s;
  };
  Sequence ranOut = bump();
  // Seven frames give 0.7 s for a 0.6 s sequence. The spare frame keeps rounding in the summed
  // frame times from leaving it just short of its end.
  Frames(7, 0.1f);
  EXPECT_FALSE(ranOut.IsActive());
  // Compared with EXPECT_EQ on purpose: the end must be the value given to Move, not start plus
  // distance times curve. A curve stopping half way from 1.3 to 0.3 would leave 0.8.
  EXPECT_EQ(t.Position().y, 0.3f);

  Sequence completed = bump();
  Frame(0.1f);
  // At 0.1 s the upward move is still running and the downward one has not begun. Completion must
  // still leave the last item's end, 0.3, and not the 1.3 of the item it interrupts.
  completed.Kill(true);
  EXPECT_EQ(t.Position().y, 0.3f);

  float value = 0.0f;
  Tween flash =
      tweens.To(0.0f, 5.0f, 1.0f, [&value](float v) { value = v; }).SetEase(EaseType::Flash);
  Frame(0.5f);
  flash.Complete();
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, OneLongFrameFinishesEveryItemAndFiresEveryCallbackInTimeOrder) {
  float a = 0.0f, b = 0.0f;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(0.0f, 1.0f, 1.0f, [&a](float v) { a = v; }).OnComplete(Record("a done")));
  // The timeline is a from 0 to 1 s, b from 1 to 2 s, and callbacks at 0, 0.5, 1.5 and 2 s. They
  // are added out of order, so the log shows that time decides and not the order of the calls.
  s.InsertCallback(0.5f, Record("at 0.5"));
  s.Append(tweens.To(0.0f, 2.0f, 1.0f, [&b](float v) { b = v; })
               .OnStart(Record("b start"))
               .OnComplete(Record("b done")));
  s.InsertCallback(1.5f, Record("at 1.5"));
  s.InsertCallback(0.0f, Record("at 0"));
  s.AppendCallback(Record("at end"));
  s.OnComplete(Record("sequence done")).OnKill(Record("sequence killed"));
  tweens.DelayedCall(0.25f, Record("delayed call"));

  // A hundred seconds pass both items and every callback in one step. At 1 s, where a ends and b
  // begins, "a done" has to come before "b start".
  Frame(100.0f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  // Time order holds inside one sequence only. The separate delayed call was due at 0.25 s, yet it
  // is logged after the whole sequence, which was created first and is run to its end first.
  EXPECT_EQ(log, (Log{"at 0", "at 0.5", "a done", "b start", "at 1.5", "b done", "at end",
                      "sequence done", "sequence killed", "delayed call"}));
}

TEST_F(TweenTest, KillRunsTheKillCallbackAndKillWithCompletionRunsBoth) {
  Tween plain = tweens.To(0.0f, 1.0f, 1.0f, nullptr)
                    .OnComplete(Record("plain complete"))
                    .OnKill(Record("plain kill"));
  Tween completing = tweens.To(0.0f, 1.0f, 1.0f, nullptr)
                         .OnComplete(Record("completing complete"))
                         .OnKill(Record("completing kill"));
  Frame(0.1f);
  plain.Kill();
  // Plain kill must skip the completion callback, while Kill(true) runs completion first and the
  // kill callback second.
  completing.Kill(true);
  EXPECT_EQ(log, (Log{"plain kill", "completing complete", "completing kill"}));
  EXPECT_FALSE(plain.IsActive());
  EXPECT_FALSE(completing.IsActive());
  // Finishing is completion followed by death.
  log.clear();
  tweens.DelayedCall(0.0f, Record("call")).OnKill(Record("call kill"));
  Frame(0.1f);
  EXPECT_EQ(log, (Log{"call", "call kill"}));
}

TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
  Tween self;
  int updates = 0;
  // The callback captures the handle variable by reference because the handle is assigned only
  // after To returns. The variable therefore has to outlive the tween's last callback.
  self = tweens.To(0.0f, 1.0f, 1.0f, nullptr).OnUpdate([&] {
    ++updates;
    self.Kill();
  });
  Tween completeKills;
  completeKills = tweens.To(0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] {
    // The tween is already completing here, so asking for completion again must not re-enter this
    // callback. One "completed" in the log proves it.
    completeKills.Kill(true);
    log.emplace_back("completed");
  });
  // The first 0.25 s frame already runs both: one tween kills itself in its first update, the
  // other passes its 0.1 s. The two extra frames would reveal a second update or completion.
  Frames(3, 0.25f);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(log, (Log{"completed"}));
  EXPECT_FALSE(self.IsActive());

  // Kill-all from a callback, with a kill callback that starts a new tween.
  log.clear();
  Tween later = tweens.DelayedCall(5.0f, Record("later"));
  Tween survivor;
  tweens.To(0.0f, 1.0f, 1.0f, nullptr).OnKill([&] {
    survivor = tweens.DelayedCall(0.5f, Record("started by a kill callback"));
  });
  tweens.DelayedCall(0.1f,
                     [&] { log.emplace_back("kills all: " + std::to_string(tweens.KillAll())); });
  Frame(0.25f);
  EXPECT_FALSE(later.IsActive());
  EXPECT_TRUE(survivor.IsActive());
  Frame(0.5f);
  // The killing call itself was still alive (completing), so it counts.
  EXPECT_EQ(log, (Log{"kills all: 3", "started by a kill callback"}));
}

TEST_F(TweenTest, KillInsideASequenceCallbackStopsTheSequenceThere) {
  Sequence s = tweens.CreateSequence();
  s.AppendCallback(Record("first"));
  // The third callback sits at the same time as this one and is reached in the same frame, so the
  // sequence must check that it is still alive between two callbacks and not just between frames.
  s.AppendCallback([&] { s.Kill(); });
  s.AppendCallback(Record("never"));
  s.OnKill(Record("killed"));
  Frame(1.0f);
  EXPECT_EQ(log, (Log{"first", "killed"}));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenBeforeItTouchesIt) {
  GameObject* object = world.CreateObject("door");
  Transform& t = object->GetTransform();
  Tween move =
      tweens.Move(t, {5, 0, 0}, 1.0f).OnComplete(Record("complete")).OnKill(Record("kill"));
  float value = 0.0f;
  // A value tween knows only its setter, so SetTarget is what ties its life to the object. Move
  // needs no such call, as it is given the transform.
  Tween targeted = tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetTarget(object);
  Frame(0.25f);
  world.Destroy(object);
  Frame(0.25f);  // destroyed at the end of this frame
  // Taken after the frame in which the object was still alive, since the tween may rightly step in
  // it. From here on the setter must not run.
  const float before = value;
  Frame(0.25f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(targeted.IsActive());
  EXPECT_EQ(value, before);
  EXPECT_EQ(log, (Log{"kill"}));
}

TEST_F(TweenTest, KillByTargetLeavesOtherTweens) {
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  Tween ta = tweens.Scale(a->GetTransform(), 2.0f, 1.0f);
  Tween tb = tweens.Scale(b->GetTransform(), 2.0f, 1.0f);
  // The second argument completes the tween instead of just stopping it, which is why a's scale is
  // already 2 without a frame having run.
  EXPECT_EQ(tweens.KillTarget(a, true), 1);
  EXPECT_EQ(a->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(ta.IsActive());
  EXPECT_TRUE(tb.IsActive());
}

TEST_F(TweenTest, ComponentDelayedCallsSurviveKillAllAndDieWithTheirComponent) {
  struct Gate final : Component {};
  GameObject* object = world.CreateObject("haptics");
  Gate* gate = object->AddComponent<Gate>();
  tweens.DelayedCall(*gate, 0.5f, Record("gate opens"));
  tweens.DelayedCall(0.5f, Record("package call"));
  // The count is 1 because only the call without an owner is killed; the gate's call stays and
  // fires half a second later.
  EXPECT_EQ(tweens.KillAll(), 1);
  Frame(0.5f);
  EXPECT_EQ(log, (Log{"gate opens"}));

  tweens.DelayedCall(*gate, 0.5f, Record("cancelled"));
  EXPECT_EQ(tweens.CancelDelayedCalls(*gate), 1);
  // At 0.75 s the call is not yet due in the first 0.5 s frame, at whose end the owner goes. The
  // second frame reaches 1 s, where it would have fired if it had outlived its component.
  tweens.DelayedCall(*gate, 0.75f, Record("owner destroyed"));
  world.Destroy(object);
  Frames(2, 0.5f);
  EXPECT_EQ(log, (Log{"gate opens"}));
}

}  // namespace
}  // namespace engine
