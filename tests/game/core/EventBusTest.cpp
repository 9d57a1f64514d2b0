/*
 * Checks the process-wide message bus: who hears a published event, in which order, and how
 * subscriptions end. Listen adds a named subscriber that writes its name and the event's value
 * into one list, and Ping publishes to them, so the list shows the order of delivery.
 * Subscriptions live in static state, which SetUp empties before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/ReactiveMessageHelper.h"
#include "game/core/messages/ExperienceMessages.h"

using ReactiveSystem::ReactiveGameEvent;
using ReactiveSystem::ReactiveMessageHelper;
using ReactiveSystem::Subscription;
using TolvekGame::InGame::ExperienceSystem::IncreaseExpREvent;

namespace {

struct PingREvent : ReactiveGameEvent {
  int value = 0;
};
// Adds nothing; it exists to show that publishing the base class does not reach subscribers of a
// derived one.
struct DerivedPingREvent : PingREvent {};

struct EventBus : ::testing::Test {
  std::vector<std::string> heard;
  void SetUp() override {
    ReactiveMessageHelper::ClearSubs();
    ReactiveMessageHelper::LevelDisposableList().clear();
  }
  // Discarding the returned Subscription does not end it; several tests do so and still expect to
  // hear the event. The name is copied into the callback because it is used long after this call.
  Subscription Listen(const std::string& name) {
    return ReactiveMessageHelper::OnEvent<PingREvent>().Subscribe(
        [this, name](const PingREvent& e) { heard.push_back(name + std::to_string(e.value)); });
  }
  static void Ping(int value) {
    PingREvent e;
    e.value = value;
    ReactiveMessageHelper::Publish(e);
  }
};

TEST_F(EventBus, DeliversToSubscribersOfExactlyThatClassInOrder) {
  Listen("a");
  Listen("b");
  ReactiveMessageHelper::OnEvent<DerivedPingREvent>().Subscribe(
      [this](const DerivedPingREvent&) { heard.push_back("derived"); });
  Ping(1);
  ReactiveMessageHelper::Publish(IncreaseExpREvent(2.0f));  // nobody listens: nothing happens
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
}

TEST_F(EventBus, LevelScopedSubscriptionsEndBeforeTheNextLevelLastingOnesStay) {
  // Puts the subscription on the level list and also hands it back, so the same subscription can
  // be ended from either side.
  Subscription level = ReactiveMessageHelper::ClearOnLevelChanged(Listen("level"));
  Listen("lasting");
  ReactiveMessageHelper::EndLevelSubscriptions();
  Ping(1);
  EXPECT_EQ(heard, std::vector<std::string>{"lasting1"});
  EXPECT_TRUE(ReactiveMessageHelper::LevelDisposableList().empty());
  level.Dispose();  // the owner's own copy: a second disposal is harmless
  Ping(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"lasting1", "lasting2"}));
}

TEST_F(EventBus, ClearSubsDropsEverySubscription) {
  Subscription kept = Listen("a");
  ReactiveMessageHelper::ClearSubs();
  Ping(1);
  // The subscription behind this handle is already gone. Disposing it must do no harm, and "b"
  // added afterwards works as usual.
  kept.Dispose();
  Listen("b");
  Ping(2);
  EXPECT_EQ(heard, std::vector<std::string>{"b2"});
}

TEST_F(EventBus, SubscriberErrorReachesThePublisherAndStopsTheRest) {
  ReactiveMessageHelper::OnEvent<PingREvent>().Subscribe(
      [](const PingREvent&) { throw std::runtime_error("subscriber failed"); });
  // Subscribed after the one that throws. Delivery follows the order of subscription, so the
  // exception leaves Publish before this one is reached.
  Listen("after");
  EXPECT_THROW(Ping(1), std::runtime_error);
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventBus, SubscriberMayEndItsOwnSubscriptionWhileHearing) {
  // Declared first because the callback refers to it, and it receives its value before any event
  // is published. Dispose then runs in the middle of a delivery, which the bus has to withstand.
  Subscription self;
  self = ReactiveMessageHelper::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) {
    heard.push_back("once");
    self.Dispose();
  });
  Ping(1);
  Ping(2);
  EXPECT_EQ(heard, std::vector<std::string>{"once"});
}

}  // namespace
