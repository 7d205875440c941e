/*
 * Drives a TouchDispatcher by hand with began, moved, ended and cancelled calls and compares the
 * order in which listeners were called with an expected list. Most listeners come from the
 * fixture's helper and write to one shared log, so a single comparison shows both who was called
 * and when. Other tests build listeners by hand to add, remove or throw in the middle of a
 * dispatch. Back key listeners are checked at the end with a call list of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CallbackGuard.h"
#include "platform/core/TouchDispatcher.h"

using namespace platform;

class TouchDispatcherTest : public ::testing::Test {
 protected:
  // A listener that logs "<name> <event>" and claims when told to.
  TouchListenerPtr listen(const std::string& name, int priority, bool claims, bool swallow = false) {
    auto listener = std::make_shared<TouchListener>();
    listener->priority = priority;
    listener->swallow = swallow;
    // The handlers run after this method has returned, so name and claims are captured by value;
    // only the log is reached through the fixture.
    listener->onBegan = [this, name, claims](const Touch&) {
      log.push_back(name + " began");
      return claims;
    };
    listener->onMoved = [this, name](const Touch&) { log.push_back(name + " moved"); };
    listener->onEnded = [this, name](const Touch&) { log.push_back(name + " ended"); };
    listener->onCancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
    dispatcher.addListener(listener);
    return listener;
  }

  void tap() {
    dispatcher.touchBegan({1, 1});
    dispatcher.touchMoved({2, 2});
    dispatcher.touchEnded({3, 3});
  }

  TouchDispatcher dispatcher;
  std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstTiesInRegistrationOrder) {
  // Registered out of order on purpose: sorting gives -5, 0, 0, 10, and the two zeros must keep
  // the order in which they were added.
  listen("late", 10, false);
  listen("first", -5, false);
  listen("tie-a", 0, false);
  listen("tie-b", 0, false);
  dispatcher.touchBegan({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"first began", "tie-a began", "tie-b began", "late began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersGetTheRestOfTheTouch) {
  struct Case {
    std::string name;
    bool swallow;
    std::vector<std::string> expected;
  };
  // "a" declines in both cases, so it sees no move or end. When "b" swallows, "c" is not even
  // asked; when it does not, "c" is asked, claims, and follows "b" in each later event.
  const Case cases[] = {
      {"swallowing claimer ends the search", true, {"a began", "b began", "b moved", "b ended"}},
      {"non-swallowing claimer lets others claim too",
       false,
       {"a began", "b began", "c began", "b moved", "c moved", "b ended", "c ended"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases share one fixture, so the listeners of the first must go before the second
    // registers its own, or their lines would appear in the log as well.
    dispatcher.reset();
    log.clear();
    listen("a", 0, false);
    listen("b", 1, true, c.swallow);
    listen("c", 2, true);
    tap();
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(TouchDispatcherTest, TouchLocationsCarryThePreviousPoint) {
  Touch last;
  auto listener = std::make_shared<TouchListener>();
  listener->onBegan = [](const Touch&) { return true; };
  listener->onMoved = [&](const Touch& t) { last = t; };
  dispatcher.addListener(listener);
  dispatcher.touchBegan({1, 1});
  dispatcher.touchMoved({4, 5});
  // The previous point is that of the began event, (1, 1), which no handler here keeps; the
  // dispatcher has to remember it.
  EXPECT_EQ(last.location, Vec2(4, 5));
  EXPECT_EQ(last.previousLocation, Vec2(1, 1));
}

TEST_F(TouchDispatcherTest, OneTouchAtATime) {
  listen("a", 0, true);
  dispatcher.touchBegan({0, 0});
  dispatcher.touchBegan({5, 5});  // a second finger is ignored
  dispatcher.touchEnded({0, 0});
  dispatcher.touchMoved({1, 1});  // no touch in progress
  dispatcher.touchEnded({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "a ended"}));
}

TEST_F(TouchDispatcherTest, CancelGoesToClaimersAndEndsTheTouch) {
  listen("a", 0, true);
  listen("b", 1, false);
  dispatcher.touchBegan({0, 0});
  // Only "a" claimed, so "b" hears nothing of the cancel although it was asked at the start.
  dispatcher.touchCancelled();
  EXPECT_FALSE(dispatcher.isTouchActive());
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "b began", "a cancelled"}));
}

TEST_F(TouchDispatcherTest, AListenerRemovedDuringDispatchGetsNoFurtherEvents) {
  // Declared before the remover because its handler captures this variable by reference; it is
  // filled in before the tap, so the handler sees the registered listener.
  TouchListenerPtr later;
  auto remover = std::make_shared<TouchListener>();
  remover->priority = -1;
  remover->onBegan = [&](const Touch&) {
    dispatcher.removeListener(later);
    return false;
  };
  dispatcher.addListener(remover);
  later = listen("later", 0, true);
  tap();
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatcherTest, AClaimerRemovedMidTouchMissesTheEnd) {
  auto claimer = listen("a", 0, true);
  listen("b", 1, true);
  dispatcher.touchBegan({0, 0});
  dispatcher.removeListener(claimer);
  dispatcher.touchEnded({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"a began", "b began", "b ended"}));
}

TEST_F(TouchDispatcherTest, AListenerAddedDuringDispatchJoinsFromTheNextTouch) {
  auto adder = std::make_shared<TouchListener>();
  adder->onBegan = [&](const Touch&) {
    // "new" does not swallow, so this handler can be asked again in the next touch; the check
    // stops it from adding another listener once "new" has logged.
    if (log.empty()) listen("new", -10, true);
    return false;
  };
  dispatcher.addListener(adder);
  dispatcher.touchBegan({0, 0});
  // Even with priority -10 the new listener stays out of the touch that was being dispatched when
  // it was added.
  EXPECT_TRUE(log.empty());
  dispatcher.touchEnded({0, 0});
  dispatcher.touchBegan({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"new began"}));
}

TEST_F(TouchDispatcherTest, PriorityIsReadWhenATouchBegins) {
  auto moving = listen("moving", 10, false);
  listen("fixed", 5, false);
  // Changed after registration, from 10 to 0, which puts it ahead of 5. An order fixed when the
  // listener was added would fail here.
  moving->priority = 0;
  dispatcher.touchBegan({0, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"moving began", "fixed began"}));
}

TEST_F(TouchDispatcherTest, AThrowingHandlerDeclinesAndDispatchGoesOn) {
  std::vector<std::string> errors;
  setCallbackErrorHandler([&](std::exception_ptr) { errors.push_back("error"); });
  auto thrower = std::make_shared<TouchListener>();
  thrower->onBegan = [](const Touch&) -> bool { throw std::runtime_error("bad"); };
  dispatcher.addListener(thrower);
  listen("next", 1, true);
  tap();
  // The error handler is set outside the fixture and refers to the local errors vector, so it has
  // to be taken out before that vector goes away.
  setCallbackErrorHandler(nullptr);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"next began", "next moved", "next ended"}));
}

TEST_F(TouchDispatcherTest, BackKeyReachesEveryListenerUntilRemoved) {
  std::vector<int> calls;
  // Needs to exist before the first listener is added, since that listener captures it by
  // reference; the real id arrives below, before any press.
  BackKeyListenerId second = 0;
  dispatcher.addBackKeyListener([&] {
    calls.push_back(1);
    dispatcher.removeBackKeyListener(second);  // removed during the press: not called
  });
  second = dispatcher.addBackKeyListener([&] { calls.push_back(2); });
  dispatcher.backKeyPressed();
  dispatcher.backKeyPressed();
  // The first press logs 1 and removes the other listener before its turn. The second press logs 1
  // again and asks to remove an id already gone, which changes nothing.
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}
