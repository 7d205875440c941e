// The tutorial on the real level scene: the first swap taught under the mask, through touches.

#include "LevelSceneFixture.h"

#include "engine/ui/ButtonHelper.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/render/Renderer.h"
#include "script/features/TutorialEngine.h"
#include "script/shell/DataHelper.h"

#include <SDL.h>

namespace {

// Level 1 teaches the swap of cells 12 and 21 (it lines up three pieces in the top row).
const char* const FIRST_SWAP = R"({"stepchain": ["FirstSwap", "Later"],
  "FirstSwap": {
    "StartTrigger": {"event": "StartPlay", "level": 1},
    "StartAction": [
      {"action": "ShowMask"},
      {"action": "HightLightChessOnMask", "chess": [10, 11, 12, 21]},
      {"action": "MoveSpriteOnChessBoard", "spritename": "TutorialHand", "path": [21, 12], "steptime": 0.6},
      {"action": "ShowTutorialDialog", "dialogname": "TutortialDialog", "posx": {"type": "AlignCenterX"},
       "posy": {"type": "AlignTop", "value": 300}, "buttonname": "TutorialOKButton", "showbutton": false,
       "labelname": "TutorialLabel", "content": "Swap to line up three"},
      {"action": "DisableHint"}, {"action": "DisableAllChessSwap"}, {"action": "EnableChessSwap", "chess": [12, 21]},
      {"action": "DisableAllButton"}],
    "CompleteTrigger": {"event": "ExecuteSwap", "chess": [12, 21]},
    "CompleteAction": [
      {"action": "HideMask"}, {"action": "RemoveSprite", "spritename": "TutorialHand"},
      {"action": "HideDialog", "dialogname": "TutortialDialog"}, {"action": "EnableAllChessSwap"},
      {"action": "EnableHint"}, {"action": "EnableAllButton"}, {"action": "Save"}, {"action": "Continue"}]},
  "Later": {"StartTrigger": {"event": "StartPlay", "level": 2}}})";

// Feeds the tutorial engine the script above and enters levels through the shell. The engine, its
// reader and the button helper are reached through statics, so what one test leaves in them would
// be met by the next. SetUp and TearDown therefore both reset the engine.
class TutorialScene : public LevelSceneTest {
protected:
    GameTestContext::Setup assets() const override
    {
        GameTestContext::Setup setup = GameTestContext::Setup::packagedGame();
        setup.searchPaths.push_back(std::string(VEMKO_SOURCE_DIR) + "/tests/script/features/layouts");
        return setup;
    }

    void SetUp() override
    {
        LevelSceneTest::SetUp();
        levels[2] = plainLevel();
        // The title's layout, which keeps the tutorial's dialogs, hand and arrow for the run.
        title = UiLayoutParser::parse("TutorialObjects.json");
        TutorialEngine::resetInstance();
        // The reader is set before init(), which gets its steps through it. It outlives
        // resetInstance(): the last test resets the engine, calls init() again without setting a
        // reader and still finds this script's steps.
        TutorialEngine::setReader([](const std::string& name) -> std::optional<std::string> {
            if (name == "tutorial.json")
                return std::string(FIRST_SWAP);
            // Any other name gets an empty optional, which is how the reader reports that it has
            // no such file.
            return std::nullopt;
        });
        TutorialEngine::getInstance().init();
        // enterByShell() relies on this registration, since Helper::enterGameScene() is given only
        // a level number and not the scene to build.
        Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
    }

    void TearDown() override
    {
        // The script's first step disables the buttons and gives them back only when it is
        // completed. Tests that stop halfway would otherwise leave them disabled for whatever runs
        // next.
        ButtonHelper::instance().enableAllDisabledButton();
        TutorialEngine::resetInstance();
        TutorialEngine::setReader(nullptr);
        LevelSceneTest::TearDown();
    }

    // Returns a value, so it can't use ASSERT, which needs a void function. A failed wait is
    // recorded, yet the viewer is still dereferenced.
    LevelViewer& enterByShell(int level)
    {
        Helper::enterGameScene(level);
        platform::Director::instance().drawFrame();
        EXPECT_TRUE(runUntilPlayable());
        return *LevelViewer::instance();
    }

    // Drags from one cell to the other and lets the board settle.
    bool swapped(LevelViewer& scene, int from, int to)
    {
        const int moves = scene.session.moveTimes;
        drag(from, to);
        run(0.1);
        // A drag counts as accepted if the board is closed to touch shortly after it or if a move
        // has been spent. This must be read before the wait below, because runUntilPlayable() ends
        // with the board open again and would hide the first sign.
        const bool moved = !scene.session.canTouch || scene.session.moveTimes != moves;
        runUntilPlayable();
        return moved;
    }

    // The mask stays with the engine after it is hidden, so a finished or cleared step can still
    // be asked for its hole count.
    TutorialMask& mask() { return *TutorialEngine::getInstance().tutorialMask(); }

    platform::NodePtr title;
};

} // namespace

TEST_F(TutorialScene, TheFirstLevelTeachesOneSwapUnderTheMaskThenPlayGoesOn)
{
    LevelViewer& scene = enterByShell(1);
    EXPECT_EQ(mask().getParent(), LevelViewer::UILayer.get());
    EXPECT_TRUE(mask().isVisible());
    // One hole for each of the cells 10, 11, 12 and 21 in the script. It is an ASSERT because the
    // next line indexes the fourth child.
    ASSERT_EQ(mask().holeCount(), 4u);
    // The holes stand in the script's order, so index 3 belongs to cell 21. Its position is local
    // to the mask and has to be turned into world space before it can be compared with the cell's
    // screen point.
    const platform::Vec2 hole = mask().convertToWorldSpace(mask().stencil()->getChildren()[3]->getPosition());
    EXPECT_NEAR(hole.x, screenPoint(21).x, 0.5);
    EXPECT_NEAR(hole.y, screenPoint(21).y, 0.5);
    // The pointers to the hand and the dialog are kept so that their parents can be checked again
    // once the step has taken them off the layer.
    const platform::NodePtr hand = ObjectCreator::instance().getObjectByName("TutorialHand");
    EXPECT_EQ(hand->getParent(), LevelViewer::UILayer.get());
    const platform::NodePtr dialog = ObjectCreator::instance().getObjectByName("TutortialDialog");
    EXPECT_EQ(dialog->getParent(), LevelViewer::UILayer.get());
    EXPECT_TRUE(scene.session.isHintDisable);

    // Only the taught swap is accepted: not another swap that lines up three, not the taught cell
    // with another neighbour.
    EXPECT_FALSE(swapped(scene, 11, 20));
    EXPECT_FALSE(swapped(scene, 12, 13));
    // Still the full 20: neither refused drag cost a move.
    EXPECT_EQ(scene.session.moveTimes, 20);
    // The drag goes from 21 to 12 while the script lists 12 before 21, so the completing swap is
    // matched in either direction.
    EXPECT_TRUE(swapped(scene, 21, 12));
    EXPECT_EQ(scene.session.moveTimes, 19);
    EXPECT_FALSE(mask().isVisible());
    EXPECT_EQ(mask().holeCount(), 0u);
    EXPECT_EQ(hand->getParent(), nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(scene.session.isHintDisable);
    // The Save action leaves the finished step's name in DataHelper, and Continue moves on to the
    // next name in "stepchain", which waits for level 2.
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "FirstSwap");
    EXPECT_EQ(TutorialEngine::getInstance().tutorialName(), "Later");

    // Normal play: every cell may be swapped again.
    for (int cell = 1; cell <= scene.leveldata().cellCount(); ++cell)
        EXPECT_TRUE(scene.leveldata().at(cell)->canSwap) << "cell " << cell;
}

// Compares two cells with the mask shown and hidden: 21, which has a hole, and 50, which has none.
TEST_F(TutorialScene, TheVeilDarkensTheScreenExceptThroughItsHoles)
{
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(540, 960);
    ASSERT_TRUE(renderer) << SDL_GetError();
    renderer->attachToDirector();
    enterByShell(1);
    const auto brightness = [&](int cell) {
        // The shifted screen point is used directly as a pixel position, so the renderer's 540 by
        // 960 size has to agree with the coordinates screenPoint() gives.
        const platform::Vec2 at = screenPoint(cell) + platform::Vec2(0, 20);
        const platform::Color4B pixel = renderer->readPixel(static_cast<int>(at.x), static_cast<int>(at.y)).value();
        return pixel.r + pixel.g + pixel.b;
    };
    platform::Director::instance().drawFrame();
    const int veiledHole = brightness(21);
    const int veiled = brightness(50);
    mask().setVisible(false);
    // Hiding the mask changes no pixel until another frame is drawn, so the veiled values are
    // taken before this and the open ones after it.
    platform::Director::instance().drawFrame();
    // Brightness is the sum of three channels, from 0 to 765, so a tolerance of 30 is about 10 for
    // each channel. The next check wants less than half the light: a veiled sum of 200 needs more
    // than 400 in the open.
    EXPECT_NEAR(veiledHole, brightness(21), 30) << "the hole shows the board as it is";
    EXPECT_LT(veiled * 2, brightness(50)) << "elsewhere the veil darkens";
    mask().setVisible(true);
    // The picture is written only when the environment names a folder, and the mask is shown again
    // first so that the veil is in it.
    if (const char* folder = std::getenv("VEMKO_TEST_SHOTS")) {
        platform::Director::instance().drawFrame();
        renderer->saveFrame(std::string(folder) + "/tutorial-first-swap.png");
    }
    // The renderer is a local and dies when this body ends, before TearDown runs, so the director
    // it is attached to is reset while it still exists.
    platform::Director::instance().reset();
}

TEST_F(TutorialScene, EveryStartOfPlayClearsTheMaskAndAWonLevelsTutorialIsPassedOver)
{
    enterByShell(1);
    ASSERT_EQ(mask().holeCount(), 4u);
    // The mask is checked straight after play() with no frame run in between, so the clearing has
    // to happen inside the call itself.
    LevelViewer::play();  // a replay
    EXPECT_FALSE(mask().isVisible());
    EXPECT_EQ(mask().holeCount(), 0u);

    // Once level 1 is won, a new run passes over its tutorial.
    DataHelper::setLevelStar(1, 2);
    // The engine is made anew because won levels are passed over while init() looks for its first
    // step. "FirstSwap" then counts as the last completed step although the swap was never made
    // here.
    TutorialEngine::resetInstance();
    TutorialEngine::getInstance().init();
    EXPECT_EQ(TutorialEngine::getInstance().tutorialName(), "Later");
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "FirstSwap");
}
