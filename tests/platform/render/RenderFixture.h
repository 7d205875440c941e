/*
 * Gives each test a new 100 x 100 headless renderer and scene, and reads drawn pixels back to
 * compare with expected colours. A test adds sprites to scene_, calls render() and only then
 * pixel(), so that it looks at a frame holding what it added.
 */
#pragma once

#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform::testing {

// A small headless screen with a scene to draw, and helpers to make pictures in code.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 100;

  void SetUp() override {
    renderer_ = Renderer::createHeadless(kWidth, kHeight);
    // A fatal failure in SetUp keeps the test body from running, so tests can use renderer_
    // unchecked.
    ASSERT_TRUE(renderer_);
    scene_ = Scene::create();
  }

  void render() { renderer_->drawFrame(scene_.get()); }

  Color4B pixel(int x, int y) const { return renderer_->readPixel(x, y).value(); }

  // Alpha is not compared. The tolerance is inclusive and per channel: with 8, a red of 247 passes
  // for 255 and 246 does not.
  static bool isColor(Color4B actual, Color4B expected, int tolerance = 8) {
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b);
  }

  // A texture filled with one colour.
  static TexturePtr solid(int width, int height, Color4B color) {
    TexturePtr texture = Texture::createBlank(width, height);
    SDL_Surface* surface = texture->getSurface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    texture->markDirty();
    return texture;
  }

  // Fills a rectangle of the texture (pixels, y down) with a colour.
  static void paint(const TexturePtr& texture, SDL_Rect area, Color4B color) {
    SDL_Surface* surface = texture->getSurface();
    // SDL_FillRect overwrites without blending, so a colour with alpha 0 makes a clear hole here.
    SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    texture->markDirty();
  }

  static constexpr Color4B kBlack{0, 0, 0, 255};
  static constexpr Color4B kRed{255, 0, 0, 255};
  static constexpr Color4B kGreen{0, 255, 0, 255};
  static constexpr Color4B kBlue{0, 0, 255, 255};
  static constexpr Color4B kWhite{255, 255, 255, 255};

  std::unique_ptr<Renderer> renderer_;
  ScenePtr scene_;
};

}  // namespace platform::testing
