/*
 * Drives the meta screens in one walk for each window size, saving a picture at every stop and
 * sampling its colours. The fixture attaches a headless renderer to the director before the test
 * body and detaches it afterwards, so the scenes draw into it in between. The start and buy-lives
 * dialogs are closed and given time to leave before the next one opens, while the purchase popup
 * is shown with the coin shop still open.
 */
#include "tests/script/meta/MetaFixture.h"

#include "platform/render/Renderer.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/shell/GameConfig.h"

#include <SDL.h>

#include <filesystem>

namespace {

// The meta game's screens drawn by the software renderer, kept in the build folder for a look
// ("meta-shots"): the title, the story, and on the map the start dialog, the buy-lives dialog, the
// coin shop and the purchase result popup. Each frame must hold pictures, not a blank screen.
class MetaScreenshots : public MetaTest, public ::testing::WithParamInterface<platform::Size> {
protected:
    platform::Size window() const override { return GetParam(); }

    void SetUp() override
    {
        MetaTest::SetUp();
        Helper::cacheMapResources();
        const platform::Size size = GetParam();
        renderer = platform::Renderer::createHeadless(static_cast<int>(size.width), static_cast<int>(size.height));
        ASSERT_TRUE(renderer) << SDL_GetError();
        renderer->attachToDirector();
        folder = std::filesystem::path(VEMKO_BINARY_DIR) / "meta-shots";
        std::filesystem::create_directories(folder);
    }

    void TearDown() override
    {
        // The director must let go of the renderer before it is destroyed.
        renderer->detachFromDirector();
        renderer.reset();
        MetaTest::TearDown();
    }

    void shoot(const std::string& name)
    {
        // Time passes before the capture, so a dialog opened just before the call is past its
        // first frame.
        run(1);
        const platform::Size size = GetParam();
        const std::string tag = std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
        // The size in the name, as in title-540x960.png, keeps the runs from overwriting each
        // other. A failed save leaves only this helper; the test goes on to the next screen.
        ASSERT_TRUE(renderer->saveFrame((folder / (name + "-" + tag + ".png")).string()));
        std::vector<platform::Color4B> samples;
        // Seven points on the diagonal, from 1/8 to 7/8 of each side: at 540 by 960 the first is
        // (67, 120) and the last (472, 840). One that differs from the first in red, green or blue
        // is enough; alpha is not compared.
        for (int i = 1; i < 8; ++i)
            samples.push_back(*renderer->readPixel(static_cast<int>(size.width * i / 8), static_cast<int>(size.height * i / 8)));
        const bool varied = std::any_of(samples.begin(), samples.end(), [&](const platform::Color4B& c) {
            return c.r != samples[0].r || c.g != samples[0].g || c.b != samples[0].b;
        });
        EXPECT_TRUE(varied) << name << " looks blank";
    }

    std::unique_ptr<platform::Renderer> renderer;
    std::filesystem::path folder;
};

TEST_P(MetaScreenshots, EveryScreenDraws)
{
    enterTitle();
    shoot("title");
    tap("StartScenePlayButton");
    run(2.5);
    shoot("story");
    Helper::enterMapScene();
    run(0.2);
    LifeBar::instance()->changeLife(-2);
    PlayDialog::instance()->show(2);
    shoot("start-dialog");
    PlayDialog::instance()->hide();
    run(0.5);
    BuyLifeDialog::instance()->show(mapLayout);
    shoot("buy-lives");
    BuyLifeDialog::instance()->close();
    run(0.5);
    BuyCoinDialog::instance()->show(mapRoot);
    shoot("coin-shop");
    BuyCoinDialog::showBuySuccessDialog(GameConfig::instance().getObject("buyCoinCount").at("coinItem_2").at("sku"));
    run(0.4);
    shoot("purchase-popup");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MetaScreenshots, ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920}),
                         [](const ::testing::TestParamInfo<platform::Size>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined with an x.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
