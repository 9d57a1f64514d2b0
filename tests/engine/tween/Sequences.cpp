// Sequence timing: append, join, insert, intervals, prepend, callbacks, ease and loops.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Records the time at which each item starts and ends.
class SequenceTiming : public TweenTest {
 protected:
  Tween Item(const char* name, float duration) {
    return tweens.To(0.0f, 1.0f, duration, nullptr)
        .OnStart([this, name] { Stamp(name, "start"); })
        .OnComplete([this, name] { Stamp(name, "end"); });
  }
  void Stamp(const char* name, const char* what) {
    log.push_back(std::string(name) + " " + what + " " + std::to_string(Steps()));
  }
  // Elapsed time in tenths of a second, as frames of 0.1 s advance it.
  int Steps() const { return static_cast<int>(world.GetClock().Time() * 10.0 + 0.5); }
};

TEST_F(SequenceTiming, AppendJoinInsertIntervalAndPrependPlaceItems) {
  Sequence s = tweens.CreateSequence();
  s.Append(Item("a", 0.3f));             // 0 - 0.3
  s.Join(Item("b", 0.5f));               // 0 - 0.5, with a
  s.Append(Item("c", 0.2f));             // 0.5 - 0.7, after the longest
  s.AppendInterval(0.2f);                // 0.7 - 0.9
  s.Append(Item("d", 0.1f));             // 0.9 - 1.0
  s.Insert(0.2f, Item("e", 0.1f));       // 0.2 - 0.3
  s.Join(Item("f", 0.4f));               // 0.2 - 0.6, with e, the last added
  s.AppendCallback(Record("callback"));  // 1.0
  s.Prepend(Item("p", 0.1f));            // 0 - 0.1, everything else 0.1 later
  EXPECT_FLOAT_EQ(s.Duration(), 1.1f);

  Frames(12, 0.1f);
  // The frame is 0.1 s, so each stamp is the frame on which the item started or ended.
  EXPECT_EQ(log, (Log{"p start 1", "p end 1", "a start 1", "b start 1", "e start 3", "f start 3",
                      "a end 4", "e end 4", "b end 6", "c start 6", "f end 7", "c end 8",
                      "d start 10", "d end 11", "callback"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTiming, JoinedDelayedCallCountsItsDelay) {
  // A count-down with a delayed call joined at its start, as a roll feeding a stack does.
  Sequence s = tweens.CreateSequence();
  s.Append(Item("count", 0.5f));
  s.Join(tweens.DelayedCall(0.25f, Record("feed")));
  Frames(2, 0.1f);
  EXPECT_EQ(log, (Log{"count start 1"}));
  Frame(0.1f);
  EXPECT_EQ(log.back(), "feed");
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

TEST_F(TweenTest, SequenceEaseWarpsItsTimeline) {
  float value = 0.0f;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetEase(EaseType::Linear));
  s.SetEase(EaseType::InQuad);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  Frame(0.5f);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SequenceLoopsReplayTheirItemsAndCallbacks) {
  float value = 0.0f;
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetEase(EaseType::Linear));
  s.AppendCallback(Record("end of loop"));
  s.SetLoops(3, LoopType::Yoyo);
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
  Frame(1.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);  // running back
  Frame(1.0f);
  EXPECT_FLOAT_EQ(value, 0.5f);  // forward again
  Frame(1.0f);
  EXPECT_EQ(value, 1.0f);
  // Callbacks fire on the way forward: loops one and three.
  EXPECT_EQ(log, (Log{"end of loop", "end of loop"}));

  log.clear();
  Sequence restart = tweens.CreateSequence();
  restart.Append(
      tweens.To(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; }).SetEase(EaseType::Linear));
  restart.AppendCallback(Record("end of loop"));
  restart.SetLoops(-1);
  Frame(2.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(log, (Log{"end of loop", "end of loop"}));
  EXPECT_TRUE(restart.IsPlaying());
}

TEST_F(TweenTest, KilledSequenceTakesItsItemsAlong) {
  Tween item = tweens.To(0.0f, 1.0f, 1.0f, nullptr).OnKill(Record("item kill"));
  Sequence s = tweens.CreateSequence();
  s.Append(item).OnKill(Record("sequence kill"));
  Frame(0.5f);
  s.Kill();
  EXPECT_FALSE(item.IsActive());
  EXPECT_EQ(log, (Log{"sequence kill"}));
  EXPECT_EQ(tweens.AliveCount(), 0);
}

TEST_F(TweenTest, ItemWhoseTargetDiesIsDroppedAndTheSequenceGoesOn) {
  GameObject* object = world.CreateObject("roll");
  Sequence s = tweens.CreateSequence();
  s.Append(tweens.Move(object->GetTransform(), {1, 0, 0}, 1.0f).OnKill(Record("move kill")));
  s.Append(tweens.DelayedCall(0.5f, Record("after")));
  world.Destroy(object);
  Frame(0.1f);
  Frame(2.0f);
  EXPECT_EQ(log, (Log{"move kill", "after"}));
  EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
