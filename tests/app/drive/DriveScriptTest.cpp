/*
 * Checks how DriveScript turns a script's text into steps, without running a game. A table of bad
 * scripts, each the source of one test, must be refused with a DriveError whose message names the
 * script or the step at fault. One good script with every form of action then shows which fields
 * of DriveStep a form fills and which defaults it gets. The last test covers reading from a path.
 */
#include "app/drive/DriveError.h"
#include "app/drive/DriveScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BadScript {
    const char* name;
    std::string text;
    const char* says;  // part of the message
};

// Takes the inside of the list, with commas between the steps, so that a table entry shows just
// the steps it is about.
std::string steps(const std::string& list) { return R"({"steps": [)" + list + "]}"; }

// Puts depth arrays inside one another under "x" of the second step. With the object, the list and
// the step around them, a depth of 40 makes 43 levels.
std::string nested(int depth)
{
    return steps(R"({"wait": 1}, {"list": true, "x": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
}

// The messages also fix the order of the checks. NestedTooDeep has an unknown key "x" in step 2,
// yet it must be refused for its depth, under "script". MisspelledKey names no action either, but
// must be told of the unknown key, which helps its writer more. Entries whose bad step comes
// second, such as NoAction, show that steps are counted from 1 and that a good step before does
// not hide the bad one.
const BadScript kBadScripts[] = {
    {"NotJson", R"({"steps": [)", "script: not JSON"},
    {"NoSteps", R"({"wait": 1})", "script: must be an object"},
    {"StepsNotAList", R"({"steps": {"wait": 1}})", "script: must be an object"},
    {"UnknownTopKey", R"({"steps": [], "seed": 3})", "script: unknown key \"seed\""},
    {"NestedTooDeep", nested(40), "script: nested deeper"},
    {"StepNotAnObject", steps(R"(["wait", 1])"), "step 1: must be an object"},
    {"NoAction", steps(R"({"wait": 1}, {"timeout": 3})"), "step 2: names no action"},
    {"TwoActions", steps(R"({"wait": 1, "tap": "a"})"), "step 1: has two actions"},
    {"MisspelledKey", steps(R"({"wait": 1}, {"wiat": 1})"), "step 2: unknown key \"wiat\""},
    {"ModifierOfAnotherAction", steps(R"({"wait": 1, "timeout": 2})"), "step 1: \"timeout\" belongs to a \"until\" step"},
    {"WaitNegative", steps(R"({"wait": -1})"), "step 1: \"wait\" must be a number of seconds"},
    {"WaitTooLong", steps(R"({"wait": 3601})"), "step 1: \"wait\""},
    {"WaitNotANumber", steps(R"({"wait": "1"})"), "step 1: \"wait\""},
    {"TapEmptyName", steps(R"({"tap": ""})"), "step 1: \"tap\""},
    {"TapOneNumber", steps(R"({"tap": [1]})"), "step 1: \"tap\""},
    {"TapPointNotNumbers", steps(R"({"tap": [1, "a"]})"), "step 1: \"tap\""},
    {"TapFarOff", steps(R"({"tap": [1e9, 0]})"), "step 1: \"tap\""},
    {"DragOnePoint", steps(R"({"drag": [[1, 2]]})"), "step 1: \"drag\""},
    {"DragSecondsNegative", steps(R"({"drag": [[1, 2], [3, 4]], "seconds": -1})"), "step 1: \"seconds\""},
    {"SwapCellZero", steps(R"({"swap": [0, 2]})"), "step 1: \"swap\" cells"},
    {"SwapOneCell", steps(R"({"swap": [5]})"), "step 1: \"swap\""},
    {"SwapUnknownWord", steps(R"({"swap": "best"})"), "step 1: \"swap\""},
    {"BoosterPreLevel", steps(R"({"booster": "cake", "cell": 4})"), "step 1: \"booster\" must name"},
    {"BoosterWithoutCell", steps(R"({"booster": "matchLRow"})"), "step 1: a booster is placed on a \"cell\""},
    {"BoosterCellZero", steps(R"({"booster": "matchLRow", "cell": 0})"), "step 1: a booster is placed"},
    {"CellWithoutBooster", steps(R"({"swap": [1, 2], "cell": 4})"), "step 1: \"cell\" belongs to a \"booster\" step"},
    {"KeyOtherThanBack", steps(R"({"key": "home"})"), "step 1: \"key\" must be \"back\""},
    {"ConditionNameNotText", steps(R"({"until": {"scene": 3}})"), "step 1: a condition is"},
    {"ConditionTwoKeys", steps(R"({"expect": {"scene": "StartScene", "visible": "x"}})"), "step 1: a condition is"},
    {"ConditionUnknownKind", steps(R"({"expect": {"coins": 3}})"), "step 1: a condition is"},
    {"LevelStateUnknown", steps(R"({"until": {"levelState": "paused"}})"), "step 1: a condition is"},
    {"TimeoutTooLong", steps(R"({"until": {"scene": "StartScene"}, "timeout": 1e6})"), "step 1: \"timeout\""},
    {"ScreenshotNoPath", steps(R"({"screenshot": ""})"), "step 1: \"screenshot\""},
    {"ListNotABool", steps(R"({"list": "yes"})"), "step 1: \"list\""},
};

class BadDriveScript : public ::testing::TestWithParam<BadScript> {};

} // namespace

TEST_P(BadDriveScript, IsRefusedNamingTheStep)
{
    try {
        DriveScript::parse(GetParam().text);
        // FAIL records the failure and returns from the test; it is not caught by the handler
        // below. An exception of another type is not caught there either and fails the test.
        FAIL() << "accepted";
    } catch (const DriveError& e) {
        EXPECT_EQ(e.exitStatus(), DriveError::kBadRun);
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BadDriveScript, ::testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriveScript, ReadsEveryActionWithItsDefaults)
{
    // The forms that share a key differ by the type or the word of the value: "tap" takes a name
    // or a point, "swap" takes two cells, "hint" or "hints". The order here is the order of the
    // table of actions below.
    const std::vector<DriveStep> read = DriveScript::parse(R"({"steps": [
        {"wait": 1.5},
        {"tap": "playButton", "list": true},
        {"tap": [540, 960.5]},
        {"drag": [[100, 200], [300, 400]]},
        {"drag": [[1, 2], [3, 4]], "seconds": 1},
        {"swap": [12, 21]},
        {"swap": "hint"},
        {"swap": "hints"},
        {"booster": "removeNine", "cell": 41},
        {"key": "back"},
        {"until": {"scene": "GameScene"}},
        {"until": {"levelState": "won"}, "timeout": 90},
        {"expect": {"visible": "HeadPanel"}},
        {"screenshot": "/tmp/x.png"},
        {"list": true}
    ]})");
    using A = DriveStep::Action;
    // Has to stop the test on a mismatch, as the loop below uses the number of steps read to index
    // the 15 expected actions.
    ASSERT_EQ(read.size(), 15u);
    const A actions[] = {A::Wait,    A::TapName, A::TapPoint, A::Drag,   A::Drag,   A::Swap,   A::SwapHint,   A::SwapHintsToEnd,
                         A::Booster, A::KeyBack, A::Until,    A::Until, A::Expect, A::Screenshot, A::List};
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].action, actions[i]) << "step " << i + 1;
    EXPECT_EQ(read[0].seconds, 1.5);
    EXPECT_EQ(read[1].text, "playButton");
    EXPECT_TRUE(read[1].list);
    // The first step does not mention "list", so it must read as false.
    EXPECT_FALSE(read[0].list);
    EXPECT_EQ(read[2].from.x, 540);
    // 540, 960.5 and 1.5 have exact binary forms, so they can be compared without a tolerance.
    EXPECT_EQ(read[2].from.y, 960.5);
    EXPECT_EQ(read[3].to.x, 300);
    // A drag without "seconds" gets the default duration; the next one shows that a given value
    // replaces it.
    EXPECT_EQ(read[3].seconds, DriveScript::kDefaultDragSeconds);
    EXPECT_EQ(read[4].seconds, 1);
    EXPECT_EQ(read[5].firstCell, 12);
    EXPECT_EQ(read[5].secondCell, 21);
    // A booster step keeps its name in text, like a tap by name, and its cell in firstCell, like
    // the first cell of a swap.
    EXPECT_EQ(read[8].text, "removeNine");
    EXPECT_EQ(read[8].firstCell, 41);
    EXPECT_EQ(read[10].condition.kind, DriveCondition::Kind::Scene);
    EXPECT_EQ(read[10].condition.value, "GameScene");
    // The time-out of an "until" step is kept in seconds, the field that holds the duration of a
    // wait or a drag. It has a default of its own, and the 90 given in the next step replaces it.
    EXPECT_EQ(read[10].seconds, DriveScript::kDefaultTimeout);
    EXPECT_EQ(read[11].condition.kind, DriveCondition::Kind::LevelState);
    EXPECT_EQ(read[11].seconds, 90);
    EXPECT_EQ(read[12].condition.kind, DriveCondition::Kind::Visible);
    EXPECT_EQ(read[13].text, "/tmp/x.png");
}

TEST(DriveScript, AScriptThatIsNotARegularFileIsRefused)
{
    // A device would be read without end.
    try {
        DriveScript::fromFile("/dev/zero");
        FAIL() << "accepted";
    } catch (const DriveError& e) {
        // The reason is checked too, so that a refusal for another cause, such as text that is not
        // JSON, does not pass.
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
}
