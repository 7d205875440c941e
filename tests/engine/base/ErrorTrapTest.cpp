/*
 * Checks what ErrorTrap logs, when it calls the reporter and which callback boundaries lead to it.
 * Errors arrive either by a direct call to trap or by a throw inside run, runGuarded or a callback
 * of the scheduler, an action, touch input, an event or an HTTP request. The fixture gathers log
 * lines and reports side by side, so a test can tell an error that was only logged from one that
 * was also reported.
 */
#include "engine/ErrorTrap.h"
#include "engine/EventCenter.h"
#include "engine/ScriptError.h"
#include "LogCapture.h"
#include "platform/core/CallFunc.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/services/HttpClient.h"

#include <gtest/gtest.h>

namespace {

// The trap installed on a fresh director, with the reports it sends collected.
class Trap : public ::testing::Test {
protected:
    void SetUp() override {
        auto& director = platform::Director::instance();
        director.reset();
        director.useSimulatedClock();
        // The trap is shared by all tests, and a message reported by an earlier one would count as
        // already seen and be missing from `reports`.
        ErrorTrap::clear();
        ErrorTrap::install();
        ErrorTrap::setReporter([this](const std::string& message, const std::string& stack) {
            reports.push_back(message);
            stacks.push_back(stack);
        });
    }
    void TearDown() override {
        // The reporter holds `this`; left in place, it would let a later error write into the
        // vectors of a destroyed fixture.
        ErrorTrap::setReporter({});
        platform::Director::instance().reset();
    }

    LogCapture log;
    std::vector<std::string> reports;
    std::vector<std::string> stacks;
};

TEST_F(Trap, LogsTheMessageAndStackBetweenTwoRules) {
    ErrorTrap::trap("bad thing", "stack traceback:\n\tframe");
    const std::string rule(26, '-');
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], rule);
    // The message entry carries its own newline, and the stack is logged as one entry although it
    // spans two lines.
    EXPECT_EQ(log.lines[1], "SCRIPT ERROR: bad thing\n");
    EXPECT_EQ(log.lines[2], "stack traceback:\n\tframe");
    EXPECT_EQ(log.lines[3], rule);
}

TEST_F(Trap, EachDistinctMessageIsReportedOncePerRunButAlwaysLogged) {
    // The percent signs must come through literally, so the text may not be used as a format
    // string. The third message differs by one character and therefore counts as new.
    ErrorTrap::trap("100% broken %s", "s");
    ErrorTrap::trap("100% broken %s", "s");
    ErrorTrap::trap("100% broken %s!", "s");
    EXPECT_EQ(reports, (std::vector<std::string>{"100% broken %s", "100% broken %s!"}));
    // Three traps of four lines each: the repeat is kept from the reporter but not from the log.
    EXPECT_EQ(log.lines.size(), 12u);
    EXPECT_TRUE(ErrorTrap::errorContainer().contains("100% broken %s"));
}

TEST_F(Trap, ScriptErrorCarriesTheStackOfItsRaise) {
    platform::runGuarded([] { throw ScriptError("raised here"); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "raised here");
    EXPECT_TRUE(stacks[0].starts_with("stack traceback:"));
    // A line break means that something follows the heading, so the trace is not empty.
    EXPECT_NE(stacks[0].find('\n'), std::string::npos);
}

TEST_F(Trap, FailingReporterDoesNotLoopBack) {
    // The reporter's own exception has to be logged directly, since trapping it would call the
    // same failing reporter again.
    ErrorTrap::setReporter([](const std::string&, const std::string&) { throw std::runtime_error("no report"); });
    ErrorTrap::trap("first", "s");
    EXPECT_TRUE(log.contains("error report failed:"));
    EXPECT_TRUE(ErrorTrap::errorContainer().contains("first"));
}

TEST_F(Trap, RunReportsWhetherTheWorkFinished) {
    EXPECT_TRUE(ErrorTrap::run([] {}));
    // The exception does not leave run, so the return value is how the caller learns that the work
    // was cut short.
    EXPECT_FALSE(ErrorTrap::run([] { throw std::logic_error("main failed"); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"main failed"}));
}

// Every kind of callback boundary reaches the trap, and the frame loop goes on.
TEST_F(Trap, CatchesAtEveryCallbackBoundary) {
    auto& director = platform::Director::instance();
    auto scene = platform::Scene::create();
    director.runWithScene(scene);

    director.getScheduler().scheduleOnce([] { throw std::runtime_error("timer"); }, 0);

    auto node = platform::Node::create();
    scene->addChild(node);
    node->runAction(platform::CallFunc::create([] { throw std::runtime_error("action end"); }));

    auto listener = std::make_shared<platform::TouchListener>();
    listener->onBegan = [](const platform::Touch&) -> bool { throw std::runtime_error("touch"); };
    director.getTouchDispatcher().addListener(listener);
    director.getTouchDispatcher().addBackKeyListener([] { throw std::runtime_error("back key"); });

    EventCenter center;
    center.init();
    center.registerListener("E", nullptr, "f", [](const EventCenter::Args&) { throw std::runtime_error("event"); });

    // The timer and the action need the frame loop; the touch, the back key and the event below
    // are set off by direct calls.
    director.step(0.1);
    director.step(0.1);
    director.getTouchDispatcher().touchBegan({1, 1});
    director.getTouchDispatcher().backKeyPressed();
    center.postEvent("E", 0);

    // Compared as a set because the order of the sources does not matter here. Each one throws its
    // own text, so a boundary that fails to catch shows up by name.
    EXPECT_EQ(std::set<std::string>(reports.begin(), reports.end()),
              (std::set<std::string>{"timer", "action end", "touch", "back key", "event"}));
}

TEST_F(Trap, CatchesInHttpCompletions) {
    platform::HttpClient client;
    platform::HttpRequest request;
    // The .invalid top-level name is reserved and never resolves, so the request fails without any
    // outside server, and its completion is called all the same.
    request.url = "ftp://refused.invalid/";
    request.onComplete = [](const platform::HttpResponse&) { throw std::runtime_error("http completion"); };
    client.send(request);
    // Bounded, so that a request that never completes fails the check below instead of hanging the
    // test.
    for (int i = 0; i < 10 && client.hasPending(); ++i) {
        client.pump();
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"http completion"}));
}

TEST_F(Trap, PrintCallStackWritesATrace) {
    Common::printCallStack();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.lines[0].starts_with("stack traceback:"));
}

} // namespace
