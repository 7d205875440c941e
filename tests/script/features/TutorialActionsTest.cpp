// The tutorial's action kinds, each through a small file whose first tutorial runs them when
// level 1 starts, on a title-like screen with the tutorial's objects.

#include "tests/script/features/TutorialFixture.h"

#include "engine/XLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/UiLayoutParser.h"
#include "platform/core/Random.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/features/UseBooster.h"
#include "script/shell/DataHelper.h"
#include "script/shell/ModalLayer.h"

namespace {

// Every case runs on a grid of 9 columns and 10 rows with cells 60 units wide and high. The grid
// sizes live in a singleton that outlasts the test, so they are saved before the change and put
// back afterwards; otherwise later tests would run with these numbers.
class TutorialActions : public TutorialTest {
protected:
    void SetUp() override
    {
        TutorialTest::SetUp();
        GridModel& model = GridModel::instance();
        // The order Column, Row, GridWidth, GridHeight is a contract with TearDown, which reads
        // the values back by index.
        saved = {model.Column, model.Row, model.GridWidth, model.GridHeight};
        model.Column = 9;
        model.Row = 10;
        model.GridWidth = model.GridHeight = 60;
        // The layer stands away from the origin on purpose of the position checks: a step that
        // mixes up board coordinates and screen coordinates ends up 100 and 200 units off, far
        // outside the half unit that expectNear allows.
        board->layer->setPosition(100, 200);
        screen->addChild(board->layer);
    }

    void TearDown() override
    {
        GridModel& model = GridModel::instance();
        model.Column = saved[0];
        model.Row = saved[1];
        model.GridWidth = saved[2];
        model.GridHeight = saved[3];
        // A test may install a sink that writes into one of its own local vectors. That vector is
        // gone once the test body has returned, so the sink has to be dropped before the base
        // class tears down and possibly logs.
        XLog::setSink(nullptr);
        TutorialTest::TearDown();
    }

    // Arms a fresh engine with one tutorial whose start actions are the list and starts it.
    void runActions(const std::string& actions, const std::string& completeActions = "[]")
    {
        // A test may call this several times. Dropping the engine first lets each list start from
        // a newly armed tutorial "T", but what a list did to nodes, buttons or pending events
        // stays in place for the next call.
        TutorialEngine::resetInstance();
        // The tutorial completes only on a click of "Done", so the complete actions stay idle
        // until a test sends that click. With the default empty list, a completion has no action
        // to run.
        start(tutorialFile({{"T", tutorialEntry(R"({"event": "StartPlay", "level": 1})", actions,
                                                R"({"event": "ClickButton", "buttonname": "Done"})", completeActions)}}));
        startPlay(1);
    }

    platform::NodePtr named(const std::string& name) { return NamedObjects::instance().getObjectByName(name); }
    // Fetched from the engine at each use, because runActions replaces the engine; a reference
    // kept across two calls could belong to the earlier one.
    TutorialMask& mask() { return *engine().tutorialMask(); }

    // A cell's centre on the screen.
    platform::Vec2 cellOnScreen(int cell) const
    {
        // GridUtil answers in the board layer's own space. The conversion adds the layer's place,
        // so with an unscaled screen at the origin a cell at (x, y) comes out at (x + 100, y +
        // 200).
        return board->layer->convertToWorldSpace(
            {static_cast<float>(GridUtil::getPosX(cell)), static_cast<float>(GridUtil::getPosY(cell))});
    }

    std::array<int, 4> saved{};
};

// Compares each axis on its own with half a unit of slack, which absorbs float rounding in the
// space conversions. The text names the failing place, since many callers check in loops.
void expectNear(platform::Vec2 actual, platform::Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.5) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5) << what;
}

} // namespace

TEST_F(TutorialActions, BoardStepsTurnTheLevelScenesSwitches)
{
    // Each pair holds one action and the exact text the recording board notes for it. Leaving out
    // isButtonHint gives the same as false, and a cell list is noted with its numbers in the given
    // order.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"action": "DisableHint"})", "disableHint"},
        {R"({"action": "EnableHint"})", "enableHint false"},
        {R"({"action": "EnableHint", "isButtonHint": true})", "enableHint true"},
        {R"({"action": "DisableAllChessSwap"})", "disableAllChessSwap"},
        {R"({"action": "EnableAllChessSwap"})", "enableAllChessSwap"},
        {R"({"action": "EnableChessSwap", "chess": [20, 21]})", "enableChessSwap 20 21"},
        {R"({"action": "DisableAllChessUseBooster"})", "disableAllChessUseBooster"},
        {R"({"action": "EnableAllChessUseBooster"})", "enableAllChessUseBooster"},
        {R"({"action": "EnableChessesUseBooster", "chess": [5]})", "enableChessUseBooster 5"},
        {R"({"action": "SetChessTypes", "count": 3})", "setChessTypeCount 3"},
        {R"({"action": "SetDropMode", "value": 2})", "setDropMode 2"},
    };
    for (const auto& [action, call] : cases) {
        // Calls pile up on the board from run to run. Emptying them here lets the comparison below
        // demand exactly one call per action, so a step that also turned a second switch would
        // fail.
        board->calls.clear();
        runActions("[" + action + "]");
        EXPECT_EQ(board->calls, std::vector<std::string>{call}) << action;
    }
    // Without a level scene the board steps do nothing, and nothing breaks.
    engine().setBoard({});
    board->calls.clear();
    // The action is handed to the engine directly, as there is no need for a new tutorial here.
    // The recording board is still alive in the test, so an empty call list shows that the engine
    // no longer reaches it.
    engine().executeAction(std::make_shared<TutorialFile::Actions>(TutorialFile::Actions{{"DisableHint", {}}}), work);
    EXPECT_TRUE(board->calls.empty());
}

TEST_F(TutorialActions, ButtonsAreDisabledRememberedAndEnabledAgain)
{
    auto ok = std::dynamic_pointer_cast<Button>(named("TutorialOKButton"));
    auto story = std::dynamic_pointer_cast<Button>(named("storyOkButton"));
    ASSERT_TRUE(ok && story);
    // The order within the list matters: everything is switched off first and one button is then
    // switched back on. Reversed, the OK button would end up disabled as well.
    runActions(R"([{"action": "DisableAllButton"}, {"action": "EnableButton", "buttonname": "TutorialOKButton"}])");
    EXPECT_TRUE(ok->isEnable());
    EXPECT_FALSE(story->isEnable());
    // runActions resets the engine in between, so the story button that the previous list disabled
    // must come back although a different engine instance now runs the step.
    runActions(R"([{"action": "EnableAllButton"}])");
    EXPECT_TRUE(story->isEnable());
}

TEST_F(TutorialActions, ContinueSaveAndExecuteTutorialWorkOnTheChain)
{
    // B and C each start with a different board call, which later tells from the call list alone
    // whose start actions ran.
    const std::string b = tutorialEntry(R"({"event": "StartPlay", "level": 2})", R"([{"action": "DisableAllChessSwap"}])", "{}", "[]");
    const std::string c = tutorialEntry(R"({"event": "StartPlay", "level": 3})", R"([{"action": "SetDropMode", "value": 2}])", "{}", "[]");
    // After "Continue" a "Save" without a name records the newly armed tutorial.
    start(tutorialFile({{"A", tutorialEntry(R"({"event": "StartPlay", "level": 1})",
                                            R"([{"action": "Continue"}, {"action": "Save"}])", "{}", "[]")},
                        {"B", b}, {"C", c}}));
    startPlay(1);
    // A's start list arms B while it is still running, and the rest of the list goes on. B is
    // armed but not started, as it waits for StartPlay on level 2 and only level 1 was posted.
    EXPECT_EQ(engine().tutorialName(), "B");
    EXPECT_FALSE(engine().isStarted());
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "B");

    // "Continue" naming a tutorial outside the chain changes nothing.
    engine().continueTutorial("Elsewhere");
    EXPECT_EQ(engine().tutorialName(), "B");

    // "ExecuteTutorial" of a tutorial whose level is won records it and starts the next one.
    DataHelper::setLevelStar(2, 1);
    board->calls.clear();
    // Level 2 now has a star, so B is passed over and C starts at once, without a StartPlay for
    // level 3. Finding "setDropMode 2" as the sole call proves that B's own start action,
    // disableAllChessSwap, did not run.
    engine().executeTutorial("B", work);
    EXPECT_EQ(engine().tutorialName(), "C");
    EXPECT_TRUE(engine().isStarted());
    EXPECT_EQ(board->calls, std::vector<std::string>{"setDropMode 2"});
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "B");
}

TEST_F(TutorialActions, ATutorialThatStartsItselfStopsInsteadOfRecursingForever)
{
    // Each start of A runs DisableHint and then starts A again from inside the same list.
    // DisableHint stands first, so it is counted once per nested start, and the count equals the
    // depth at which the engine gives up.
    start(tutorialFile({{"A", tutorialEntry(R"({"event": "StartPlay", "level": 1})",
                                            R"([{"action": "DisableHint"}, {"action": "ExecuteTutorial", "tutorialname": "A"}])",
                                            "{}", "[]")}}));
    startPlay(1);
    EXPECT_EQ(board->count("disableHint"), TutorialEngine::MAX_NESTING);
    EXPECT_TRUE(engine().isStarted());
}

TEST_F(TutorialActions, PendingEventsArePausedAndResumedByNameOrAll)
{
    int delivered = 0;
    EventCenter& events = EventCenter::instance();
    // The listener captures the counter by reference, so the counter has to be declared outside
    // the loop and is set back to 0 for each pair.
    events.registerListener("Probe", this, "probe", [&delivered](const EventCenter::Args&) { ++delivered; });
    for (const auto& [pause, resume] : std::vector<std::pair<std::string, std::string>>{
             {R"({"action": "PauseEvent", "name": "Probe"})", R"({"action": "ResumeEvent", "name": "Probe"})"},
             {R"({"action": "PauseAllEvent"})", R"({"action": "ResumeAllEvent"})"}}) {
        delivered = 0;
        // The event is posted with a delay of one second, before the pause, so it is already
        // pending when the pause action runs. An event posted later would test something else.
        events.postEvent("Probe", 1);
        runActions("[" + pause + "]", "[" + resume + "]");
        // Three seconds is well past the one second delay: without the pause the event would have
        // arrived by now.
        run(3);
        EXPECT_EQ(delivered, 0) << pause;
        // The resume step is the tutorial's complete action, and this click is what completes it.
        // Waiting 1.1 seconds afterwards covers the whole delay, whether the event's clock goes on
        // or begins afresh.
        click(1, "Done");
        run(1.1);
        EXPECT_EQ(delivered, 1) << resume;
    }
}

TEST_F(TutorialActions, PreLevelSpecialsTakeTheAssignedCellsFirst)
{
    runActions(R"([{"action": "UseBoosterChangeSpecial", "chessindex": [40, 41]}])");
    // The board has no pieces and the random source has a fixed seed, so the result is the same on
    // each run. The assigned cells are handed out in list order and used up one by one: 40 first,
    // then 41.
    Board empty(9, 10);
    platform::Random random(1);
    EXPECT_EQ(UseBooster::getFitIndex(empty, random), 40);
    EXPECT_EQ(UseBooster::getFitIndex(empty, random), 41);
}

TEST_F(TutorialActions, MapStepsOpenTheStartDialogAndCoverTheScene)
{
    // An optional tells "the map was not told" apart from any level number.
    std::optional<int> pending;
    TutorialEngine::setMapNewLevel([&pending](int level) { pending = level; });
    DataHelper::setLevelStar(2, 0);
    int shown = 0;
    EventCenter::instance().registerListener(TutorialEngine::EVENT_SHOW_PLAY_DIALOG, this, "probe",
                                             [&shown](const EventCenter::Args&) { ++shown; });
    runActions(R"([{"action": "ShowMapPlayDialog"}])");
    EXPECT_EQ(pending, 2) << "the highest opened level";
    EXPECT_EQ(shown, 0);
    // The level is handed to the map within the action itself, while the event that opens the
    // dialog comes a moment later. That is why the count is still 0 above and 1 after this short
    // run.
    run(0.05);
    EXPECT_EQ(shown, 1);

    platform::NodePtr layout = platform::Layer::create();
    // The test keeps its own handle, so the layer outlives its removal from the screen and its
    // parent can still be asked for at the end.
    const ModalLayerPtr shared = ModalLayer::prepareShared(layout);
    runActions(R"([{"action": "DisableMapScene"}])");
    EXPECT_EQ(shared->getParent(), screen.get()) << "over the running scene's layer";
    runActions(R"([{"action": "EnableMapScene"}])");
    EXPECT_EQ(shared->getParent(), nullptr);
}

TEST_F(TutorialActions, TheMaskMovesOntoTheRunningLayerAndCutsHolesOverCellsAndObjects)
{
    runActions(R"([{"action": "ShowMask", "maskZOrder": 5},
                   {"action": "HightLightChessOnMask", "chess": [11, 12]},
                   {"action": "HightLightObjectOnMask", "objectname": "PointedObject"}])");
    EXPECT_EQ(mask().getParent(), screen.get());
    EXPECT_EQ(mask().getLocalZOrder(), 5);
    EXPECT_TRUE(mask().isVisible());
    // The children of the stencil are the holes, in the order in which they were cut: cells 11 and
    // 12 at index 0 and 1, the object at index 2.
    const std::vector<platform::NodePtr>& holes = mask().stencil()->getChildren();
    // Must stop the test on failure, because the lines below index up to 2.
    ASSERT_EQ(holes.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // The mask and the board layer have different spaces, so both places are compared on the
        // screen. Index 0 belongs to cell 11 and index 1 to cell 12, hence 11 + i.
        expectNear(mask().convertToWorldSpace(holes[static_cast<std::size_t>(i)]->getPosition()), cellOnScreen(11 + i), "cell hole");
        EXPECT_NEAR(holes[static_cast<std::size_t>(i)]->getBoundingBox().size.width, 60, 0.5);
    }
    const platform::NodePtr object = named("PointedObject");
    // A bounding box is given in the space of the object's parent, so its middle is converted
    // through the parent below and not through the object.
    const platform::Rect box = object->getBoundingBox();
    expectNear(mask().convertToWorldSpace(holes[2]->getPosition()),
               object->getParent()->convertToWorldSpace({box.getMidX(), box.getMidY()}), "object hole");
    EXPECT_NEAR(holes[2]->getBoundingBox().size.height, box.size.height, 0.5);

    runActions(R"([{"action": "RemoveHightLightOnMask", "chess": [11]}])");
    EXPECT_EQ(mask().holeCount(), 0u) << "every hole goes";

    runActions(R"([{"action": "ShowMask"}, {"action": "HightLightChessOnMask", "chess": [11]}, {"action": "HideMask"}])");
    EXPECT_EQ(mask().getParent(), screen.get()) << "hidden where it stands";
    // This list gives no maskZOrder, so the mask takes its default order rather than the 5 of the
    // first list.
    EXPECT_EQ(mask().getLocalZOrder(), TutorialMask::MASK_ZORDER);
    EXPECT_FALSE(mask().isVisible());
    EXPECT_EQ(mask().holeCount(), 0u);
    // The same two steps in the opposite order: the hole is cut first and lost when the mask is
    // shown. A tutorial therefore has to show the mask before it cuts holes.
    runActions(R"([{"action": "HightLightChessOnMask", "chess": [11]}, {"action": "ShowMask"}])");
    EXPECT_EQ(mask().holeCount(), 0u) << "a move shows no holes until new ones are cut";
}

TEST_F(TutorialActions, TheHandWalksItsPathAndRestsOnTheFirstCell)
{
    const platform::NodePtr hand = named("TutorialHand");
    // Reads the hand through the space of the work layer, so it holds only while the hand is a
    // child of that layer, which the first check after the list makes sure of.
    auto handAt = [&] { return work->convertToWorldSpace(hand->getPosition()); };
    // The hand points from a little right of and below the cell's centre.
    auto point = [&](int cell) { return cellOnScreen(cell) + platform::Vec2(6, -30); };

    runActions(R"([{"action": "MoveSpriteOnChessBoard", "spritename": "TutorialHand", "path": [20], "steptime": 0.5}])");
    EXPECT_EQ(hand->getParent(), work.get());
    EXPECT_EQ(hand->getLocalZOrder(), TutorialMask::SPRITE_ZORDER);
    expectNear(handAt(), point(20), "one cell");
    // Two seconds is four step times. A path of one cell has nowhere to go, so the hand must not
    // have drifted.
    run(2);
    expectNear(handAt(), point(20), "one cell stands still");

    runActions(R"([{"action": "MoveSpriteOnChessBoard", "spritename": "TutorialHand", "path": [20, 21, 30], "steptime": 0.5}])");
    // Each entry is the time to advance and the cell reached by then. The sums are 0.5 s on cell
    // 20, 1.0 s on 21, 1.5 s on 30, 2.0 s on 20 again and 2.5 s on 21. One round thus lasts three
    // steps, the first of them a rest on the first cell.
    const std::vector<std::pair<double, int>> timeline = {{0.5, 20}, {0.5, 21}, {0.5, 30}, {0.5, 20}, {0.5, 21}};
    for (const auto& [step, cell] : timeline) {
        run(step);
        expectNear(handAt(), point(cell), "cell " + std::to_string(cell));
    }
    runActions(R"([{"action": "RemoveSprite", "spritename": "TutorialHand"}])");
    EXPECT_EQ(hand->getParent(), nullptr);
}

TEST_F(TutorialActions, TheArrowBobsAtItsObjectAndASecondShowRestartsIt)
{
    platform::SpritePtr target = platform::Sprite::create();
    target->setContentSize({40, 50});
    // The scale makes the drawn size 80 by 100 instead of 40 by 50, so the expected heights depend
    // on the scaled size being used.
    target->setScale(2);
    target->setPosition(500, 800);
    work->addChild(target);
    NamedObjects::instance().registerName("Tall", target);
    const platform::NodePtr arrow = named("TutorialArrow");

    runActions(R"([{"action": "ShowArrow", "pointobject": "Tall", "direction": "DownToUp"}])");
    EXPECT_EQ(arrow->getParent(), work.get());
    EXPECT_TRUE(arrow->isFlippedY());
    // Advance and height once more: 650 at the start, 700 after 0.5 s, 650 after 1.0 s, 700 after
    // 1.5 s. One bob takes a second, and x stays at the target's 500 throughout.
    const std::vector<std::pair<double, float>> heights = {{0, 650}, {0.5, 700}, {0.5, 650}, {0.5, 700}};
    for (const auto& [step, y] : heights) {
        run(step);
        expectNear(arrow->getPosition(), {500, y}, "after " + std::to_string(step));
    }

    runActions(R"([{"action": "ShowArrow", "pointobject": "Tall", "direction": "UpToDown"}])");
    EXPECT_FALSE(arrow->isFlippedY());
    // The target stands at y 800, so the arrow now starts 150 above it, where the other direction
    // started 150 below at 650.
    expectNear(arrow->getPosition(), {500, 950}, "restarted above");
    // No HideArrow came between the two shows. The arrow must still be in the layer just once and
    // run a single action; two bobbing actions would pull it about at the same time.
    EXPECT_EQ(std::count(work->getChildren().begin(), work->getChildren().end(), arrow), 1);
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 1u);

    runActions(R"([{"action": "HideArrow"}])");
    EXPECT_EQ(arrow->getParent(), nullptr);
}

TEST_F(TutorialActions, DialogsAreShownPlacedFilledAndHidden)
{
    const platform::NodePtr dialog = named("TutortialDialog");
    runActions(R"([{"action": "ShowTutorialDialog", "dialogname": "TutortialDialog",
                    "posx": {"type": "AlignCenterX"}, "posy": {"type": "AlignTop", "value": 100},
                    "buttonname": "TutorialOKButton", "showbutton": false,
                    "labelname": "TutorialLabel", "content": "Swap these two"}])");
    EXPECT_EQ(dialog->getParent(), work.get());
    EXPECT_TRUE(dialog->isVisible());
    const platform::Rect box = dialog->getBoundingBox();
    EXPECT_NEAR(box.getMidX(), work->getContentSize().width / 2, 0.5);
    // The distance in the file is in design units and is scaled before use: with a MinScale of
    // 0.5, a value of 100 would leave 50 units between the dialog's top edge and the layer's.
    EXPECT_NEAR(box.getMaxY(), work->getContentSize().height - 100 * UiLayoutParser::MinScale, 0.5);
    EXPECT_FALSE(named("TutorialOKButton")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<StrokeTTFFont>(named("TutorialLabel"))->getString(), "Swap these two");
    EXPECT_GT(named("storyOkButton")->getNumberOfRunningActions(), 0u) << "both OK buttons pulse";

    runActions(R"([{"action": "HideDialog", "dialogname": "TutortialDialog"}])");
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(TutorialActions, TheSpeakerFollowsTheLabelAndTakesANewPictureAtItsSize)
{
    const platform::NodePtr role1 = named("speakingRole1");
    const platform::NodePtr role2 = named("speakingRole2");
    auto picture = std::dynamic_pointer_cast<platform::Sprite>(named("role2Pic"));
    // Size and frame are taken before any step runs; they are the reference for the checks after
    // the picture changes.
    const platform::Size shown = Common::getSpriteSize(*picture);
    const auto frame = picture->getSpriteFrame();

    runActions(R"([{"action": "SetDialogContent", "labelname": "role2Label", "content": "Hello"}])");
    // The action names no speaker. Which role shows follows from the label alone: a text for
    // role2Label shows the second role and hides the first, and role1Label turns this round again
    // below.
    EXPECT_FALSE(role1->isVisible());
    EXPECT_TRUE(role2->isVisible());
    EXPECT_EQ(picture->getSpriteFrame(), frame) << "no picture given: unchanged";
    EXPECT_EQ(std::dynamic_pointer_cast<StrokeTTFFont>(named("role2Label"))->getString(), "Hello");

    runActions(R"([{"action": "SetDialogContent", "labelname": "role2Label", "content": "Hi", "rolePicRes": "mascot.png",
                    "rolePosx": {"type": "AlignRight", "value": 40}}])");
    EXPECT_NE(picture->getSpriteFrame(), frame);
    const platform::Size now = Common::getSpriteSize(*picture);
    // The drawn size must stay what it was, whatever the size of the new image, so the picture's
    // scale has to be worked out anew when its frame changes.
    EXPECT_NEAR(now.width, shown.width, 0.5);
    EXPECT_NEAR(now.height, shown.height, 0.5);
    EXPECT_NEAR(picture->getBoundingBox().getMinX(), 40 * UiLayoutParser::MinScale, 0.5);

    runActions(R"([{"action": "SetDialogContent", "labelname": "role1Label", "content": "Back"}])");
    EXPECT_TRUE(role1->isVisible());
    EXPECT_FALSE(role2->isVisible());
}

TEST_F(TutorialActions, OKButtonsReportTheLevelScenesLevelOnTheRunningRootLayer)
{
    std::vector<EventCenter::Args> clicks;
    EventCenter::instance().registerListener("ClickButton", this, "probe",
                                             [&clicks](const EventCenter::Args& args) { clicks.push_back(args); });
    runActions(R"([{"action": "ShowTutorialDialog", "dialogname": "TutortialDialog",
                    "posx": {"type": "AlignCenterX"}, "posy": {"type": "AlignCenterY"}}])");
    // The level is changed after the dialog is already up, so the click has to read it from the
    // board when it happens; a level noted when the dialog was shown would not be 7.
    board->level = 7;
    const auto press = [&] {
        auto button = std::dynamic_pointer_cast<Button>(named("TutorialOKButton"));
        const platform::Size size = button->getContentSize();
        const platform::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
        // Began and ended at one point make a tap. The point is the middle of the button in its
        // own space turned into screen coordinates, so the tap hits wherever the dialog was
        // placed.
        platform::Director::instance().getTouchDispatcher().touchBegan(centre);
        platform::Director::instance().getTouchDispatcher().touchEnded(centre);
        run(0.1);
    };
    press();
    ASSERT_EQ(clicks.size(), 1u);
    // The arguments are level, button name and layer. any_cast throws unless the stored type
    // matches exactly, so the types are checked along with the values, and the layer must travel
    // as a NodePtr.
    EXPECT_EQ(std::any_cast<int>(clicks[0].at(0)), 7);
    EXPECT_EQ(std::any_cast<std::string>(clicks[0].at(1)), "TutorialOKButton");
    EXPECT_EQ(std::any_cast<platform::NodePtr>(clicks[0].at(2)), screen);

    engine().setBoard({});
    press();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(clicks[1].at(0)), 1) << "no level scene: level 1";
}

TEST_F(TutorialActions, AMissingObjectIsLoggedOnceAndItsStepSkipped)
{
    std::vector<std::string> lines;
    XLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    runActions(R"([{"action": "ShowTutorialDialog", "dialogname": "Nowhere", "posx": {"type": "AlignCenterX"}, "posy": {"type": "AlignTop"}},
                   {"action": "ShowTutorialDialog", "dialogname": "Nowhere", "posx": {"type": "AlignCenterX"}, "posy": {"type": "AlignTop"}},
                   {"action": "MoveSpriteOnChessBoard", "spritename": "Nowhere", "path": [3], "steptime": 1},
                   {"action": "SetDialogContent", "labelname": "role1Label", "content": "x", "rolePicRes": "no_such_frame.png"},
                   {"action": "DisableHint"}])");
    // Three steps of two kinds ask for "Nowhere", yet one line is expected: the log is limited per
    // missing name and not per step.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("\"Nowhere\"") != std::string::npos; }), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("no_such_frame.png") != std::string::npos; }), 1);
    EXPECT_EQ(board->count("disableHint"), 1) << "the rest of the list runs";
}

TEST_F(TutorialActions, ANamedAnimationPlaysItsOwnAnimationLooping)
{
    // The animation data must be in the cache beforehand. The action gives only the node's name,
    // and the animation that plays is the one of that same name.
    ASSERT_TRUE(platform::AnimationCache::instance().loadFile("buttonlight.json"));
    const platform::AnimationSpritePtr light = platform::AnimationSprite::create();
    NamedObjects::instance().registerName("buttonlight", light);
    screen->addChild(light);
    runActions(R"([{"action": "SetAnimation", "node": "buttonlight"}])");
    EXPECT_EQ(light->getAnimationName(), "buttonlight");
    EXPECT_TRUE(light->isPlaying());
    run(5);
    EXPECT_TRUE(light->isPlaying()) << "it loops";
}
