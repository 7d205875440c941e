/*
 * Gives the tutorial tests a running title scene, tutorial files held in memory and a board that
 * writes down what is asked of it. A test builds its JSON with tutorialEntry and tutorialFile,
 * passes it to start(), then posts events and lets time run, and finally looks at the screen or at
 * the board's calls. The engine and its reader are shared by the whole process, so SetUp and
 * TearDown both reset the engine and TearDown removes the reader.
 */
#pragma once

#include "script/features/TutorialBoard.h"
#include "script/features/TutorialEngine.h"
#include "script/shell/Helper.h"
#include "script/shell/ShellFiles.h"
#include "tests/support/GameTestContext.h"

#include "engine/EventCenter.h"
#include "engine/ui/ButtonHelper.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The board as the tutorial reaches it, recording every switch it turns.
class RecordingBoard : public TutorialBoard {
public:
    platform::Node& boardLayer() override { return *layer; }
    int currentLevel() const override { return level; }
    void disableHint() override { calls.push_back("disableHint"); }
    // The flag becomes part of the recorded text, so a test has to look for "enableHint true" or
    // "enableHint false".
    void enableHint(bool isButtonHint) override { calls.push_back(isButtonHint ? "enableHint true" : "enableHint false"); }
    void disableAllChessSwap() override { calls.push_back("disableAllChessSwap"); }
    void enableAllChessSwap() override { calls.push_back("enableAllChessSwap"); }
    void enableChessSwap(const Cells& cells) override { calls.push_back("enableChessSwap" + text(cells)); }
    void disableAllChessUseBooster() override { calls.push_back("disableAllChessUseBooster"); }
    void enableAllChessUseBooster() override { calls.push_back("enableAllChessUseBooster"); }
    void enableChessUseBooster(const Cells& cells) override { calls.push_back("enableChessUseBooster" + text(cells)); }
    void setChessTypeCount(int count) override { calls.push_back("setChessTypeCount " + std::to_string(count)); }
    void setDropMode(int mode) override { calls.push_back("setDropMode " + std::to_string(mode)); }

    // Compares whole texts: counting "enableChessSwap" does not find "enableChessSwap 20 21".
    long count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }

    platform::NodePtr layer = platform::Node::create();
    int level = 1;
    // Calls in the order they arrived, across all switches, so tests can check sequence as well as
    // number.
    std::vector<std::string> calls;

private:
    // Puts a space before each cell, so 20 and 21 give " 20 21" and an empty list leaves the bare
    // call name.
    static std::string text(const Cells& cells)
    {
        std::string out;
        for (int cell : cells)
            out += " " + std::to_string(cell);
        return out;
    }
};

// The tutorial over a title-like screen that holds its dialogs, hand and arrow (a layout of the
// tests' own, over the built pictures), running as the title scene, with the tutorial files
// given from memory and a recording board.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameTestContext::Setup setup = GameTestContext::Setup::packagedGame();
        // The layout folder must be in the setup before the context is built from it, or the parse
        // of TutorialObjects.json below has nowhere to find the file.
        setup.searchPaths.push_back(std::string(VEMKO_SOURCE_DIR) + "/tests/script/features/layouts");
        context.emplace(setup);
        Helper::cacheResource();
        TutorialEngine::resetInstance();
        // The reader looks into the files member when it is called, not now, so start() can still
        // fill in the text later. It holds this fixture's address, which is why TearDown has to
        // take it out again.
        TutorialEngine::setReader([this](const std::string& name) -> std::optional<std::string> {
            const auto found = files.find(name);
            return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
        screen = UiLayoutParser::parse("TutorialObjects.json");
        // A failed ASSERT leaves SetUp at once and GoogleTest skips the test body, but TearDown
        // still runs.
        ASSERT_TRUE(screen);
        scene = platform::Scene::create();
        scene->addChild(screen, 0, Helper::TAG_ROOTLAYER);
        screen->addChild(work);
        // Both functions hand back the scene and screen made above, so entering the start scene
        // shows these objects and the test can keep pointers to them.
        Helper::setSceneModule(Helper::SceneKind::Start, {[this] { return scene; }, [this] { return screen; }, {}, {}});
        Helper::enterStartScene();
        platform::Director::instance().drawFrame();
    }

    void TearDown() override
    {
        // Buttons, engine and hooks are put back while the context still exists. The context goes
        // last because the calls before it work on the running game.
        ButtonHelper::instance().enableAllDisabledButton();
        TutorialEngine::resetInstance();
        TutorialEngine::setReader(nullptr);
        TutorialEngine::setMapNewLevel(nullptr);
        context.reset();
    }

    // Reads the file and arms its first tutorial (or the one after the recorded progress).
    TutorialEngine& start(const std::string& tutorialFile)
    {
        // The text has to be stored before init(), which reads it through the reader.
        files["tutorial.json"] = tutorialFile;
        TutorialEngine& engine = TutorialEngine::getInstance();
        engine.init();
        engine.setBoard(board);
        return engine;
    }

    TutorialEngine& engine() { return TutorialEngine::getInstance(); }

    void post(const std::string& event, EventCenter::Args args) { EventCenter::instance().postEvent(event, 0, std::move(args)); }
    // Event arguments go by position: the level, then for a click the button name, and the working
    // layer last.
    void startPlay(int level) { post("StartPlay", {level, work}); }
    void click(int level, const std::string& button) { post("ClickButton", {level, button, work}); }

    void run(double seconds) { context->run(seconds); }

    // Optional so that it can be built in SetUp, once the search path is known, and destroyed in
    // TearDown ahead of the other members.
    std::optional<GameTestContext> context;
    std::map<std::string, std::string> files;
    platform::NodePtr screen;
    platform::ScenePtr scene;
    // The working layer the events name.
    platform::NodePtr work = platform::Node::create();
    // Shared with the engine through setBoard, so the test can read the calls while the engine
    // uses the same object.
    std::shared_ptr<RecordingBoard> board = std::make_shared<RecordingBoard>();
};

// A tutorial entry: its triggers and action lists as JSON texts.
inline std::string tutorialEntry(const std::string& start, const std::string& startActions, const std::string& complete,
                                 const std::string& completeActions)
{
    // The four texts are pasted in unquoted, so each must be a complete JSON value, such as an
    // object for a trigger and a list for actions.
    return "{\"StartTrigger\": " + start + ", \"StartAction\": " + startActions + ", \"CompleteTrigger\": " + complete
           + ", \"CompleteAction\": " + completeActions + "}";
}

// A file of entries named in the chain, in order.
inline std::string tutorialFile(const std::vector<std::pair<std::string, std::string>>& entries,
                                std::optional<std::vector<std::string>> chain = std::nullopt)
{
    std::vector<std::string> names;
    std::string body;
    for (const auto& [name, entry] : entries) {
        names.push_back(name);
        // Each entry brings its own leading comma, which works because "stepchain" always comes
        // first. Names are not escaped, so they must not contain quotes.
        body += ", \"" + name + "\": " + entry;
    }
    std::string list;
    // Without a chain the entries' own names are used in order. With entries A and B and a chain
    // of B alone, the file still holds both entries but lists ["B"]. An empty chain is not the
    // same as none: it gives an empty list.
    for (const std::string& name : chain.value_or(names))
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return "{\"stepchain\": [" + list + "]" + body + "}";
}
