/*
 * Covers what a World offers around scenes: replacing one scene with another, finding components
 * by type and telling which world is current. Scenes are registered as a name with a function that
 * fills the world, and a load by name runs that function. Lookups are tried with and without
 * inactive objects, using a Marker whose id shows which object was found.
 */
#include <gtest/gtest.h>

#include "engine/assets/DataAsset.h"
#include "engine/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Marker final : engine::Component {
  int id = 0;
};

TEST(Scenes, LoadingReplacesRootsExceptThoseKeptAcrossLoads) {
  engine::World world;
  world.RegisterScene("one", [](engine::World& w) { w.CreateObject("from one"); });
  world.RegisterScene("two", [](engine::World& w) { w.CreateObject("from two"); });
  ASSERT_TRUE(world.LoadSceneNow("one"));
  // The scene function creates the object itself, so the test reaches it through the roots.
  engine::Handle<engine::GameObject> fromOne = &world.Roots()[0]->GetGameObject();
  engine::GameObject* keeper = world.CreateObject("keeper");
  world.DontDestroyOnLoad(keeper);
  engine::Handle<engine::GameObject> keeperHandle = keeper;

  world.LoadScene("two");
  EXPECT_TRUE(fromOne);  // a load waits for the end of the frame
  world.RunFrame(kFrame);
  EXPECT_FALSE(fromOne);
  EXPECT_TRUE(keeperHandle);
  EXPECT_EQ(world.ActiveSceneName(), "two");
  ASSERT_EQ(world.Roots().size(), 2u);
  // The kept object stays at index 0, ahead of what the new scene adds.
  EXPECT_EQ(world.Roots()[1]->GetGameObject().Name(), "from two");
  EXPECT_FALSE(world.LoadSceneNow("missing"));
}

TEST(Scenes, FindByTypeAndComponentLookups) {
  engine::World world;
  engine::GameObject* hidden = world.CreateObject("hidden");
  hidden->AddComponent<Marker>()->id = 1;
  hidden->SetActive(false);
  engine::GameObject* root = world.CreateObject("root");
  engine::GameObject* child = world.CreateObject("child", &root->GetTransform());
  child->AddComponent<Marker>()->id = 2;

  // The hidden marker was created first, yet the default search passes over inactive objects and
  // returns id 2.
  EXPECT_EQ(world.FindFirstObjectOfType<Marker>()->id, 2);
  EXPECT_EQ(world.FindFirstObjectOfType<Marker>(true)->id, 1);
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
  // The search upward begins at the object itself, so the child finds its own marker.
  EXPECT_EQ(child->GetComponentInParent<Marker>()->id, 2);
  std::vector<Marker*> all;
  world.FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 2u);
  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 2);
}

TEST(Scenes, CurrentWorldIsTheInnermostLiveOne) {
  engine::World outer;
  EXPECT_EQ(&engine::World::Current(), &outer);
  {
    engine::World inner;
    EXPECT_EQ(&engine::World::Current(), &inner);
  }
  // Destroying the inner world makes the outer one current again.
  EXPECT_EQ(&engine::World::Current(), &outer);
}

// Asking for the current world, or reading an empty asset reference, is a mistake of the calling
// code: debug and sanitizer builds stop with the sentence that says so.
TEST(Scenes, MisuseStopsWithASentence) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are left out of optimised builds";
#else
  // Needs a point where no World is alive, so none is created in this test.
  EXPECT_DEATH((void)engine::World::Current(), "World::Current: no world exists");
  engine::AssetRef<engine::DataAsset> empty;
  EXPECT_DEATH((void)empty->AssetPath(), "AssetRef: the reference is empty");
#endif
}

}  // namespace
