/*
 * Runs TutorialFile::read on JSON texts held in memory and checks either the content it returns or
 * the message of the ScriptError it throws. A Reader built from a map stands in for the search
 * paths, so a test decides which names exist. The first two tests look at merged imports and at
 * the fields of triggers and actions. The refusals go through a table of broken files, with
 * errorOf turning the exception into a text to search. The last test covers the main file being
 * absent.
 */
#include "script/features/TutorialFile.h"

#include "engine/ScriptError.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Files by name, as the search paths would give them.
TutorialFile::Reader files(std::map<std::string, std::string> byName)
{
    // The map moves into the lambda, so the reader owns its texts and stays usable after files()
    // returns. A name that is not in the map gives nullopt, which is different from a file that
    // exists with empty text: the first bad case is such an empty file and is refused as malformed
    // JSON, not as missing.
    return [byName = std::move(byName)](const std::string& name) -> std::optional<std::string> {
        const auto found = byName.find(name);
        return found == byName.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

const char* const ONE_TUTORIAL = R"({"stepchain": ["A"],
    "A": {"StartTrigger": {"event": "StartPlay", "level": 1}, "StartAction": [{"action": "DisableHint"}]}})";

std::string errorOf(const std::string& main, std::map<std::string, std::string> others = {})
{
    // The main text goes in last and replaces any "tutorial.json" the caller put among the others.
    others["tutorial.json"] = main;
    try {
        TutorialFile::read(files(others));
    } catch (const ScriptError& error) {
        return error.what();
    }
    // An empty result means that read accepted the file. The expected fragments in the table are
    // not empty, so they are not found in it and an accepted bad file fails its case. Exceptions
    // of another type are not caught here and fail the test on their own.
    return "";
}

} // namespace

// The main file lists A alone, one.json replaces the chain with A, B and adds B at level 2, then
// two.json replaces B with level 3. The reader has no never.json, and an import that is not found
// is an error, so following the nested import would make read throw.
TEST(TutorialFile, ImportsReplaceKeysInListOrderAndAreNotFollowedFurther)
{
    const TutorialFile::Content content = TutorialFile::read(files({
        {"tutorial.json", R"({"stepchain": ["A"], "import": ["one.json", "two.json"],
            "A": {"StartTrigger": {"event": "StartPlay", "level": 1}}})"},
        {"one.json", R"({"stepchain": ["A", "B"], "B": {"StartTrigger": {"event": "StartPlay", "level": 2}},
            "import": ["never.json"]})"},
        {"two.json", R"({"B": {"StartTrigger": {"event": "DialogShow", "level": 3, "dialogname": "PlayDialog"}}})"},
    }));
    EXPECT_EQ(content.stepchain, (std::vector<std::string>{"A", "B"}));
    const TutorialFile::Entry* b = content.entry("B");
    // entry() gives a pointer and StartTrigger may be absent, so both are asserted before the
    // lines below go through them.
    ASSERT_TRUE(b && b->StartTrigger);
    EXPECT_EQ(b->StartTrigger->level, 3) << "the later file wins";
    EXPECT_EQ(b->StartTrigger->dialogname, "PlayDialog");
    EXPECT_FALSE(b->StartAction) << "a part the entry lacks stays absent";
}

TEST(TutorialFile, TriggersAndActionsAreReadWithTheirFields)
{
    const TutorialFile::Content content = TutorialFile::read(files({{"tutorial.json", R"({"stepchain": ["A"],
        "A": {"StartTrigger": {"event": "ChessUseBooster", "level": 4, "chessindex": -1, "timeout": 2.5},
              "StartAction": [{"action": "NoSuchKind", "x": 1},
                              {"action": "MoveSpriteOnChessBoard", "spritename": "TutorialHand", "path": [20, 21],
                               "steptime": 0.5, "loop": true}],
              "CompleteTrigger": {"event": "ExecuteSwap", "chess": [20, 21]},
              "CompleteAction": []}})"}}));
    const TutorialFile::Entry& a = *content.entry("A");
    EXPECT_EQ(a.StartTrigger->event, "ChessUseBooster");
    // A chessindex of -1 is accepted and kept, while the table of bad files shows 0 being refused
    // as no cell.
    EXPECT_EQ(a.StartTrigger->chessindex, -1);
    EXPECT_DOUBLE_EQ(a.StartTrigger->timeout, 2.5);
    // The list in the file has two actions and one survives. This has to be an ASSERT, because
    // front() on an empty list is undefined.
    ASSERT_EQ(a.StartAction->size(), 1u) << "an unknown kind is skipped";
    const TutorialFile::Action& walk = a.StartAction->front();
    EXPECT_EQ(walk.kind, "MoveSpriteOnChessBoard");
    EXPECT_EQ(walk.cells("path"), (std::vector<int>{20, 21}));
    EXPECT_DOUBLE_EQ(walk.number("steptime"), 0.5);
    EXPECT_EQ(a.CompleteTrigger->chess, (std::array<int, 2>{20, 21}));
    // A CompleteTrigger may leave out its level, whereas a StartPlay StartTrigger without one is
    // refused. The field then reads as absent, not as 0.
    EXPECT_FALSE(a.CompleteTrigger->level);
    // An empty list in the file is present but empty, unlike a StartAction that was never given,
    // which tests false.
    EXPECT_TRUE(a.CompleteAction->empty());
}

TEST(TutorialFile, BadFilesAreRefusedNamingTheEntry)
{
    // One bad file: the main text, the files it may import, and a fragment that the error message
    // has to contain.
    struct Case {
        std::string main;
        std::map<std::string, std::string> others;
        std::string message;
    };
    // Twenty arrays inside one another. The case that uses them puts them under "x", a key no
    // other case uses, so the refusal concerns depth and not a field's meaning.
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    // Positions in the messages count from one. In the list whose second action lacks "action" the
    // message says action 2, and for the cells [3, 0] it says cell 2, the place of the 0.
    const std::vector<Case> cases = {
        {"", {}, "not well-formed JSON"},
        {"[1]", {}, "must hold one JSON object"},
        {"{}", {}, "\"stepchain\": must be a list"},
        {R"({"stepchain": ["A"]})", {}, "\"A\" has no entry"},
        {R"({"stepchain": [7]})", {}, "must be a text"},
        {R"({"stepchain": [], "A": 3})", {}, "\"A\": must be an object"},
        {R"({"stepchain": [], "A": {"StartTrigger": {"event": "StartPlay"}}})", {}, "must give \"level\""},
        {R"({"stepchain": [], "A": {"StartTrigger": {"event": "Tapped", "level": 1}}})", {}, "is no tutorial event"},
        {R"({"stepchain": [], "A": {"CompleteTrigger": {"chess": [4]}}})", {}, "\"chess\""},
        {R"({"stepchain": [], "A": {"CompleteTrigger": {"chessindex": 0}}})", {}, "0 is no cell"},
        {R"({"stepchain": [], "A": {"CompleteTrigger": {"timeout": -1}}})", {}, "seconds from 0"},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "ShowMask"}, {"kind": 1}]}})", {}, "action 2: must give \"action\""},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "HideDialog"}]}})", {}, "must give \"dialogname\""},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "ShowDialog", "dialogname": "D", "posx": {"type": "AlignCenterX"}}]}})",
         {}, "must give \"posy\""},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "EnableChessSwap", "chess": [3, 0]}]}})", {}, "cell 2"},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "MoveSpriteOnChessBoard", "spritename": "H", "path": [1], "steptime": 0}]}})",
         {}, "more than 0 seconds"},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "ShowArrow", "pointobject": "P", "direction": "Sideways"}]}})",
         {}, "\"UpToDown\" or \"DownToUp\""},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "SetDropMode", "value": 3}]}})", {}, "from 1 to 2"},
        {R"({"stepchain": [], "A": {"StartAction": [{"action": "ExecuteTutorial", "tutorialname": "Z"}]}})", {}, "\"Z\", which has no entry"},
        {R"({"stepchain": [], "import": ["../escape.json"]})", {}, "no bare file name"},
        {R"({"stepchain": [], "import": ["folder/one.json"]})", {}, "no bare file name"},
        {R"({"stepchain": [], "import": [".hidden"]})", {}, "no bare file name"},
        {R"({"stepchain": [], "import": ["gone.json"]})", {}, "\"gone.json\" not found"},
        {R"({"stepchain": [], "import": ["bad.json"]})", {{"bad.json", "{\"stepchain\": 1}"}}, "\"stepchain\": must be a list"},
        {R"({"stepchain": [], "import": "one.json"})", {}, "\"import\": must be a list"},
        {R"({"stepchain": [], "x": )" + deep + "}", {}, "nested deeper"},
        {R"({"stepchain": [], "x": ")" + std::string(TutorialFile::MAX_FILE_SIZE, 'a') + "\"}", {}, "larger than"},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf(c.main, c.others);
        // The text is cut to 120 characters because the last case is longer than MAX_FILE_SIZE and
        // would flood the output.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.main.substr(0, 120) << "\n  gave: " << message;
        // rfind with position 0 matches at the very start, so it tests for a prefix. The message
        // must begin with the main file's name or contain a file name followed by a colon, as a
        // fault inside an import may be reported under that file.
        EXPECT_EQ(message.rfind("tutorial.json", 0) == 0 || message.find(".json: ") != std::string::npos, true) << message;
    }
}

TEST(TutorialFile, AMissingMainFileIsAnError)
{
    EXPECT_THROW(TutorialFile::read(files({})), ScriptError);
    // The same call with one valid file must pass, which shows that the throw above comes from the
    // missing file.
    EXPECT_NO_THROW(TutorialFile::read(files({{"tutorial.json", ONE_TUTORIAL}})));
}
