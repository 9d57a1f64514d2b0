/*
 * Checks that the outbox survives a relaunch, keeps within its count and byte bounds by dropping
 * the oldest posts, and starts empty from unusable contents.
 */
#include "game/analytics/Outbox.h"

#include <gtest/gtest.h>

namespace TolvekCore::Analytics {
namespace {

TEST(Outbox, KeepsTheNewestWithinItsBoundsAcrossLaunches) {
  engine::publisher::MemoryKitStorage storage;
  {
    Outbox outbox(storage);
    // Twenty posts over the bound push out body0 to body19, leaving body20 as the oldest.
    for (size_t i = 0; i < Outbox::kMaxPosts + 20; ++i) {
      outbox.Add({"/p", "body" + std::to_string(i)});
    }
    EXPECT_EQ(outbox.Count(), Outbox::kMaxPosts);
    EXPECT_EQ(outbox.Oldest().body, "body20");
  }
  Outbox reloaded(storage);
  ASSERT_EQ(reloaded.Count(), Outbox::kMaxPosts);
  EXPECT_EQ(reloaded.Oldest().path, "/p");
  EXPECT_EQ(reloaded.Oldest().body, "body20");
  reloaded.DropOldest();
  // A third outbox reads the storage afresh, so the drop must already have been written there.
  EXPECT_EQ(Outbox(storage).Oldest().body, "body21");

  // Each body is just over half the byte bound, so two can never fit together.
  std::string big(Outbox::kMaxBytes / 2 + 1, 'x');
  reloaded.Add({"/p", big});
  reloaded.Add({"/p", big});
  EXPECT_EQ(reloaded.Count(), 1u) << "the byte bound drops the oldest as well";
}

TEST(Outbox, AnUnreadableFileStartsEmpty) {
  engine::publisher::MemoryKitStorage storage;
  for (const char* text : {"not json", "{}", R"([{"path": 1, "body": "b"}, 5])"}) {
    storage.WriteFile(Outbox::kFileName, text);
    EXPECT_TRUE(Outbox(storage).Empty()) << text;
  }
}

}  // namespace
}  // namespace TolvekCore::Analytics
