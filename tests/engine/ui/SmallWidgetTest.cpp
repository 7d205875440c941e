/*
 * Exercises three small widgets without a layout file: the atlas number label, the edit box and
 * the skeleton node. Each test makes its widget directly, sets it up through its own setters and
 * reads back the parts inside. The results depend on UiLayoutParser::MinScale, a static value, so
 * tests that check scaled numbers set it first. The atlas tests need a real image on the search
 * path, while the skeleton tests put their data straight into the cache.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/XArmature.h"
#include "engine/ui/XAtlasLabel.h"
#include "engine/ui/XEditBox.h"
#include "platform/core/Director.h"
#include "platform/render/SkeletonDataCache.h"
#include "platform/services/FileUtils.h"

namespace {

namespace fs = std::filesystem;

class AtlasLabelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = fs::temp_directory_path() / ("vemko-atlas-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The pixels are left undrawn, since only the size matters: 250 wide, cut into ten glyphs,
        // makes 25 each.
        SDL_Surface* digits = SDL_CreateRGBSurfaceWithFormat(0, 250, 30, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(digits, (folder / "digits.png").c_str());
        SDL_FreeSurface(digits);
        platform::FileUtils::instance().addSearchPath(folder.string(), true);
    }
    static void TearDownTestSuite()
    {
        platform::FileUtils::instance().removeSearchPath(folder.string());
        fs::remove_all(folder);
    }
    static inline fs::path folder;
};

TEST_F(AtlasLabelTest, CutsTenGlyphsAndShowsOnlyNumbers)
{
    XAtlasLabelPtr label = XAtlasLabel::create();
    // Size and text are set before the font file on purpose: the label has to keep them and apply
    // them once the image arrives.
    label->setFontSize(250, 30);
    label->setString("0042");
    label->setFontFile("digits.png");
    EXPECT_EQ(label->getAtlasLabel()->getItemWidth(), 25);
    EXPECT_EQ(label->getAtlasLabel()->getItemHeight(), 30);
    EXPECT_EQ(label->getAtlasLabel()->getString(), "0042") << "the stored text shows again, leading zeros kept";
    for (const char* refused : {"", "12a", "abc"}) {
        // Text that is not made up of digits alone is ignored, and the previous number stays.
        label->setString(refused);
        EXPECT_EQ(label->getString(), "0042") << refused;
    }
    label->setFontFile("");
    EXPECT_EQ(label->getChildrenCount(), 1u);
}

// The callback may answer true, false or nothing. No answer counts as consent, so a handler that
// merely listens does not block typing.
TEST(EditBoxTest, OnlyAnExplicitFalseRefusesEditing)
{
    struct Case { std::optional<bool> answer; bool begins; };
    for (const Case c : {Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
        XEditBoxPtr input = XEditBox::create(true);
        std::string seen;
        input->setBeganCallback([&, c](const std::any& args) {
            // any_cast needs the exact stored type, which is why the argument below is wrapped in
            // std::string; a bare literal would be held as a pointer and make this throw.
            seen = std::any_cast<std::string>(args);
            return c.answer;
        }, std::string("name"));
        EXPECT_EQ(input->getBox()->beginEditing(), c.begins);
        EXPECT_EQ(seen, "name");
        input->getBox()->endEditing();
    }
}

TEST(EditBoxTest, ReturnAndTextReachTheBoxAndTheLabel)
{
    UiLayoutParser::MinScale = 0.5;
    XEditBoxPtr input = XEditBox::create(true);
    int returns = 0;
    input->setReturnCallback([&](const std::any&) { ++returns; });
    // One call updates both the box that is edited and the label that shows the text.
    input->setString("player");
    EXPECT_EQ(input->getBox()->getText(), "player");
    EXPECT_EQ(input->getLabel()->getString(), "player");
    input->getBox()->beginEditing();
    input->getBox()->pressReturn();
    EXPECT_EQ(returns, 1);
    input->setLabelPosX(40);
    // 40 x 0.5 = 20: the label's offset is given in design units.
    EXPECT_EQ(input->getLabel()->getPositionX(), 20);
    input->setContentSize({300, 60});
    input->setFontSize(30);
    // Half of the height 60 set above. The content size itself is not multiplied by the layout
    // scale.
    EXPECT_EQ(input->getLabel()->getPositionY(), 30) << "centred vertically";
    EXPECT_EQ(input->getBox()->getContentSize(), platform::Size(300, 60));
}

TEST(ArmatureTest, DisplaySizeAndScaleFollowTheAuthoringScale)
{
    UiLayoutParser::MinScale = 0.5;
    XArmaturePtr armature = XArmature::create();
    // An unknown skeleton name throws and leaves the armature usable, as the calls below show.
    EXPECT_THROW(armature->setAnimationData("no-such-skeleton"), std::runtime_error);
    armature->setDisplayScale(2);
    EXPECT_EQ(armature->getScaleX(), 1) << "2 x 0.5 / 1";
    // A display scale does not count as a size; only setDisplaySize turns isSized on.
    EXPECT_FALSE(armature->isSized());
    armature->setDisplaySize(100, 50, true);
    EXPECT_TRUE(armature->isSized());
    EXPECT_EQ(armature->getScaleX(), 0.5) << "no content: layout scale over the authoring scale";
}

// Data authored at scale 2 is shown at 1 / 2 = 0.5 by default. Once a display size is set, loading
// the data again must not bring that default back.
TEST(ArmatureTest, AuthoringScaleShrinksUntilADisplaySizeIsSet)
{
    UiLayoutParser::MinScale = 1;
    platform::SkeletonData data;
    data.name = "hero";
    data.scale = 2;
    data.width = 100;
    data.height = 50;
    data.movements.push_back({});
    data.movements.back().name = "idle";
    platform::SkeletonDataCache::instance().addData("hero", data);
    XArmaturePtr armature = XArmature::create();
    armature->setAnimationData("hero");
    EXPECT_EQ(armature->getScaleX(), 0.5);
    EXPECT_EQ(armature->getAnimationDataName(), "hero");
    EXPECT_EQ(armature->getMovements(), std::vector<std::string>{"idle"});
    const platform::Size content = armature->getContentSize();
    // The size asked for below is a multiple of this one, so an empty content would make the check
    // meaningless.
    ASSERT_GT(content.width, 0);
    // Three times the content size in both directions gives a scale of 3. Falling back to the
    // default would show as 0.5 after the reload.
    armature->setDisplaySize(content.width * 3, content.height * 3, false);
    armature->setAnimationData("hero");
    EXPECT_FLOAT_EQ(armature->getScaleX(), 3) << "a sized skeleton keeps its size";
    // The cache is shared by the whole process, so "hero" is removed before other tests run.
    platform::SkeletonDataCache::instance().removeAll();
}

}  // namespace
