/*
 * Builds a complete screen from a layout file and checks the resulting nodes, their positions,
 * sizes, marks, dialogs and finally the drawn pixels. The suite copies the layouts and a generated
 * image into a temporary search path once, while each test resets the shared singletons, registers
 * its sprite frames, builds the scene and runs it. Tests then find nodes through NamedObjects by
 * the names given in the layout. The expected numbers depend on the 540 x 960 window and on the
 * frame sizes and colours chosen in SetUp, so a change there moves many of them.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/LayoutViewer.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/ObjectOperator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/UiLayoutFile.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/XArmature.h"
#include "engine/ui/XAtlasLabel.h"
#include "engine/ui/XDialog.h"
#include "engine/ui/XEditBox.h"
#include "engine/ui/XToast.h"
#include "engine/ui/XMaskProgressBar.h"
#include "platform/core/Director.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"
#include "platform/services/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using platform::NodePtr;
using platform::Vec2;

// Returns a new surface of one opaque colour. SDL surfaces are freed by hand, as SetUpTestSuite
// does once its image is saved.
SDL_Surface* filled(int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    return surface;
}

// Registers a single-colour frame that covers its whole texture, so a node using it has a known
// size and a known pixel value. The cache is a singleton, which is why TearDown takes the frames
// out by name.
void addFrame(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    platform::SpriteFrameCache::instance().addSpriteFrame(
        platform::SpriteFrame::create(platform::Texture::fromSurface(filled(w, h, r, g, b)),
                                      {0, 0, static_cast<float>(w), static_cast<float>(h)}),
        name);
}

// Builds tests/engine/ui/layouts/screen.json on a 540 x 960 screen (layout scale 0.5).
class LayoutScreenTest : public ::testing::Test {
protected:
    // Runs once for the suite, because the files are only read by the tests. The layouts are
    // copied next to the generated tile.png so that one search path serves both.
    static void SetUpTestSuite()
    {
        folder = fs::temp_directory_path() / ("vemko-layout-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (const auto& file : fs::directory_iterator(fs::path(VEMKO_SOURCE_DIR) / "tests/engine/ui/layouts"))
            fs::copy_file(file.path(), folder / file.path().filename(), fs::copy_options::overwrite_existing);
        SDL_Surface* tile = filled(64, 40, 40, 160, 220);
        IMG_SavePNG(tile, (folder / "tile.png").c_str());
        SDL_FreeSurface(tile);
        platform::FileUtils::instance().addSearchPath(folder.string(), true);
    }
    static void TearDownTestSuite()
    {
        platform::FileUtils::instance().removeSearchPath(folder.string());
        fs::remove_all(folder);
    }
    void SetUp() override
    {
        platform::Director& director = platform::Director::instance();
        // The order matters: the director is reset before the clock and window size are set, and
        // the creator, the actions and the frames are ready before createScene builds the nodes.
        director.reset();
        // With a simulated clock, actions and particles do not advance with real time while a test
        // runs.
        director.useSimulatedClock();
        director.setWinSize({540, 960});
        ObjectCreator::instance().reset();
        ActionOperator::instance().reset();
        addFrame("panel.png", 100, 100, 90, 60, 140);
        addFrame("btn.png", 100, 50, 230, 180, 40);
        addFrame("dot.png", 10, 10, 250, 250, 250);
        scene = LayoutViewer::createScene("screen.json");
        platform::Director::instance().runWithScene(scene);
    }
    void TearDown() override
    {
        // Dialogs and the toast are released explicitly while their names can still be looked up,
        // before the director is reset. The cast gives null when the screen did not produce the
        // object, so a failed build does not crash the teardown.
        if (auto dialog = std::dynamic_pointer_cast<XDialog>(named("dialog")))
            dialog->freeObject();
        if (auto dialog = std::dynamic_pointer_cast<XDialog>(named("laterDialog")))
            dialog->freeObject();
        if (auto toast = std::dynamic_pointer_cast<XToast>(named("toast")))
            toast->freeObject();
        platform::Director::instance().reset();
        // The director outlives this suite, so the window size is set back to 1080 x 1920 for
        // tests that run later in the same process.
        platform::Director::instance().setWinSize({1080, 1920});
        for (const char* frame : {"panel.png", "btn.png", "dot.png"})
            platform::SpriteFrameCache::instance().removeSpriteFrameByName(frame);
    }
    // Gives an empty pointer for an unregistered name, which the skipped-entry checks rely on.
    static NodePtr named(const std::string& name) { return NamedObjects::instance().getObjectByName(name); }

    static inline fs::path folder;
    platform::ScenePtr scene;
};

// Checks final positions, each in its parent's coordinates. Design values are multiplied by the
// layout scale: posy 1000 becomes 1000 x 0.5 = 500, and centring across the 540 wide root gives
// 270.
TEST_F(LayoutScreenTest, PlacesEveryNodeByItsCommands)
{
    ASSERT_EQ(UiLayoutParser::MinScale, 0.5);
    struct Case { const char* name; Vec2 position; };
    const Case cases[] = {
        {"background", {270, 500}},   // centred across the root, posy 1000
        {"okButton", {60, 35}},       // inside the background, bottom right gaps of 10
        {"dot1", {5, 5}},             // pushed onto the row
        {"dot2", {17, 20}},           // pushed, then moved by its own posy
        {"corner", {95, 45}},
        {"middle", {81, 25}},
        {"band", {420, 399}},
        {"frame", {115, 300}},
        {"tiles", {270, 100}},
        {"dialog", {270, 750}},
        {"boom", {50, 50}},
        {"title", {100, 415}},        // the sub-layout's root took over the name
        {"panelDot", {25, 0}},
        {"bar", {270, 900}},
        {"toast", {450, 700}},
        {"digits", {100, 850}},
        {"input", {50, 650}},
        {"skeleton", {50, 600}},
        {"holder", {30, 30}},
        {"early", {10, 0}},           // placed against "late" where it stood before its own turn
        {"late", {200, 0}},
    };
    for (const Case& c : cases) {
        NodePtr node = named(c.name);
        ASSERT_TRUE(node) << c.name;
        EXPECT_EQ(node->getPosition(), c.position) << c.name;
    }
    // The marks hold the position the layout gave, in scaled units, beside the node's live
    // position.
    const LayoutMarks& home = LayoutMarks::of(*named("background"));
    EXPECT_EQ(home.posX, 270);
    EXPECT_EQ(home.posY, 500);
}

// Scaling differs by type: a sprite reaches its size through its scale, while a nine-slice keeps
// its design size as content size and takes the layout scale on top.
TEST_F(LayoutScreenTest, SizesAndMarksFollowTheTypes)
{
    NodePtr background = named("background");
    // The panel.png frame is 100 x 100, so scales of 2 and 1.5 show it at 200 x 150.
    EXPECT_FLOAT_EQ(background->getScaleX(), 2);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1.5f);
    EXPECT_EQ(LayoutMarks::of(*background).originalX, 2);
    EXPECT_EQ(LayoutMarks::of(*background).type, "Sprite");

    auto button = std::dynamic_pointer_cast<Button>(named("okButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getContentSize(), platform::Size(100, 50)) << "same scale: sized by the height";
    EXPECT_EQ(button->getLabel()->getPosition(), Vec2(50, 10));
    EXPECT_EQ(button->getLabel()->getColor(), (platform::Color3B{0, 255, 0}));
    EXPECT_EQ(button->getLocalZOrder(), 2);

    EXPECT_EQ(named("row")->getContentSize(), platform::Size(24, 10));
    EXPECT_EQ(named("frame")->getContentSize(), platform::Size(200, 100)) << "nine-slice: design size";
    // 200 x 100 at 0.5 shows as 100 x 50 on the screen.
    EXPECT_FLOAT_EQ(named("frame")->getScaleX(), 0.5f);
    EXPECT_EQ(named("band")->getContentSize(), platform::Size(100, 50));
    EXPECT_EQ(named("band")->getOpacity(), 200);

    auto bar = std::dynamic_pointer_cast<XMaskProgressBar>(named("bar"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getContentSize(), platform::Size(100, 25));
    // The bar's content is 100 x 25, so its centre is 50 and 12.5.
    EXPECT_EQ(bar->getMaskSprite()->getPosition(), Vec2(50, 12.5f)) << "half way";

    auto title = std::dynamic_pointer_cast<StrokeTTFFont>(named("title"));
    // The cast fails because the name now leads to the root of the sub-layout, which is built
    // after the main file and is not a stroke label.
    EXPECT_FALSE(title) << "the later entry of the same name wins";
}

TEST_F(LayoutScreenTest, DialogsShowOnlyWhenVisibleAndBadEntriesAreSkipped)
{
    auto dialog = std::dynamic_pointer_cast<XDialog>(named("dialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isShow());
    // The mask is a sibling of the dialog, not its child, so it can cover the rest of the screen
    // and still lie beneath the dialog.
    EXPECT_EQ(dialog->getMaskLayer()->getParent(), dialog->getParent());
    EXPECT_EQ(dialog->getMaskLayer()->getLocalZOrder(), 5) << "the entry's z-order";
    EXPECT_TRUE(dialog->getMaskLayer()->isModal());
    auto later = std::dynamic_pointer_cast<XDialog>(named("laterDialog"));
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->isShow());

    // Once marked, "visible" shows and closes a dialog instead of hiding it.
    ObjectOperator::instance().changeValue({"visible", "dlg", false, nullptr, nullptr});
    EXPECT_FALSE(dialog->isShow());
    // Closing takes the mask off its parent and leaves the dialog's own visible flag on, so isShow
    // is the state to ask for, not isVisible.
    EXPECT_FALSE(dialog->getMaskLayer()->getParent());
    EXPECT_TRUE(dialog->isVisible());
    ObjectOperator::instance().changeValue({"visible", "later", true, nullptr, nullptr});
    EXPECT_EQ(later->getParent(), scene.get()) << "on the running screen's root";

    auto digits = std::dynamic_pointer_cast<XAtlasLabel>(named("digits"));
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getAtlasLabel()->getString(), "123");
    EXPECT_FLOAT_EQ(digits->getAtlasLabel()->getScaleX(), 1) << "font scale times the layout scale";
    EXPECT_EQ(digits->getAtlasLabel()->getItemWidth(), 6);
    auto input = std::dynamic_pointer_cast<XEditBox>(named("input"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->getBox()->getText(), "name");
    EXPECT_EQ(input->getLabel()->getPositionX(), 5);
    auto toast = std::dynamic_pointer_cast<XToast>(named("toast"));
    ASSERT_TRUE(toast);
    EXPECT_EQ(Common::getSpriteSize(*toast->getIcon()), platform::Size(20, 20));
    EXPECT_TRUE(std::dynamic_pointer_cast<XArmature>(named("skeleton")));

    // None of these names may be registered. Entries that could not be built must not stop the
    // others, which the checks above have already found.
    for (const char* skipped : {"weird", "orphan", "lost", "unknown", "screenRoot", "bmp"})
        EXPECT_FALSE(named(skipped)) << skipped;
    EXPECT_TRUE(NamedObjects::instance().getObjectById("anon")) << "unnamed, yet in the id pool";
    EXPECT_FALSE(NamedObjects::instance().getNameByObject(*NamedObjects::instance().getObjectById("anon")));

    auto boom = std::dynamic_pointer_cast<platform::ParticleSystem>(named("boom"));
    ASSERT_TRUE(boom);
    EXPECT_FALSE(boom->isActive()) << "attached stopped";
    // Exactly one action runs on the background, and ActionOperator can tell its name.
    EXPECT_EQ(named("background")->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(ActionOperator::instance().getActionNameByObj(*named("background")), "LayoutPulse");
}

// Draws the scene without a window and reads single pixels back, which proves the stacking order
// that the node checks can only suggest.
TEST_F(LayoutScreenTest, RendersHeadless)
{
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(540, 960);
    ASSERT_TRUE(renderer);
    renderer->drawFrame(scene.get());
    // The picture goes to the build folder and stays there after the run, so a failure can be
    // looked at.
    const std::string shot = std::string(VEMKO_BINARY_DIR) + "/layout-screen.png";
    EXPECT_TRUE(renderer->saveFrame(shot));
    // The tiled strip, dimmed by the shown dialog's mask (black at opacity 100).
    std::optional<platform::Color4B> pixel = renderer->readPixel(270, 100);
    ASSERT_TRUE(pixel);
    // The tile's blue is 220 and a black mask at opacity 100 leaves 155/255 of it: 220 x 155 / 255
    // is 133 in whole numbers. The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(pixel->b, 220 * 155 / 255, 2);
    // Entries after the dialog in the file, at z-order 0, are dimmed too.
    pixel = renderer->readPixel(270, 900);
    ASSERT_TRUE(pixel);
    EXPECT_LT(pixel->r, 200) << "the progress bar lies under the mask";
    // The dialog is drawn over its mask.
    pixel = renderer->readPixel(270, 750);
    ASSERT_TRUE(pixel);
    // 90 is the red of panel.png, undimmed. Under the mask it would be about 54.
    EXPECT_EQ(pixel->r, 90);
}

}  // namespace
