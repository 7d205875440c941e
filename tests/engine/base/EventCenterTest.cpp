/*
 * Pins down how EventCenter delivers posts: order, cancelling, pausing, and changes to the
 * listeners while a delivery is under way. Tests register through listen, post with a delay in
 * seconds and move the simulated clock with frames; a delay of 0 delivers inside the post call
 * itself. The listeners made by listen append their key and the arguments they saw to `calls`, so
 * one comparison checks order, count and arguments together. SetUp resets the director before
 * init, because delayed posts run on its clock.
 */
#include "engine/ErrorTrap.h"
#include "engine/EventCenter.h"
#include "LogCapture.h"
#include "platform/core/Director.h"

#include <gtest/gtest.h>

namespace {

// A fresh centre on a simulated clock; listeners write what they saw into `calls`.
class Events : public ::testing::Test {
protected:
    void SetUp() override {
        auto& director = platform::Director::instance();
        director.reset();
        director.useSimulatedClock();
        ErrorTrap::install();
        center.init();
    }
    void TearDown() override { platform::Director::instance().reset(); }

    // A listener named `key` that records "key:firstArgument".
    void listen(const std::string& name, const std::string& key, std::function<void()> extra = {}) {
        // `key` and `extra` are captured by value because the listener outlives this call. The
        // fixture is the responder, so unregistering takes the same `this` and key.
        center.registerListener(name, this, key, [this, key, extra](const EventCenter::Args& args) {
            calls.push_back(key + ":" + describe(args));
            if (extra) {
                extra();
            }
        });
    }
    // Puts a comma after each argument: {1} gives "1,", an empty std::any followed by 5 gives
    // "nil,5,", and no arguments give an empty string. A present argument must hold an int, since
    // any_cast throws on another type and would end the delivery.
    static std::string describe(const EventCenter::Args& args) {
        std::string text;
        for (const auto& arg : args) {
            text += arg.has_value() ? std::to_string(std::any_cast<int>(arg)) : "nil";
            text += ",";
        }
        return text;
    }
    void frames(double seconds) { platform::Director::instance().runFor(seconds); }

    LogCapture log;
    EventCenter center;
    std::vector<std::string> calls;
};

TEST_F(Events, ImmediatePostCallsListenersInOrderBeforeReturning) {
    listen("E", "A");
    listen("E", "B");
    center.postEvent("E", 0, {1});
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "B:1,"}));
}

TEST_F(Events, OrdinaryPostCancelsPendingOnes) {
    listen("E", "A");
    center.postEvent("E", 0.5, {1});
    // The ordinary post drops the pending {1}, so nothing is left to fire in the second that
    // follows.
    center.postEvent("E", 0, {2});
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2,"}));
}

TEST_F(Events, PostWithoutClearKeepsPendingOnes) {
    listen("E", "A");
    center.postEventWithoutClear("E", 0.5, {1});
    center.postEventWithoutClear("E", 0, {2});
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2,"}));
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2,", "A:1,"}));
}

TEST_F(Events, DelayedPostsKeepTheirOwnArgumentsAndNeverFireInsideThePost) {
    listen("E", "A");
    center.postEventWithoutClear("E", 0.1, {1});
    center.postEventWithoutClear("E", 0.2, {2});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(center.pendingCount("E"), 2u);
    // At 0.15 only the 0.1 post is due; the next 0.1 brings the clock to 0.25, past the second
    // post's 0.2.
    frames(0.15);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,"}));
    frames(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "A:2,"}));
    EXPECT_EQ(center.pendingCount("E"), 0u);
}

TEST_F(Events, NameNobodyRegisteredIsDropped) {
    // The name must be known when the post is made. Even the delayed post is lost, although a
    // listener exists by the time it would fall due.
    center.postEvent("LATE", 0.1, {1});
    center.postEvent("LATE", 0, {2});
    listen("LATE", "A");
    frames(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Events, NameWithoutListenersStillTakesDelayedPosts) {
    listen("E", "A");
    // Registering and then removing leaves the name known but without listeners. That separates
    // this case from the unknown name above: the post is queued, falls due and calls no one.
    center.unregisterListener("E", this, "A");
    center.postEvent("E", 0.1, {1});
    EXPECT_EQ(center.pendingCount("E"), 1u);
    frames(0.5);
    EXPECT_EQ(center.pendingCount("E"), 0u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Events, DuplicateRegistrationsAreCalledPerRegistration) {
    listen("E", "A");
    listen("E", "A");
    center.postEvent("E", 0, {1});
    EXPECT_EQ(calls.size(), 2u);
    // Takes away one of the two equal registrations, not both, so the next post is still heard
    // once.
    center.unregisterListener("E", this, "A");
    calls.clear();
    center.postEvent("E", 0, {1});
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Events, IdentityIsResponderAndKey) {
    int other = 0;
    listen("E", "A");
    center.registerListener("E", &other, "A", [this](const EventCenter::Args&) { calls.push_back("other"); });
    // Removes only the second registration, as the responder differs although the key is the same.
    // The unknown key and unknown name below change nothing.
    center.unregisterListener("E", &other, "A");
    center.unregisterListener("E", this, "missing");
    center.unregisterListener("NOPE", this, "A");
    center.postEvent("E", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:"}));
}

TEST_F(Events, UnregisteringItselfMakesTheNextListenerMissTheDelivery) {
    listen("E", "A", [this] { center.unregisterListener("E", this, "A"); });
    listen("E", "B");
    listen("E", "C");
    center.postEvent("E", 0, {1});
    // Delivery walks the live list by position. A at position 0 removes itself, B moves into its
    // place, and the walk goes on at position 1, which now holds C.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "C:1,"}));
}

TEST_F(Events, UnregisteringALaterListenerRemovesItFromThisDelivery) {
    listen("E", "A", [this] { center.unregisterListener("E", this, "C"); });
    listen("E", "B");
    listen("E", "C");
    center.postEvent("E", 0, {1});
    // C is gone before the walk gets to it, so a removed listener is not called even for a post
    // already being delivered.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "B:1,"}));
}

TEST_F(Events, ListenerRegisteredDuringDeliveryIsCalledInIt) {
    bool added = false;
    listen("E", "A", [&] {
        if (!added) {
            added = true;
            listen("E", "B");
        }
    });
    center.postEvent("E", 0, {3});
    // B is appended while A runs, and the walk still reaches it; a copy of the list taken at the
    // start would miss it.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:3,", "B:3,"}));
}

TEST_F(Events, NestedImmediatePostRunsFirstAndLaterListenersSeeItsArguments) {
    bool nested = false;
    listen("E", "A", [&] {
        if (!nested) {
            nested = true;
            center.postEvent("E", 0, {2});
        }
    });
    listen("E", "B");
    center.postEvent("E", 0, {1});
    // A sees 1 and posts 2; that inner post runs to its end and calls A and B with 2. The outer
    // walk then goes on to B, which also gets 2, because the arguments are kept per event name and
    // the inner post replaced them.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "A:2,", "B:2,", "B:2,"}));
}

TEST_F(Events, DeliveredPostIsNoLongerPendingForItsOwnListeners) {
    listen("E", "A", [&] {
        // listen records the call before it runs this function, so a size of 1 means the first
        // delivery. Without the condition, each delivery of {9} would post another one.
        if (calls.size() == 1) {
            center.postEvent("E", 0.3, {9});
        }
    });
    center.postEventWithoutClear("E", 0.1, {1});
    center.postEventWithoutClear("E", 0.2, {2});
    frames(0.15);
    // The listener's postEvent cancelled the 0.2 post but not the one being delivered.
    EXPECT_EQ(center.pendingCount("E"), 1u);
    frames(1);
    // {9} was posted at about 0.1 and falls due near 0.4, well inside the extra second; the
    // cancelled {2} never arrives.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "A:9,"}));
}

TEST_F(Events, AbsentArgumentsKeepTheirPlace) {
    listen("E", "A");
    // The empty std::any stands for a missing argument and must not be dropped, or 5 would move
    // into first place.
    center.postEvent("E", 0, {std::any(), 5});
    EXPECT_EQ(calls, (std::vector<std::string>{"A:nil,5,"}));
}

TEST_F(Events, PauseAllHoldsOnlyTheOlderPosts) {
    listen("OLD", "A");
    listen("NEW", "B");
    center.postEvent("OLD", 0.1, {1});
    // Without a name, the pause acts on the posts pending at this moment. OLD is held, while NEW,
    // posted afterwards, runs its 0.1 seconds as usual.
    center.pauseEvent();
    center.postEvent("NEW", 0.1, {2});
    frames(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:2,"}));
    center.resumeEvent();
    frames(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:2,", "A:1,"}));
}

TEST_F(Events, ResumeAllAlsoResumesPostsPausedByName) {
    listen("E", "A");
    listen("F", "B");
    center.postEvent("E", 0.1, {1});
    center.postEvent("F", 0.1, {2});
    center.pauseEvent(std::string("E"));
    frames(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:2,"}));
    center.resumeEvent(std::string("F"));  // not paused: no effect
    // Releases E as well, so a caller that paused a single name cannot count on it staying paused
    // through a general resume.
    center.resumeEvent();
    frames(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:2,", "A:1,"}));
}

TEST_F(Events, PostCancelsPausedPosts) {
    listen("E", "A");
    center.postEvent("E", 0.1, {1});
    center.pauseEvent(std::string("E"));
    // Cancelling reaches paused posts too, so the resume below has no {1} to bring back.
    center.postEvent("E", 0.2, {2});
    center.resumeEvent();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2,"}));
}

TEST_F(Events, ClearEventQueueCancelsEverything) {
    listen("E", "A");
    center.postEventWithoutClear("E", 0.1, {1});
    center.postEventWithoutClear("E", 0.2, {2});
    center.clearEventQueue("E");
    center.clearEventQueue("UNKNOWN");
    frames(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Events, SecondInitKeepsTheListeners) {
    listen("E", "A");
    // A repeated init must not start over: the earlier listener is still there and hears the post
    // once, not twice.
    center.init();
    center.postEvent("E", 0, {1});
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Events, NativeNoticeDeliversTheLastArguments) {
    listen("exit", "A");
    // A native notice carries only a name, so the centre delivers the arguments it last held for
    // it: none before the first post, then {4}, which the second notice repeats.
    platform::NotificationCenter::instance().post("exit");
    center.postEvent("exit", 0, {4});
    platform::NotificationCenter::instance().post("exit");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:", "A:4,", "A:4,"}));
}

TEST_F(Events, ResetForgetsNamesAndObservesAgainAfterADirectorReset) {
    listen("exit", "A");
    center.postEvent("exit", 0.1, {1});
    platform::Director::instance().reset();
    // Besides dropping names and pending posts, this has to start observing native notices again
    // after the director's reset; the notice that reaches B at the end proves it. The entry "B:"
    // also shows that the old argument 1 is gone.
    center.reset();
    EXPECT_EQ(center.pendingCount("exit"), 0u);
    // The name went with its listener, so this post is dropped as unknown.
    center.postEvent("exit", 0);
    EXPECT_TRUE(calls.empty());
    listen("exit", "B");
    platform::NotificationCenter::instance().post("exit");
    EXPECT_EQ(calls, (std::vector<std::string>{"B:"}));
}

TEST_F(Events, GamePostsDoNotReachOtherNoticeObservers) {
    std::vector<std::string> notices;
    // Traffic goes one way: the centre hears native notices but does not publish its own posts as
    // notices.
    platform::NotificationCenter::instance().addObserver([&](const std::string& name) { notices.push_back(name); });
    listen("E", "A");
    center.postEvent("E", 0);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Events, ThrowingListenerEndsItsDeliveryAndThePosterGoesOn) {
    ErrorTrap::clear();
    listen("E", "A", [] { throw std::runtime_error("listener failed"); });
    listen("E", "B");
    center.postEvent("E", 0, {1});
    calls.push_back("poster");
    // The exception stops the walk before B, yet does not reach the caller, which carries on right
    // after postEvent.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1,", "poster"}));
    EXPECT_TRUE(log.contains("listener failed"));

    calls.clear();
    // The centre still works after the failure. A has stayed registered, so it throws again on
    // this timed delivery and keeps B from being called again.
    center.postEvent("E", 0.1, {2});
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:2,"}));
}

// A listener that unregisters itself when it goes, and whose last owner is a delivered post's
// arguments (a screen passed along with an event): a reset of the centre lets it go safely.
TEST_F(Events, AResetMayDropTheLastOwnerOfAListenerThatUnregistersItself) {
    // Unregisters in its destructor through a reference, so the centre must outlive it.
    struct Screen {
        EventCenter& events;
        explicit Screen(EventCenter& centre) : events(centre) {
            events.registerListener("Shown", this, "screen", [](const EventCenter::Args&) {});
        }
        ~Screen() { events.unregisterListener("Shown", this, "screen"); }
    };
    auto screen = std::make_shared<Screen>(center);
    // The argument makes the centre a second owner, and it stays one after delivery because the
    // last arguments are kept with the name.
    center.postEvent("Shown", 0.01, {std::shared_ptr<Screen>(screen)});
    frames(0.1);
    std::weak_ptr<Screen> left = screen;
    screen.reset();
    ASSERT_FALSE(left.expired()) << "the post's arguments hold it";
    // Dropping the arguments runs ~Screen, which calls unregisterListener while the reset is still
    // going on. The centre's lists must be fit for that call at the moment the arguments are let
    // go.
    center.reset();
    EXPECT_TRUE(left.expired());
}

} // namespace
