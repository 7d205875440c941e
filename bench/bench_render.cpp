// A board-sized frame drawn with the software renderer, beside a plain SDL_RenderCopy loop over
// the same sprites; the goal is our frame costing under 1.3x the plain loop.
#include "platform/core/Scene.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LabelTTF.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteBatchNode.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace platform;

namespace {

// The window matches placeOf's grid: 17 columns reach x 20 + 40 * 16 = 660 and 28 rows reach y 60
// + 40 * 27 = 1140, so each sprite lands fully inside 720 x 1280.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprites = 800;
constexpr int kClipped = kSprites / 20;  // 5 %
constexpr float kCell = 40;

// One sheet of six 32 x 32 pieces, like a board sheet.
TexturePtr makeSheet() {
  // Each 32-pixel cell is filled 2 pixels in from its edges, so neighbouring pieces don't touch on
  // the sheet. Colours step with the index: cell 0 is (0, 255, 120), cell 5 is (200, 105, 120).
  TexturePtr sheet = Texture::createBlank(6 * 32, 32);
  SDL_Surface* surface = sheet->getSurface();
  for (int i = 0; i < 6; ++i) {
    SDL_Rect cell{i * 32 + 2, 2, 28, 28};
    SDL_FillRect(surface, &cell, SDL_MapRGBA(surface->format, 40 * i, 255 - 30 * i, 120, 255));
  }
  // The pixels were written straight to the surface, so the texture has to be told that they
  // changed.
  sheet->markDirty();
  return sheet;
}

// Rows wrap after 28, so 17 * 28 = 476 sprites fill the grid and the rest overlap the first ones:
// sprite 500 is column 7, row 29 % 28 = 1, at (300, 100).
Vec2 placeOf(int i) {
  return Vec2{20 + kCell * static_cast<float>(i % 17), 60 + kCell * static_cast<float>(i / 17 % 28)};
}

struct Board {
  std::unique_ptr<Renderer> renderer = Renderer::createHeadless(kWidth, kHeight);
  TexturePtr sheet = makeSheet();
  ScenePtr scene = Scene::create();

  // The full board, or only its sprites (for the like-for-like comparison with the plain loop).
  explicit Board(bool full = true) {
    if (!full) {
      for (int i = 0; i < kSprites; ++i) {
        SpritePtr piece = Sprite::createWithTexture(sheet, Rect{static_cast<float>(i % 6 * 32), 0, 32, 32});
        piece->setPosition(placeOf(i));
        scene->addChild(piece);
      }
      return;
    }
    SpriteBatchNodePtr batch = SpriteBatchNode::createWithTexture(sheet, kSprites);
    scene->addChild(batch);
    // The stencil starts as an empty node, and the four turned, doubled sprites added below give
    // it its shape.
    ClippingNodePtr clip = ClippingNode::create(Node::create());
    for (int i = 0; i < 4; ++i) {
      SpritePtr hole = Sprite::createWithTexture(sheet, Rect{0, 0, 32, 32});
      hole->setScale(2);
      hole->setRotation(15.0f * static_cast<float>(i));
      hole->setPosition(200 + 100.0f * static_cast<float>(i), 1000);
      clip->getStencil()->addChild(hole);
    }
    scene->addChild(clip);
    for (int i = 0; i < kSprites; ++i) {
      SpritePtr piece = Sprite::createWithTexture(sheet, Rect{static_cast<float>(i % 6 * 32), 0, 32, 32});
      piece->setPosition(placeOf(i));
      (i < kClipped ? static_cast<Node*>(clip.get()) : batch.get())->addChild(piece);
      // The first 40 pieces belong to the clipping node and move to x 200 to 590 at y 1000, across
      // the stencil sprites at x 200 to 500; left on the grid, most would miss them.
      if (i < kClipped) piece->setPosition(200 + 10.0f * static_cast<float>(i), 1000);
    }
    for (int i = 0; i < 3; ++i) {
      LabelTTFPtr label = LabelTTF::create("Score 12345", "arial", 36);
      label->enableOutline(Color3B{0, 0, 0}, 3);
      label->setPosition(360, 1200 - 50.0f * static_cast<float>(i));
      scene->addChild(label);
    }
    ParticleSystemPtr particles = ParticleSystem::createWithDefinition(ParticleSystem::explosionDefinition());
    // The limit is set before the warm-up, so the half second of updates below already runs under
    // it.
    particles->definition().maxParticles = 150;
    particles->setPosition(360, 640);
    scene->addChild(particles);
    for (int i = 0; i < 30; ++i) particles->update(1.0 / 60);  // warm: particles alive
  }
};

// The board is built before the loop, so its setup is not timed.
void BM_SceneFrame(benchmark::State& state) {
  Board board;
  for (auto _ : state) board.renderer->drawFrame(board.scene.get());
  state.counters["sdl_calls"] = board.renderer->getDrawContext().getGeometryCalls() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

void BM_SpritesOnlyFrame(benchmark::State& state) {
  Board board(false);
  for (auto _ : state) board.renderer->drawFrame(board.scene.get());
}
BENCHMARK(BM_SpritesOnlyFrame)->Unit(benchmark::kMillisecond);

// Only the board's renderer and sheet are used here; its scene is never drawn.
void BM_PlainRenderCopy(benchmark::State& state) {
  Board board;
  SDL_Renderer* sdl = board.renderer->getSdlRenderer();
  SDL_Texture* texture = board.sheet->textureFor(sdl);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 at = placeOf(i);
      SDL_Rect source{i % 6 * 32, 0, 32, 32};
      // SDL measures y downwards from the top and places by corner, hence the flip and the 16
      // pixels of half a sprite: (20, 60) becomes corner (4, 1204).
      SDL_Rect target{static_cast<int>(at.x) - 16, kHeight - static_cast<int>(at.y) - 16, 32, 32};
      SDL_RenderCopy(sdl, texture, &source, &target);
    }
    SDL_RenderPresent(sdl);
  }
}
BENCHMARK(BM_PlainRenderCopy)->Unit(benchmark::kMillisecond);

}  // namespace
