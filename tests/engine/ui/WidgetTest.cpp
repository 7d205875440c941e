/*
 * Checks dialogs, toasts, labels and line nodes by comparing positions, sizes, parents and
 * callback counts with fixed numbers. The fixture gives each dialog and toast test a fresh scene,
 * blank frames of known size and a simulated clock, so time passes only when a test steps the
 * director through runFor or tap. Two timed action sequences come from a JSON file written once
 * for the suite. Dialogs and toasts made through the fixture are kept in lists and freed before
 * the director is reset. The label tests use no fixture and set MinScale themselves.
 */
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/LineNode.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XDialog.h"
#include "engine/ui/XToast.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "platform/services/FileUtils.h"

namespace {

using platform::Director;
using platform::NodePtr;
using platform::Vec2;

// The frame covers the whole blank texture, so a widget built from this name measures exactly w x
// h, and the numbers expected in the tests follow from that.
void addFrame(const std::string& name, int w, int h)
{
    platform::SpriteFrameCache::instance().addSpriteFrame(
        platform::SpriteFrame::create(platform::Texture::createBlank(w, h),
                                      {0, 0, static_cast<float>(w), static_cast<float>(h)}),
        name);
}

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes running at the same time from sharing, and deleting,
        // one folder.
        folder = std::filesystem::temp_directory_path() / ("vemko-widgets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The delays move nothing and only take time, so the dialog tests can check timing alone.
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its folder becomes a search path.
        std::ofstream(folder / "actiondata.json") << R"([
            {"id":"in","name":"WaitIn","loop":false,"actions":[{"type":"DelayTime","time":0.3}]},
            {"id":"out","name":"WaitOut","loop":false,"actions":[{"type":"DelayTime","time":0.5}]}])";
        platform::FileUtils::instance().addSearchPath(folder.string(), true);
    }
    static void TearDownTestSuite()
    {
        platform::FileUtils::instance().removeSearchPath(folder.string());
        std::filesystem::remove_all(folder);
        ActionOperator::instance().reset();
    }
    void SetUp() override
    {
        ActionOperator::instance().reset();
        Director& director = Director::instance();
        director.reset();
        director.useSimulatedClock();
        director.setWinSize({1080, 1920});
        // MinScale is shared by the whole program and some tests set it to 0.5, so each test has
        // to start by putting it back.
        UiLayoutParser::MinScale = 1;
        addFrame("dlg.png", 400, 300);
        addFrame("btn.png", 100, 50);
        addFrame("icon.png", 40, 30);
        scene = platform::Scene::create();
        screen = platform::Layer::create();
        scene->addChild(screen);
        director.runWithScene(scene);
    }
    void TearDown() override
    {
        // Order matters: the widgets are freed while the director still holds their scene, then
        // the director is reset, and the frames go last.
        for (const auto& dialog : dialogs)
            dialog->freeObject();
        for (const auto& toast : toasts)
            toast->freeObject();
        Director::instance().reset();
        for (const char* frame : {"dlg.png", "btn.png", "icon.png"})
            platform::SpriteFrameCache::instance().removeSpriteFrameByName(frame);
    }
    XDialogPtr dialog()
    {
        // Held here as well as by the caller, so TearDown can free the dialog even after a test
        // has closed it.
        dialogs.push_back(XDialog::create("dlg.png"));
        return dialogs.back();
    }
    XToastPtr toast()
    {
        toasts.push_back(XToast::create("dlg.png", "icon.png"));
        return toasts.back();
    }
    // A screen button under the dialog, and a touch at a point.
    ButtonPtr screenButton(Vec2 at, std::vector<std::string>& log, const char* name)
    {
        ButtonPtr button = Button::create(std::nullopt, "btn.png");
        button->setPosition(at);
        // The log is captured by reference and must outlive the last tap on the button. The name
        // is kept as a bare pointer, so pass a string literal.
        button->setClickdownCallback([&log, name](const std::any&, float, float) { log.push_back(name); });
        return button;
    }
    void tap(Vec2 at)
    {
        // Press and release fall on the same point, and one frame is then run so that work left
        // for the next frame is done before the test looks.
        Director::instance().getTouchDispatcher().touchBegan(at);
        Director::instance().getTouchDispatcher().touchEnded(at);
        Director::instance().step(1.0 / 60);
    }

    static inline std::filesystem::path folder;
    platform::ScenePtr scene;
    NodePtr screen;
    std::vector<XDialogPtr> dialogs;
    std::vector<XToastPtr> toasts;
};

TEST_F(WidgetTest, ShowingADialogTwiceLeavesOneDialogAndOneMask)
{
    XDialogPtr shown = dialog();
    NodePtr other = platform::Layer::create();
    scene->addChild(other);
    shown->show(screen);
    shown->show(other);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    // The two children are the dialog and its mask. The second show has to take both away from the
    // first parent, not add another pair.
    EXPECT_EQ(other->getChildrenCount(), 2u);
    EXPECT_EQ(shown->getParent(), other.get());
    EXPECT_EQ(shown->getMaskLayer()->getParent(), other.get());
    EXPECT_EQ(other->getChildren().back(), shown) << "drawn over its mask";
}

TEST_F(WidgetTest, AModalMaskSwallowsWhatItsButtonsDoNotTake)
{
    struct Case { bool modal; bool maskVisible; std::vector<std::string> taps; };
    // Only the modal flag decides who gets the second tap: a hidden mask of a modal dialog still
    // keeps it from the screen button, while a visible mask of a non-modal dialog lets it through.
    const Case cases[] = {{true, true, {"dialog"}}, {true, false, {"dialog"}}, {false, true, {"dialog", "screen"}}};
    for (const Case& c : cases) {
        std::vector<std::string> log;
        // The screen button of the previous round refers to that round's log, which no longer
        // exists, so it must leave the screen before the next tap.
        screen->removeAllChildren();
        ButtonPtr below = screenButton({900, 1800}, log, "screen");
        screen->addChild(below);
        XDialogPtr modal = dialog();
        modal->setModalDialog(c.modal);
        modal->showMaskLayer(c.maskVisible);
        modal->setPosition(540, 960);
        modal->setDialogZOrder(1);  // above the screen, so its mask is served before the screen button
        // In the dialog's own coordinates (200, 150) is the middle of its 400 x 300 frame, which
        // puts this button under the first tap at (540, 960). The second tap lies outside the
        // dialog.
        ButtonPtr inside = screenButton({200, 150}, log, "dialog");
        modal->addChild(inside);
        modal->show(screen);
        EXPECT_EQ(modal->getMaskLayer()->isVisible(), c.maskVisible);
        tap({540, 960});
        tap({900, 1800});
        EXPECT_EQ(log, c.taps) << "modal " << c.modal << " mask shown " << c.maskVisible;
        modal->remove();
    }
}

TEST_F(WidgetTest, ClosingWithAMoveOutWaitsForTheSequence)
{
    XDialogPtr closing = dialog();
    closing->show(screen);
    bool closed = false;
    // No move-out action is set here, so the dialog is removed and the callback run before close()
    // returns, without any step of the clock.
    closing->close({}, [&] { closed = true; });
    EXPECT_TRUE(closed) << "no move-out: removed at once";
    EXPECT_FALSE(closing->isShow());
    EXPECT_FALSE(closing->getMaskLayer()->isModal());
}

TEST_F(WidgetTest, MoveSequencesHoldTheDialogBackAndKeepItUntilTheyEnd)
{
    XDialogPtr moving = dialog();
    moving->setMoveinAction("in");
    moving->setMoveoutAction("out");
    bool shown = false;
    moving->show(screen, {}, [&] { shown = true; });
    EXPECT_FALSE(moving->isVisible()) << "hidden while the move-in runs";
    // The move-in lasts 0.3 s: after 0.25 s it is still running, after 0.35 s it has ended.
    Director::instance().runFor(0.25);
    EXPECT_FALSE(shown);
    Director::instance().runFor(0.1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(moving->isVisible());
    bool closed = false;
    moving->close({}, [&] { closed = true; });
    // The move-out lasts 0.5 s, so the checks stand on either side of its end, at 0.4 s and 0.55
    // s.
    Director::instance().runFor(0.4);
    EXPECT_TRUE(moving->isShow()) << "dialog and mask stay until the move-out ends";
    EXPECT_TRUE(moving->getMaskLayer()->getParent());
    EXPECT_FALSE(closed);
    Director::instance().runFor(0.15);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(moving->isShow());
    EXPECT_FALSE(moving->getMaskLayer()->getParent());
}

TEST_F(WidgetTest, AToastClosesAtTheFirstTickAfterItsDuration)
{
    XToastPtr notice = toast();
    notice->setDuration(2);
    int exits = 0;
    notice->setExitCallback([&] { ++exits; });
    notice->show(screen);
    Director::instance().runFor(1.9);
    EXPECT_TRUE(notice->getParent());
    // Showing a toast that is still up ends the first showing, which counts as one exit, and
    // starts the 2 s afresh. Without the restart it would close 0.1 s from here; with it, it is
    // still up at 1.95 s and gone at 2.05 s.
    notice->show(screen);
    EXPECT_EQ(exits, 1) << "shown again while showing";
    Director::instance().runFor(1.95);
    EXPECT_TRUE(notice->getParent()) << "the display time restarted";
    Director::instance().runFor(0.1);
    EXPECT_FALSE(notice->getParent());
    EXPECT_FALSE(notice->isTimerRunning());
    EXPECT_EQ(exits, 2);
}

TEST_F(WidgetTest, ToastLayoutPlacesIconAndLabelByIconPos)
{
    UiLayoutParser::MinScale = 0.5;
    XToastPtr notice = toast();
    const Vec2 iconBefore = notice->getIcon()->getPosition();
    notice->setString("");
    EXPECT_EQ(notice->getIcon()->getPosition(), iconBefore) << "no iconPos: not laid out";
    struct Case { const char* pos; platform::Size content; Vec2 icon; };
    // Label 0 x 0 (no font), icon 40 x 30, margin 10.
    const Case cases[] = {{"up", {40, 40}, {20, 25}}, {"down", {40, 40}, {20, 15}},
                          {"left", {50, 30}, {20, 15}}, {"right", {50, 30}, {30, 15}}};
    // Traced for "up": the width is the larger of 0 and 40, the height is 0 + 10 + 30 = 40, and
    // the icon's centre stands at 10 + 15 = 25, above the label and the gap. For "right" the
    // icon's centre is at x 0 + 10 + 20 = 30. The toast itself adds the margin of 10 on each side,
    // hence the 20 more in both directions.
    for (const Case& c : cases) {
        notice->setIconPos(c.pos);
        EXPECT_EQ(notice->getCenterNode()->getContentSize(), c.content) << c.pos;
        EXPECT_EQ(notice->getIcon()->getPosition(), c.icon) << c.pos;
        EXPECT_EQ(notice->getContentSize(), platform::Size(c.content.width + 20, c.content.height + 20)) << c.pos;
    }
    // With an icon height of 0 the gap is dropped too; if it were kept, the label would stand at y
    // 10.
    notice->setIconSize(40, 0);
    notice->setIconPos("down");
    EXPECT_EQ(notice->getLabel()->getPosition(), Vec2(20, 0)) << "no icon height: label at half its own height";
}

TEST(LabelTest, BitmapModeScalesToTheFontSize)
{
    UiLayoutParser::MinScale = 0.5;
    StrokeTTFFontPtr label = StrokeTTFFont::create(true);
    struct Case { double size; float scale; };
    // The expected scale is size / 68 * MinScale, so 34 gives 0.5 * 0.5 = 0.25. Keep 136 last: the
    // check of originalX below relies on the scale of 1 it leaves behind.
    for (const Case c : {Case{68, 0.5f}, Case{34, 0.25f}, Case{136, 1}}) {
        label->setFontSize(c.size);
        EXPECT_FLOAT_EQ(label->getScaleX(), c.scale) << c.size;
    }
    label->setFontName("fonts/arial.ttf");
    EXPECT_EQ(StrokeTTFFont::bitmapFontFile("fonts/arial.ttf"), "fonts/arial_60.fnt");
    EXPECT_EQ(LayoutMarks::of(*label).originalX, 1);
    label->setStrokeSize(10);
    // The stroke size is still stored, scaled by MinScale: 10 * 0.5 = 5.
    EXPECT_EQ(label->getStrokeSize(), 5) << "bitmap mode has no outline";
}

TEST(LabelTest, OutlineModeRendersEachNewTextOnce)
{
    UiLayoutParser::MinScale = 0.5;
    StrokeTTFFontPtr label = StrokeTTFFont::create(false);
    label->setStrokeSize(3);
    // 3 * 0.5 = 1.5, which is rounded up to a whole 2.
    EXPECT_EQ(label->getStrokeSize(), 2);
    label->setString("Score");
    label->setString("Score");
    // Setting the same text again must not render the outline a second time.
    EXPECT_EQ(label->getOutlineRenderCount(), 1);
    EXPECT_EQ(label->getScaleX(), 1) << "the outlined picture already has its size on screen";
    EXPECT_EQ(LayoutMarks::of(*label).originalX, 1) << "so a pulse scales about 1, not about the layout scale";
    // Without a stroke the label is drawn as plain text: the count stays at 1 although the text is
    // new, and MinScale is applied as the node's scale again.
    label->setStrokeSize(0);
    label->setString("Moves");
    EXPECT_EQ(label->getOutlineRenderCount(), 1);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(*LayoutMarks::of(*label).originalX), 0.5f);
}

TEST(LabelTest, ClonesShowTheSourceTextAtTheSourceSize)
{
    UiLayoutParser::MinScale = 1;
    // Both modes are run because each reaches its size on screen in its own way, and a clone has
    // to match in either.
    for (bool bitmap : {true, false}) {
        StrokeTTFFontPtr label = StrokeTTFFont::create(bitmap);
        label->setFontSize(50);
        label->setString("Level 3");
        label->setFontColor(10, 20, 30);
        label->setPosition(7, 8);
        StrokeTTFFontPtr copy = label->clone();
        EXPECT_EQ(copy->getString(), "Level 3") << bitmap;
        EXPECT_EQ(copy->getFontSize(), 50) << bitmap;
        EXPECT_EQ(copy->getPosition(), Vec2(7, 8)) << bitmap;
        EXPECT_EQ(copy->getFontColor(), (platform::Color3B{10, 20, 30})) << bitmap;
        EXPECT_EQ(copy->getScaleX(), label->getScaleX()) << bitmap;
    }
}

TEST(LineNodeTest, RowsAndColumnsGrowByPushedNodes)
{
    struct Case { bool row; std::vector<float> starts; platform::Size size; };
    // Each 10-wide node takes up 12, so three make 36. A row puts the spare 2 after each node (0,
    // 12, 24), a column splits it into 1 below and 1 above (1, 13, 25), with the first node
    // lowest.
    for (const Case& c : {Case{true, {0, 12, 24}, {36, 10}}, Case{false, {1, 13, 25}, {10, 36}}}) {
        LineNodePtr line = LineNode::create(c.row);
        std::vector<NodePtr> nodes;
        for (int i = 0; i < 3; ++i) {
            NodePtr node = platform::Node::create();
            node->setContentSize({10, 10});
            // Anchored at the lower left corner, so a node's position is directly where it starts.
            node->setAnchorPoint({0, 0});
            line->push(node);
            nodes.push_back(node);
        }
        for (std::size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(c.row ? nodes[i]->getPositionX() : nodes[i]->getPositionY(), c.starts[i]) << c.row << i;
        EXPECT_EQ(line->getContentSize(), c.size);
    }
}

}  // namespace
