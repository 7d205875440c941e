// The tutorial engine: arming and progress, the seven events against the triggers, time-outs.

#include "tests/script/features/TutorialFixture.h"

#include "engine/CommonHost.h"
#include "engine/UserDefault.h"
#include "script/shell/DataHelper.h"

namespace {

// Start actions switch hints off and complete actions switch them on: the board counts both.
const char* const STARTS = R"([{"action": "DisableHint"}])";
// EnableHint without its flag is recorded as "enableHint false", and that is the text the tests
// count as a completion.
const char* const COMPLETES = R"([{"action": "EnableHint"}])";

// Builds an entry whose start leaves one "disableHint" on the board and whose completion leaves
// one "enableHint false", so both can be counted without looking into the engine.
std::string marked(const std::string& start, const std::string& complete)
{
    return tutorialEntry(start, STARTS, complete, COMPLETES);
}

// Start and completion wait for the same event, so the first StartPlay of the level starts the
// tutorial and a second one completes it.
std::string atLevel(int level)
{
    return marked(R"({"event": "StartPlay", "level": )" + std::to_string(level) + "}",
                  R"({"event": "StartPlay", "level": )" + std::to_string(level) + "}");
}

} // namespace

using TutorialEngineTest = TutorialTest;

TEST_F(TutorialEngineTest, InitArmsTheTutorialAfterTheLastCompletedOne)
{
    struct Case {
        std::optional<std::string> progress;
        std::optional<std::string> armed;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "A"},       // a new player, or a new app version
        {"A", "B"},                //
        {"C", std::nullopt},       // the chain is finished
        {"Removed", "A"},          // a name the chain no longer holds starts it again
    };
    for (const Case& c : cases) {
        TutorialEngine::resetInstance();
        if (c.progress)
            DataHelper::setLastCompleteTutorial(*c.progress);
        else
            UserDefault::setKeyValue("0_lasttutorial", nlohmann::json());
        // The stored progress has to be set before this call, because the engine reads it when it
        // picks the tutorial to arm. With "A" stored it arms B; with "C", the last of the chain,
        // it arms none.
        start(tutorialFile({{"A", atLevel(1)}, {"B", atLevel(2)}, {"C", atLevel(3)}}));
        EXPECT_EQ(engine().tutorialName(), c.armed) << c.progress.value_or("(none)");
    }
    // Nothing is listened to once the chain is finished.
    EXPECT_EQ(EventCenter::instance().pendingCount("StartPlay"), 0u);
    startPlay(3);
    EXPECT_EQ(board->count("disableHint"), 0);
}

TEST_F(TutorialEngineTest, ProgressIsOneValuePerAppVersionAndSaveFlushesIt)
{
    start(tutorialFile({{"A", tutorialEntry(R"({"event": "StartPlay", "level": 1})", R"([{"action": "Save"}])",
                                            R"({})", "[]")}}));
    startPlay(1);
    // The version number is part of the key, so progress stored under one version is not found
    // under another. In the tests the version is 0, which gives "0_lasttutorial".
    const std::string key = std::to_string(Common::getVersionNumber()) + "_lasttutorial";
    EXPECT_EQ(key, "0_lasttutorial");
    // Restarting the store before reading shows that the Save action had already written the value
    // out; a value held only in memory would be missing here.
    context->restartStore();
    EXPECT_EQ(UserDefault::getKeyValue(key, nlohmann::json()), "A") << "flushed at once";
}

TEST_F(TutorialEngineTest, WonLevelsAreRecordedAndPassedOverWalkingTheChainByPosition)
{
    // Stars on a level mark its tutorial as won. Levels 1 and 3 are won here, which makes A and C
    // the ones to pass over, while B and D remain to be played.
    DataHelper::setLevelStar(1, 3);
    DataHelper::setLevelStar(3, 1);
    // A is won; B is not; the chain names A again after B, then C (won), then D.
    const std::string file = tutorialFile(
        {{"A", atLevel(1)},
         {"B", tutorialEntry(R"({"event": "StartPlay", "level": 2})", R"([{"action": "Continue"}])", "{}", "[]")},
         {"C", atLevel(3)},
         {"D", atLevel(4)}},
        std::vector<std::string>{"A", "B", "A", "C", "D"});
    start(file);
    EXPECT_EQ(engine().tutorialName(), "B");
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "A");
    startPlay(2);  // B continues from its own place: the second A, then C are passed over
    // The walk has to go on from the current place in the chain. Looking up the second A by its
    // name would find the first place again, and the tutorial after that is B, so D would not be
    // reached.
    EXPECT_EQ(engine().tutorialName(), "D");
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "C");

    // A chain whose every tutorial is won ends, though it names one twice.
    TutorialEngine::resetInstance();
    // The first half left "C" as the stored progress, from which the walk would begin at D. A name
    // outside the chain makes it begin at the front, so that it crosses all five places.
    DataHelper::setLastCompleteTutorial("none yet");
    DataHelper::setLevelStar(2, 1);
    DataHelper::setLevelStar(4, 2);
    start(file);
    EXPECT_EQ(engine().tutorialName(), std::nullopt);
    // Passing over a won tutorial records it, so the last one of the chain is what remains stored.
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "D");
}

TEST_F(TutorialEngineTest, EachEventStartsAndCompletesByTheFieldsItCarries)
{
    using Post = std::pair<std::string, EventCenter::Args>;
    // One case is a start trigger, a complete trigger, the events sent in order, and how often the
    // start and complete actions must have run by the end.
    struct Case {
        const char* what;
        std::string start;
        std::string complete;
        std::vector<Post> posts;
        long starts;
        long completes;
    };
    const platform::NodePtr w = work;
    // Take the swap case: StartPlay on level 1 starts it, cells 20 and 21 do not match, 29 and 20
    // complete it, and 20 and 29 complete it again though the level is 7. That gives 1 start and 2
    // completions. In the booster case a cell of -1 is a touch off the board.
    const std::vector<Case> cases = {
        {"start and complete on their level", R"({"event": "StartPlay", "level": 2})", R"({"event": "StartPlay", "level": 2})",
         {{"StartPlay", {1, w}}, {"StartPlay", {2, w}}, {"StartPlay", {3, w}}, {"StartPlay", {2, w}}}, 1, 1},
        {"a button starts at its level only and completes at any",
         R"({"event": "ClickButton", "level": 3, "buttonname": "B1"})", R"({"event": "ClickButton", "buttonname": "B1"})",
         {{"ClickButton", {4, std::string("B1"), w}}, {"ClickButton", {3, std::string("B2"), w}},
          {"ClickButton", {3, std::string("B1"), w}}, {"ClickButton", {9, std::string("B1"), w}}}, 1, 1},
        {"one click never both starts and completes",
         R"({"event": "ClickButton", "level": 3, "buttonname": "B1"})", R"({"event": "ClickButton", "buttonname": "B2"})",
         {{"ClickButton", {3, std::string("B1"), w}}, {"ClickButton", {3, std::string("B1"), w}},
          {"ClickButton", {3, std::string("B2"), w}}}, 1, 1},
        {"a swap completes for exactly its two cells, in either order, every time",
         R"({"event": "StartPlay", "level": 1})", R"({"event": "ExecuteSwap", "chess": [20, 29]})",
         {{"StartPlay", {1, w}}, {"ExecuteSwap", {1, 20, 21, w}}, {"ExecuteSwap", {1, 29, 20, w}},
          {"ExecuteSwap", {7, 20, 29, w}}}, 1, 2},
        {"a swap never starts", R"({"event": "ExecuteSwap", "level": 1})", R"({"event": "ExecuteSwap", "chess": [20, 29]})",
         {{"ExecuteSwap", {1, 20, 29, w}}}, 0, 0},
        {"a booster starts on its cell and completes on its cell or off the board",
         R"({"event": "ChessUseBooster", "level": 2, "chessindex": 30})", R"({"event": "ChessUseBooster", "chessindex": 31})",
         {{"ChessUseBooster", {2, 31, w}}, {"ChessUseBooster", {2, 30, w}}, {"ChessUseBooster", {2, 40, w}},
          {"ChessUseBooster", {5, -1, w}}, {"ChessUseBooster", {2, 31, w}}}, 1, 2},
        {"a dialog starts by level and name and never completes",
         R"({"event": "DialogShow", "level": 4, "dialogname": "PlayDialog"})",
         R"({"event": "DialogShow", "level": 4, "dialogname": "PlayDialog"})",
         {{"DialogShow", {4, std::string("GameCompleteDialog"), w}}, {"DialogShow", {5, std::string("PlayDialog"), w}},
          {"DialogShow", {4, std::string("PlayDialog"), w}}, {"DialogShow", {4, std::string("PlayDialog"), w}}}, 1, 0},
        {"the map starts by level and never completes", R"({"event": "TutorialEnterMap", "level": 6})",
         R"({"event": "TutorialEnterMap", "level": 6})",
         {{"TutorialEnterMap", {5, w}}, {"TutorialEnterMap", {6, w}}, {"TutorialEnterMap", {6, w}}}, 1, 0},
        {"a received event is matched whatever event the trigger names",
         R"({"event": "StartPlay", "level": 1, "buttonname": "X"})", R"({"event": "ClickButton", "level": 1})",
         {{"ClickButton", {1, std::string("X"), w}}, {"ClickButton", {1, std::string("X"), w}},
          {"StartPlay", {1, w}}}, 1, 1},
        {"an event no trigger names is not received", R"({"event": "StartPlay", "level": 1})", R"({"event": "StartPlay", "level": 1})",
         {{"ClickButton", {1, std::string("X"), w}}, {"TutorialEnterMap", {1, w}}}, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a new engine and an empty call list, or the counts of earlier cases
        // would be added to its own.
        TutorialEngine::resetInstance();
        board->calls.clear();
        start(tutorialFile({{"T", marked(c.start, c.complete)}}));
        for (const Post& p : c.posts)
            post(p.first, p.second);
        EXPECT_EQ(board->count("disableHint"), c.starts) << c.what;
        EXPECT_EQ(board->count("enableHint false"), c.completes) << c.what;
    }
}

TEST_F(TutorialEngineTest, ABoosterTouchOffTheBoardIsKeptOnlyWhileATutorialOfThatLevelRuns)
{
    start(tutorialFile({{"T", atLevel(5)}}));
    EXPECT_FALSE(engine().isHasChessUseBooster(5)) << "armed, not started";
    startPlay(5);
    // One StartPlay has started the tutorial and a second would be needed to complete it, so it is
    // running here. The level asked for must also be the tutorial's own: 5 is accepted, 4 is not.
    EXPECT_TRUE(engine().isHasChessUseBooster(5));
    EXPECT_FALSE(engine().isHasChessUseBooster(4));
}

TEST_F(TutorialEngineTest, ATimeOutCompletesThatLongAfterTheStartOnTheStartsLayer)
{
    // The time-out belongs to the start trigger, while the complete trigger is empty, so time
    // alone can bring up the dialog. The dialog's parent then tells which layer the complete
    // actions were given.
    start(tutorialFile({{"T", tutorialEntry(R"({"event": "StartPlay", "level": 1, "timeout": 3})", STARTS, "{}",
                                            R"([{"action": "ShowTutorialDialog", "dialogname": "TutortialDialog",
                                                 "posx": {"type": "none"}, "posy": {"type": "none"}}])")}}));
    EXPECT_DOUBLE_EQ(engine().timeout(), 3);
    run(2);  // the time-out armed with the tutorial counts nothing before the start
    startPlay(1);
    // The two runs close in on the limit of 3 seconds: 2.9 is just short of it, and the 0.2 below
    // brings the total to 3.1. Had the 2 seconds before the start counted, the dialog would
    // already be up.
    run(2.9);
    platform::NodePtr dialog = ObjectCreator::instance().getObjectByName("TutortialDialog");
    EXPECT_NE(dialog->getParent(), work.get());
    run(0.2);
    EXPECT_EQ(dialog->getParent(), work.get()) << "the complete actions ran on the level's layer";
    run(10);
    EXPECT_EQ(board->count("disableHint"), 1);
}

TEST_F(TutorialEngineTest, AStaleTimeOutNeverCompletesTheNextTutorial)
{
    // A's time-out is pending when A's button arms B. B listens to the time-out event but gives
    // no time-out of its own, so nothing may complete it by time.
    start(tutorialFile(
        {{"A", marked(R"({"event": "StartPlay", "level": 1, "timeout": 5})", R"({"event": "ClickButton", "buttonname": "Go"})")},
         {"B", marked(R"({"event": "StartPlay", "level": 1})", R"({"event": "TutorialTimeout"})")}}));
    startPlay(1);
    // No name means the next tutorial of the chain, here B. A's five seconds have only just begun,
    // so its time-out is still pending.
    engine().continueTutorial(std::nullopt);
    ASSERT_EQ(engine().tutorialName(), "B");
    startPlay(1);
    // Twelve seconds takes the clock well past A's time-out, which must not be mistaken for one of
    // B's.
    run(12);
    // One start of A and one of B; this also shows that B was really running while the old
    // time-out ran down.
    EXPECT_EQ(board->count("disableHint"), 2);
    EXPECT_EQ(board->count("enableHint false"), 0);
}

TEST_F(TutorialEngineTest, CompleteActionsRunAgainUntilAnotherTutorialIsArmed)
{
    start(tutorialFile({{"A", marked(R"({"event": "StartPlay", "level": 1, "timeout": 1})",
                                     R"({"event": "ClickButton", "buttonname": "Again"})")}}));
    startPlay(1);
    // The complete actions do not arm another tutorial, so A stays armed and started, and each
    // further click completes it again.
    click(1, "Again");
    click(1, "Again");
    run(1.5);  // the time-out still pending also completes it once more, then stops listening
    run(3);
    // Two clicks and the one time-out after a second make three. The last 3 seconds add nothing,
    // so the time-out fires once and does not repeat.
    EXPECT_EQ(board->count("enableHint false"), 3);
    EXPECT_EQ(engine().tutorialName(), "A");
    EXPECT_TRUE(engine().isStarted());
}

TEST_F(TutorialEngineTest, ABadFileGoesToTheErrorTrapAndArmsNothing)
{
    // The chain names A, but the file has no entry for it. Loading must fail as a whole: no
    // tutorial is armed, and the questions below still get an answer from the engine.
    start(R"({"stepchain": ["A"]})");
    EXPECT_EQ(engine().tutorialName(), std::nullopt);
    EXPECT_FALSE(engine().isHasChessUseBooster(1));
    EXPECT_TRUE(engine().tutorialMask()) << "the level scene still finds its mask";
}
