/*
 * Exercises a process-wide cache that yields one instance per type. Plain types are created on
 * first request, components are looked up in the world, and interfaces are refused but can be
 * expanded into their registered implementations. The cache outlasts a single test, so the
 * component tests drop the Marker entry before they start.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/Singleton.h"

using TolvekCore::Helpers::NotSupportedError;
using TolvekCore::Helpers::ReflectionHelper;
using TolvekCore::Helpers::Singleton;

namespace {

struct Counter {
  int value = 0;
};

class Marker : public engine::Component {};

}  // namespace

namespace singleton_test {
// Kept out of the unnamed namespace because the qualified name is part of the error text checked
// below.
class ISound {
 public:
  virtual ~ISound() = default;
  virtual const char* Name() const = 0;
};
class Click final : public ISound {
 public:
  const char* Name() const override { return "click"; }
};
class Chime final : public ISound {
 public:
  const char* Name() const override { return "chime"; }
};
// Runs during static initialization. The && chain registers the interface first, then Click, then
// Chime, which is the order the implementations come back in.
const bool registered = ReflectionHelper::Register<ISound>() &&
                        ReflectionHelper::Register<Click, ISound>() &&
                        ReflectionHelper::Register<Chime, ISound>();
}  // namespace singleton_test

namespace {
namespace sounds = singleton_test;

TEST(Singleton, PlainObjectIsCreatedOnceAndKept) {
  Counter* first = Singleton::Get<Counter>();
  first->value = 7;
  EXPECT_EQ(Singleton::Get<Counter>(), first);
  EXPECT_EQ(Singleton::Get<Counter>()->value, 7);
}

TEST(Singleton, AbsentComponentReadsNullUntilOneExists) {
  engine::World world;
  // Clears an entry that an earlier test may have cached from its own, now destroyed, world.
  Singleton::Remove<Marker>();
  EXPECT_EQ(Singleton::Get<Marker>(), nullptr);
  Marker* marker = world.CreateObject("marker")->AddComponent<Marker>();
  EXPECT_EQ(Singleton::Get<Marker>(), marker);

  // Cached: a second one is not found until the entry is removed.
  world.CreateObject("other")->AddComponent<Marker>();
  world.Destroy(&marker->GetGameObject());
  // The frame carries out the destruction, after which the lookup must give up the cached marker
  // and find the one on "other".
  world.RunFrame(1.0f / 60.0f);
  EXPECT_NE(Singleton::Get<Marker>(), nullptr);
  EXPECT_EQ(Singleton::Get<Marker>()->GetGameObject().Name(), "other");
}

TEST(Singleton, ObjectAwaitingDestructionIsNotFound) {
  engine::World world;
  Singleton::Remove<Marker>();
  engine::GameObject* old = world.CreateObject("old");
  old->AddComponent<Marker>();
  Marker* fresh = world.CreateObject("new")->AddComponent<Marker>();
  // No frame runs after this, so the old object is only marked for destruction, yet the lookup
  // already passes over it.
  world.Destroy(old);
  EXPECT_EQ(Singleton::Get<Marker>(), fresh);
}

TEST(Singleton, InterfaceFailsWithTheNotSupportedText) {
  try {
    Singleton::Get<sounds::ISound>();
    FAIL() << "expected an error";
  } catch (const NotSupportedError& e) {
    EXPECT_STREQ(e.what(), "singleton_test::ISound cannot be created in Singleton module.");
  }
}

TEST(Singleton, ImplementationsOfAnInterfaceAreCreatedOncePerConcreteType) {
  ASSERT_TRUE(sounds::registered);
  std::vector<sounds::ISound*> all = Singleton::GetImplementationsOf<sounds::ISound>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_STREQ(all[0]->Name(), "click");
  EXPECT_STREQ(all[1]->Name(), "chime");
  // Compares pointers, so a second call must return the same instances in the same order.
  EXPECT_EQ(Singleton::GetImplementationsOf<sounds::ISound>(), all);
  EXPECT_EQ(ReflectionHelper::GetImplementationTypesOf<sounds::ISound>().size(), 2u);
}

}  // namespace
