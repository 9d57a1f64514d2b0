/*
 * Checks a static registry that files objects by type and instance id, and a tracker that keeps a
 * list of one type. The fixture empties the registry before and after each test and counts its add
 * and remove notices, which tells a real change from an ignored call. The tests register stack
 * objects by pointer, then look them up, count them or list them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/ITolvekObject.h"
#include "game/core/TolvekObjectHelper.h"
#include "game/core/TolvekObjectListTracker.h"

using TolvekCore::Helpers::ITolvekObject;
using TolvekCore::Helpers::TolvekObjectHelper;
using TolvekCore::Helpers::TolvekObjectListTracker;

namespace {

class Registrable : public ITolvekObject {
 public:
  explicit Registrable(int id) : _id(id) {}
  int InstanceID() const override { return _id; }
  void SetInstanceID(int id) override { _id = id; }

 private:
  int _id;
};
struct Touchable : Registrable {
  using Registrable::Registrable;
};
struct Bullet : Registrable {
  using Registrable::Registrable;
};
struct RaycastTouchable : Touchable {
  using Touchable::Touchable;
};

struct ObjectRegistry : ::testing::Test {
  int adds = 0;
  int removes = 0;
  engine::ListenerId addListener, removeListener;
  void SetUp() override {
    TolvekObjectHelper::ClearAll();
    // Both listeners capture the fixture, so TearDown has to remove them before it is destroyed;
    // the ids are kept for that.
    addListener = TolvekObjectHelper::OnAddObject().Add([this](std::type_index, int) { ++adds; });
    removeListener =
        TolvekObjectHelper::OnRemoveObject().Add([this](std::type_index, int) { ++removes; });
  }
  void TearDown() override {
    TolvekObjectHelper::OnAddObject().Remove(addListener);
    TolvekObjectHelper::OnRemoveObject().Remove(removeListener);
    TolvekObjectHelper::ClearAll();
  }
};

TEST_F(ObjectRegistry, FindsObjectsByIdUnderTheTypeTheyRegisteredAs) {
  RaycastTouchable item(7);
  TolvekObjectHelper::AddObj<Touchable>(&item);
  TolvekObjectHelper::AddObj<Touchable>(&item);  // twice: ignored
  EXPECT_EQ(adds, 1);
  Touchable* found = nullptr;
  EXPECT_TRUE(TolvekObjectHelper::TryToGetObj<Touchable>(7, found));
  EXPECT_EQ(found, &item);
  // Lookup goes by the type named at registration, not by the object's class: the item was filed
  // as Touchable, so asking for RaycastTouchable fails and leaves the pointer null.
  RaycastTouchable* asOwnClass = nullptr;
  EXPECT_FALSE(TolvekObjectHelper::TryToGetObj<RaycastTouchable>(7, asOwnClass));
  EXPECT_EQ(asOwnClass, nullptr);
}

TEST_F(ObjectRegistry, CountIsFalseBeforeAnyRegistrationAndTrueWithZeroAfterRemovals) {
  // Starts at 99 so that the zero below must have been written by the failed call itself.
  size_t count = 99;
  EXPECT_FALSE(TolvekObjectHelper::TryToGetObjCount<Bullet>(count));
  EXPECT_EQ(count, 0u);
  Bullet bullet(3);
  TolvekObjectHelper::AddObj(&bullet);
  TolvekObjectHelper::RemoveObj(&bullet);
  TolvekObjectHelper::RemoveObj(&bullet);  // not registered any more: ignored
  EXPECT_EQ(removes, 1);
  EXPECT_TRUE(TolvekObjectHelper::TryToGetObjCount<Bullet>(count));
  EXPECT_EQ(count, 0u);
  // Re-used from a pool: registers again under the same id.
  TolvekObjectHelper::AddObj(&bullet);
  Bullet* found = nullptr;
  EXPECT_TRUE(TolvekObjectHelper::TryToGetObj<Bullet>(3, found));
}

TEST_F(ObjectRegistry, ClearAllForgetsSilentlyAndALaterRemovalRaisesNothing) {
  Bullet bullet(3);
  TolvekObjectHelper::AddObj(&bullet);
  TolvekObjectHelper::ClearAll();
  TolvekObjectHelper::RemoveObj(&bullet);
  EXPECT_EQ(removes, 0);
  std::vector<Bullet*> list;
  EXPECT_FALSE(TolvekObjectHelper::TryToGetObjList<Bullet>(list));
}

TEST_F(ObjectRegistry, TrackerAppliesChangesAtTheNextRead) {
  Bullet a(1), b(2), c(3);
  TolvekObjectHelper::AddObj(&a);
  TolvekObjectListTracker<Bullet> tracker;
  EXPECT_EQ(tracker.PureCurrentList(), std::vector<Bullet*>{&a});
  TolvekObjectHelper::AddObj(&b);
  TolvekObjectHelper::AddObj(&c);
  TolvekObjectHelper::RemoveObj(&a);
  Touchable other(9);
  TolvekObjectHelper::AddObj(&other);  // another type: not tracked
  // This read leaves pending changes alone: a is still listed after its removal, and b and c are
  // not there yet.
  EXPECT_EQ(tracker.PureCurrentList(), std::vector<Bullet*>{&a});
  // This read applies them: {a} plus b and c, less a, gives {b, c}.
  EXPECT_EQ(tracker.CurrentList(), (std::vector<Bullet*>{&b, &c}));
  tracker.Dispose();
  TolvekObjectHelper::RemoveObj(&b);
  // A disposed tracker keeps its last list but follows no more changes, so b still counts after
  // its removal.
  EXPECT_EQ(tracker.CurrentList().size(), 2u);
  Bullet* random = tracker.GetRandomItem();
  EXPECT_TRUE(random == &b || random == &c);
}

}  // namespace
