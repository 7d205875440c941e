#include "LevelSceneFixture.h"

#include "engine/ui/ObjectCreator.h"
#include "engine/UiLayoutParser.h"
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>
#include <tuple>

namespace {

// A saved frame read back as pixels.
class SavedFrame {
public:
    using Colour = std::tuple<int, int, int>;

    explicit SavedFrame(const std::string& path)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~SavedFrame()
    {
        if (surface_)
            SDL_FreeSurface(surface_);
    }
    SavedFrame(const SavedFrame&) = delete;
    SavedFrame& operator=(const SavedFrame&) = delete;

    bool valid() const { return surface_ != nullptr; }
    Colour at(int x, int y) const
    {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The colours of row y between x0 and x1.
    std::set<Colour> row(int y, int x0, int x1) const
    {
        std::set<Colour> colours;
        for (int x = x0; x < x1; ++x)
            colours.insert(at(x, y));
        return colours;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace

// The level scene draws on the headless renderer and its frame saves as a picture.
TEST_F(LevelSceneTest, HeadlessFrameOfALevelSaves)
{
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(540, 960);
    ASSERT_TRUE(renderer) << SDL_GetError();
    renderer->attachToDirector();
    enterLevel();
    const std::filesystem::path frame = std::filesystem::path(context->writablePath()) / "level.png";
    ASSERT_TRUE(renderer->saveFrame(frame.string()));
    EXPECT_GT(std::filesystem::file_size(frame), 0u);
    platform::Director::instance().reset();
}

// Below the bottom row of cells the frame follows at once, and each of its rows is one colour all
// along the edge: no dark line between cells and frame, no light dots where frame pieces join.
TEST_F(LevelSceneTest, TheBoardFrameMeetsTheCellsWithoutSeamsAtEveryWindowSize)
{
    const std::tuple<float, float> sizes[] = {{540, 960}, {1013, 1800}, {1080, 1920}, {720, 1280}};
    const SavedFrame::Colour black{0, 0, 0};
    const SavedFrame::Colour band{123, 74, 42};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(int(width)) + "x" + std::to_string(int(height)));
        LevelViewer::resetInstance();
        platform::Director::instance().reset();
        platform::Director::instance().setWinSize({width, height});
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, width, height);
        LevelViewer& scene = enterLevel();
        // The frame is judged against a plain black ground, without the level's picture behind it.
        ObjectCreator::instance().getObjectByName("LevelBackground")->setVisible(false);
        // Drawn once the board has settled: rendering every frame of the entry would be slow.
        std::unique_ptr<platform::Renderer> renderer =
            platform::Renderer::createHeadless(static_cast<int>(width), static_cast<int>(height));
        ASSERT_TRUE(renderer) << SDL_GetError();
        renderer->attachToDirector();
        platform::Director::instance().step(platform::Director::kFrameDt);
        const std::string path = context->writablePath() + "frame.png";
        ASSERT_TRUE(renderer->saveFrame(path));
        const SavedFrame frame(path);
        ASSERT_TRUE(frame.valid());

        const GridModel& model = GridModel::instance();
        const platform::Vec2 origin = scene.convertToWorldSpace(platform::Vec2{0, 0});
        const int left = static_cast<int>(origin.x) + model.GridWidth + 2;
        const int right = static_cast<int>(origin.x) + 8 * model.GridWidth - 2;
        const int edge = static_cast<int>(height - origin.y);
        bool inFrame = false;
        for (int y = edge - 4; y < std::min<int>(edge + 20, static_cast<int>(height)); ++y) {
            const std::set<SavedFrame::Colour> row = frame.row(y, left, right);
            const bool allBlack = row.size() == 1 && *row.begin() == black;
            if (!inFrame) {
                EXPECT_FALSE(allBlack) << "a dark line between the cells and the frame at row " << y;
                inFrame = row.contains(band);
                continue;
            }
            if (allBlack)
                break;
            EXPECT_EQ(row.size(), 1u) << "the frame's row " << y << " changes along the edge";
        }
        EXPECT_TRUE(inFrame) << "no frame below the cells";
        platform::Director::instance().reset();
    }
}
