/*
 * Tests how an Event keeps and calls its listeners, including changes made from inside a running
 * invocation. Listeners write to a log or counter that each test compares with the expected calls.
 * Invoke works on a snapshot, so such changes take effect from the next invocation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void Hear(int value) { log->push_back(name + std::to_string(value)); }
};

TEST(Event, InvokesInOrderAndRemovesTheFirstOccurrence) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  engine::Event<int> event;
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Invoke(1);
  // The list was a, b, a; removing the first a leaves b before a, hence b2 then a2.
  EXPECT_TRUE(event.Remove(&a, &Listener::Hear));
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "b2", "a2"}));
  event.RemoveAll();
  EXPECT_EQ(event.Count(), 0u);
  EXPECT_FALSE(event.Remove(&b, &Listener::Hear));
}

TEST(Event, ListenersMayChangeTheListWhileItIsInvoked) {
  engine::Event<> event;
  std::vector<std::string> log;
  // Declared ahead of the lambda, which captures them by reference and reads them only once both
  // are assigned.
  engine::ListenerId self, other;
  self = event.Add([&] {
    log.push_back("self");
    event.Remove(self);   // removes itself
    event.Remove(other);  // and a later listener: it still hears this invocation
    event.Add([&] { log.push_back("added"); });
  });
  other = event.Add([&] { log.push_back("other"); });
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"self", "other"}));
  log.clear();
  event.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(Event, RemoveAllDuringAnInvocationFinishesTheSnapshot) {
  engine::Event<> event;
  int calls = 0;
  event.Add([&] {
    ++calls;
    event.RemoveAll();
  });
  event.Add([&] { ++calls; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, 2);
}

}  // namespace
