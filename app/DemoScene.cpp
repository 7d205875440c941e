/*
 * Builds a demo board, a few widgets and some moving effects out of textures computed in memory,
 * so no picture files are loaded here. DemoScene::create makes the scene and passes it to three
 * helpers, which add their own nodes to it. The helpers share no state. They take the screen size
 * and derive positions and sizes from it as fractions, so the layout follows the window. Sprite
 * scales divide by 64 because that is the pixel width of the picture gem draws.
 */
#include "DemoScene.h"

#include "platform/core/MoveBy.h"
#include "platform/core/RepeatForever.h"
#include "platform/core/RotateBy.h"
#include "platform/core/Sequence.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationCache.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/LabelTTF.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/RepeatSprite.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/core/LayerColor.h"

#include <cmath>

namespace vemko {

using namespace platform;

namespace {

// Fills the texture pixel by pixel from a colour function of (x, y), y down.
template <typename Shade>
TexturePtr drawPicture(int width, int height, Shade shade) {
  // The loop writes four bytes a pixel in the order r, g, b, a, so it relies on createBlank giving
  // a surface with that layout.
  TexturePtr texture = Texture::createBlank(width, height);
  SDL_Surface* surface = texture->getSurface();
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch rather than width * 4, because an SDL surface may pad its rows.
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const Color4B c = shade(x, y);
      Uint8* p = row + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  texture->markDirty();
  return texture;
}

TexturePtr gem(Color4B colour) {
  return drawPicture(64, 64, [colour](int x, int y) {
    const float dx = (x - 31.5f) / 32, dy = (y - 31.5f) / 32;
    // Distance from the centre, where 1 is the rim. Pixels run from 0 to 63, so the centre is
    // 31.5. A corner comes out near 1.39 and turns transparent, which leaves a disc.
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > 1) return Color4B{0, 0, 0, 0};
    // About 1.2 at the centre, 0.9 at the top rim and 0.3 at the bottom rim, so the gem looks lit
    // from above.
    const float light = 1.2f - 0.6f * d - 0.3f * dy;
    // The cap matters near the centre: 230 * 1.2 is 276, which does not fit in a byte.
    auto ch = [light](int v) { return static_cast<std::uint8_t>(std::min(255.0f, v * light)); };
    return Color4B{ch(colour.r), ch(colour.g), ch(colour.b), 255};
  });
}

TexturePtr checker() {
  return drawPicture(32, 32, [](int x, int y) {
    // Two by two squares of 16 pixels, so copies laid side by side continue the pattern without a
    // seam.
    const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
    return dark ? Color4B{60, 50, 110, 255} : Color4B{90, 80, 150, 255};
  });
}

TexturePtr panel() {
  return drawPicture(48, 48, [](int x, int y) {
    // Pixels to the nearest side, 0 at the border: 0 to 3 is the outer band, 4 to 7 the inner
    // band, and the rest the slightly see-through middle.
    const int edge = std::min(std::min(x, y), std::min(47 - x, 47 - y));
    if (edge < 4) return Color4B{250, 200, 80, 255};
    if (edge < 8) return Color4B{200, 120, 40, 255};
    return Color4B{255, 240, 210, 230};
  });
}

void addBoard(const NodePtr& root, Size screen) {
  const Color4B colours[] = {{230, 60, 60, 255}, {60, 160, 230, 255}, {80, 200, 90, 255},
                             {240, 200, 50, 255}, {170, 90, 220, 255}, {250, 140, 40, 255}};
  TexturePtr gems[6];
  for (int i = 0; i < 6; ++i) gems[i] = gem(colours[i]);
  // A tenth of the width for nine columns leaves half a cell free at each side: gem centres run
  // from cell * 1 to cell * 9, and the floor from cell * 0.5 to cell * 9.5.
  const float cell = screen.width / 10;
  // The board shows through an inverted clip: two cells are holes.
  ClippingNodePtr clip = ClippingNode::create(Node::create());
  clip->setInverted(true);
  for (auto [column, row] : {std::pair{2, 1}, std::pair{6, 3}}) {
    SpritePtr hole = Sprite::createWithTexture(gems[0]);
    hole->setScale(cell / 64 * 0.9f);
    hole->setRotation(20);
    hole->setPosition(cell * (column + 1), screen.height * 0.45f + cell * row);
    clip->getStencil()->addChild(hole);
  }
  RepeatSpritePtr floor = RepeatSprite::createWithTexture(checker(), cell * 9, cell * 5);
  floor->setAnchorPoint(Vec2{0, 0});
  floor->setPosition(cell * 0.5f, screen.height * 0.45f - cell * 0.5f);
  clip->addChild(floor, -1);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 9; ++column) {
      // column * 3 modulo 6 is 0 or 3, so a row alternates between two colours: row 0 uses 0 and
      // 3, row 1 uses 1 and 4, row 2 uses 2 and 5.
      SpritePtr piece = Sprite::createWithTexture(gems[(row * 7 + column * 3) % 6]);
      piece->setScale(cell / 64 * 0.85f);
      piece->setPosition(cell * (column + 1), screen.height * 0.45f + cell * row);
      clip->addChild(piece);
    }
  }
  root->addChild(clip);
}

void addWidgets(const NodePtr& root, Size screen) {
  Scale9SpritePtr frame = Scale9Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(panel()));
  frame->setContentSize(Size{screen.width * 0.8f, screen.height * 0.16f});
  frame->setPosition(screen.width / 2, screen.height * 0.85f);
  root->addChild(frame);

  LabelTTFPtr title = LabelTTF::create("Vemko", "arial", screen.height * 0.06f);
  title->setColor(Color3B{255, 220, 90});
  // The outline grows with the screen but stays at least 2: a height of 1000 gives 5, a height of
  // 300 would give 1 and is raised to 2.
  title->enableOutline(Color3B{120, 40, 20}, std::max(2, static_cast<int>(screen.height / 200)));
  title->setPosition(screen.width / 2, screen.height * 0.85f);
  root->addChild(title);

  ProgressTimerPtr gauge = ProgressTimer::create(Sprite::createWithTexture(gem(Color4B{80, 220, 120, 255})));
  gauge->setReverseDirection(true);
  gauge->setPercentage(75);
  gauge->setScale(screen.width / 64 * 0.18f);
  gauge->setPosition(screen.width * 0.2f, screen.height * 0.2f);
  root->addChild(gauge);
}

void addEffects(const NodePtr& root, Size screen) {
  ParticleDefinition fountain;
  // Room to spare: 80 particles a second living at most 1.8 seconds make about 144 at once.
  fountain.maxParticles = 200;
  fountain.emissionRate = 80;
  fountain.angle = 90;
  fountain.angleVariance = 25;
  fountain.speed = screen.height * 0.25f;
  fountain.speedVariance = screen.height * 0.05f;
  fountain.gravityY = -screen.height * 0.2f;
  fountain.life = 1.5f;
  fountain.lifeVariance = 0.3f;
  fountain.startSize = screen.width * 0.04f;
  fountain.endSize = screen.width * 0.01f;
  fountain.startColor = {1, 0.8f, 0.3f, 1};
  fountain.endColor = {1, 0.3f, 0.1f, 0};
  fountain.blendDestination = 1;
  ParticleSystemPtr particles = ParticleSystem::createWithDefinition(fountain);
  particles->setPosition(screen.width * 0.75f, screen.height * 0.12f);
  root->addChild(particles);

  std::vector<SpriteFramePtr> frames;
  for (int i = 0; i < 6; ++i) {
    // Over the six frames red climbs from 120 to 245 while blue falls from 255 to 105, so both
    // stay within a byte.
    const std::uint8_t shade = static_cast<std::uint8_t>(120 + i * 25);
    frames.push_back(SpriteFrame::createWithTexture(gem(Color4B{shade, 80, static_cast<std::uint8_t>(255 - i * 30), 255})));
  }
  AnimationPtr pulse = Animation::create("demo_pulse", frames, 1.0 / 8);
  // Registered before setAnimation below, which asks for the animation by the same name.
  AnimationCache::instance().addAnimation(pulse);
  AnimationSpritePtr animated = AnimationSprite::create();
  animated->setAnimation("demo_pulse", true, true);
  animated->setScale(screen.width / 64 * 0.15f);
  animated->setPosition(screen.width * 0.45f, screen.height * 0.2f);
  // A full turn each time, so one repeat runs into the next without a jump.
  animated->runAction(RepeatForever::create(RotateBy::create(3, 360)));
  root->addChild(animated);
}

}  // namespace

ScenePtr DemoScene::create(Size screen) {
  ScenePtr scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B{30, 24, 60, 255}, screen.width, screen.height), -10);
  addBoard(scene, screen);
  addWidgets(scene, screen);
  addEffects(scene, screen);
  return scene;
}

}  // namespace vemko
