#include "LevelSceneFixture.h"

#include "platform/render/Renderer.h"

#include <SDL.h>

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
