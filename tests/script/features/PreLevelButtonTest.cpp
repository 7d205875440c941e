/*
 * Builds booster buttons over the test's own layout and drives them with simulated touches, then
 * checks what each press leaves in the button, the event log, the purchase dialog or the save.
 * Every test gets a new game context from the set-up, makes its buttons by name and level, and
 * presses them through the touch dispatcher. The chart reader and the dialog instance are static
 * state that would outlive a test, so the set-up puts both back before the layout is parsed.
 */
#include "script/features/Booster.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/ShellFiles.h"
#include "tests/support/GameTestContext.h"

#include "engine/EventCenter.h"
#include "engine/ScriptError.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <any>

namespace {

// A row of pre-level buttons as a dialog holds it: the sample button and its parts in a layout of
// the test's own, over the built pictures, on a running scene.
class PreLevelButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameTestContext::Setup setup;
        setup.resourceRoot = VEMKO_ASSET_DIR;
        setup.searchPaths.assign(ShellFiles::CONTENT_FOLDERS.begin(), ShellFiles::CONTENT_FOLDERS.end());
        // The test's own layout folder joins the search paths, so that BoosterRow.json below is
        // found by its bare name.
        setup.searchPaths.push_back(std::string(VEMKO_SOURCE_DIR) + "/tests/script/features/layouts");
        context.emplace(setup);
        Helper::cacheResource();
        // A test that stops early can leave its own reader installed, so it is cleared here and
        // not only where it was set.
        ChartBoosterUtil::setReader(nullptr);
        ChartBoosterUtil::installUnlockRule();
        BuyBoosterDialog::resetInstance();
        BuyBoosterDialog::setRuningPlayDialog();
        screen = UiLayoutParser::parse("BoosterRow.json");
        ASSERT_TRUE(screen);
        scene = platform::Scene::create();
        scene->addChild(screen);
        platform::Director::instance().runWithScene(scene);
        platform::Director::instance().drawFrame();
        // The first argument must hold an int: any_cast throws on another type, and at() throws
        // when there are no arguments.
        EventCenter::instance().registerListener("ClickButton", this, "record", [this](const EventCenter::Args& args) {
            clicks.push_back(std::any_cast<int>(args.at(0)));
        });
        row = NamedObjects::instance().getObjectByName("ChooseBoosters");
        ASSERT_TRUE(row);
    }

    void TearDown() override
    {
        // The dialog instance is dropped while the context still stands, and only then is the
        // context destroyed.
        BuyBoosterDialog::resetInstance();
        context.reset();
    }

    // A button of the row for the booster, unlocked or not at the level, as a dialog's show makes it.
    std::shared_ptr<Booster> button(const std::string& name, int level)
    {
        auto made = Booster::create(300, 100, row, "Holder_" + name);
        made->initContent(name);
        // Whether the button is unlocked is decided here and handed to it: cake at level 3 is made
        // locked, at level 4 unlocked.
        made->setEnable(DataHelper::isChartboosterEnabled(name, level));
        return made;
    }

    // Touches the middle of the button. Half its content size is a point in the button's own
    // space, so it is converted to world space first: an 80 by 60 button is touched at its local
    // (40, 30).
    void press(const Booster& booster)
    {
        const platform::Size size = booster.button()->getContentSize();
        const platform::Vec2 centre = booster.button()->convertToWorldSpace({size.width / 2, size.height / 2});
        platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
        touches.touchBegan(centre);
        touches.touchEnded(centre);
        context->run(0.1);
    }

    std::optional<GameTestContext> context;
    platform::NodePtr screen;
    platform::ScenePtr scene;
    platform::NodePtr row;
    std::vector<int> clicks;
};

} // namespace

TEST_F(PreLevelButton, APressSelectsAndASecondUnselectsShowingTheFrameOrTheCount)
{
    auto cake = button("cake", 4);
    ASSERT_TRUE(cake->isEnable());
    EXPECT_EQ(cake->face().countLabel()->getString(), "3");
    press(*cake);
    EXPECT_TRUE(cake->isSelect());
    EXPECT_TRUE(cake->selector()->isVisible());
    EXPECT_FALSE(cake->face().countContainer()->isVisible());
    EXPECT_EQ(clicks, std::vector<int>{-1}) << "posted with no level";
    press(*cake);
    EXPECT_FALSE(cake->isSelect());
    EXPECT_FALSE(cake->selector()->isVisible());
    EXPECT_TRUE(cake->face().countContainer()->isVisible());
}

// The press must neither select the button nor post ClickButton, so the recorded clicks stay
// empty.
TEST_F(PreLevelButton, ALockedButtonShowsItsLockAndIgnoresPresses)
{
    auto cake = button("cake", 3);  // unlocked from level 4
    EXPECT_FALSE(cake->isEnable());
    EXPECT_TRUE(cake->face().lock()->isVisible());
    EXPECT_FALSE(cake->face().icon()->isVisible());
    EXPECT_FALSE(cake->face().countContainer()->isVisible());
    press(*cake);
    EXPECT_FALSE(cake->isSelect());
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PreLevelButton, WithNoneOwnedAPressOpensThePurchaseDialogInsteadOfSelecting)
{
    DataHelper::setChartboosterCount("addFiveMoves", 0);
    auto moves = button("addFiveMoves", 1);
    press(*moves);
    EXPECT_FALSE(moves->isSelect());
    // No scene is recorded as running here, so the dialog has nowhere to open: it holds the
    // booster it was asked for.
    EXPECT_EQ(BuyBoosterDialog::instance().boostername(), "addFiveMoves");
}

// The count goes from 3 to 2, and the test itself never flushes: reading 2 after the store
// restarts shows that used() did the saving.
TEST_F(PreLevelButton, AUseCountsTheBoosterDownInTheSaveAtOnce)
{
    auto cake = button("cake", 4);
    cake->used();
    EXPECT_EQ(cake->count(), 2);
    context->restartStore();
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 2);
}

TEST_F(PreLevelButton, APictureNoSheetHoldsIsAnErrorNamingTheBooster)
{
    // The reader ignores the name it is asked for and answers with one document, whose cake entry
    // names a picture that is in no sheet.
    ChartBoosterUtil::setReader([](const std::string&) -> std::optional<std::string> {
        return R"({"booster": [], "overbooster": [], "gameBooster": [],
                   "cake": {"icon": "nowhere.png", "enablelevel": 1, "pkgTile": "t", "count": 1, "explain": "e",
                            "cost": 1}})";
    });
    auto cake = Booster::create(300, 100, row, "Holder_cake");
    try {
        cake->initContent("cake");
        // FAIL returns from the test at once, so the reader reset at the end is skipped on this
        // path and the next set-up has to do it.
        FAIL() << "accepted";
    } catch (const ScriptError& error) {
        EXPECT_STREQ(error.what(), "Booster:initContent(boostername):cake");
    }
    ChartBoosterUtil::setReader(nullptr);
}
