#include "AssetFolder.h"
#include "RenderFixture.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/services/Crypto.h"

#include <cstdio>
#include <fstream>

namespace platform::testing {
namespace {

class ResourceTest : public RenderFixture {
 protected:
  void TearDown() override {
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAllTextures();
  }

  // A 20 x 10 sheet: left half red, right half green.
  void writeSheetImage(const std::string& name) {
    TexturePtr sheet = solid(20, 10, kGreen);
    paint(sheet, SDL_Rect{0, 0, 10, 10}, kRed);
    assets_.writePng(name, sheet->getSurface());
  }

  AssetFolder assets_;
};

constexpr const char* kSheet = R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
  <key>red.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
  <key>green.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
  <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict></dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>pair.cat</string></dict></dict></plist>)";

TEST_F(ResourceTest, SheetFramesComeFromTheNamedCatImage) {
  writeSheetImage("sheets/pair.cat");
  assets_.write("sheets/pair.plist", kSheet);
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/pair.plist"));
  EXPECT_TRUE(SpriteFrameCache::instance().isSheetLoaded("sheets/pair.plist"));
  SpritePtr sprite = Sprite::createWithSpriteFrameName("green.png");
  ASSERT_TRUE(sprite);
  sprite->setPosition(50, 50);
  scene_->addChild(sprite);
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kGreen));
  ASSERT_TRUE(sprite->setSpriteFrame("red.png"));
  EXPECT_FALSE(sprite->setSpriteFrame("missing.png"));
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kRed));
}

TEST_F(ResourceTest, BrokenSheetsLoadNothing) {
  assets_.write("bad.plist", "<plist><dict><key>frames</key>");
  assets_.write("noimage.plist", kSheet);
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("bad.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("noimage.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("absent.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().getSpriteFrameByName("red.png"));
  EXPECT_FALSE(Sprite::createWithSpriteFrameName("red.png"));
}

TEST_F(ResourceTest, HashFormJsonTableOverAnImage) {
  writeSheetImage("ornament.png");
  assets_.write("ornament.json", R"({"frames": {"right": {"frame": {"x": 10, "y": 0, "w": 10, "h": 10}}}})");
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithJson("ornament.json", "ornament.png"));
  SpriteFramePtr frame = SpriteFrameCache::instance().getSpriteFrameByName("right");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->getRect(), (Rect{10, 0, 10, 10}));
}

TEST_F(ResourceTest, ImagesFromBase64AndCache) {
  writeSheetImage("pic.png");
  const std::string bytes = assets_.read("pic.png");
  TexturePtr decoded = TextureCache::instance().addBase64Image("avatar", Crypto::base64Encode(bytes));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->getPixelsWide(), 20);
  EXPECT_EQ(TextureCache::instance().getTextureForKey("avatar"), decoded);
  EXPECT_FALSE(TextureCache::instance().addBase64Image("bad", "@@not base64@@"));
  EXPECT_FALSE(TextureCache::instance().addImageData("junk", "not an image"));
  EXPECT_EQ(TextureCache::instance().addImage("pic.png"), TextureCache::instance().addImage("pic.png"));
  EXPECT_FALSE(TextureCache::instance().addImage("../escape.png"));
}

// What the texture cache holds for a screen: a PNG is only read when its sheet is cached, decoded
// when a sprite first draws it, and let go once a new scene has drawn a frame without it.
class LazyPictureTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    writeSheetImage("sheets/pair.cat");
    assets_.write("sheets/pair.plist", kSheet);
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/pair.plist"));
    sheet_ = TextureCache::instance().getTextureForKey("sheets/pair.cat");
    ASSERT_TRUE(sheet_);
  }

  // A new scene showing the named frame in the middle of the screen, or nothing.
  void showScene(const char* frame) {
    scene_ = Scene::create();
    if (frame) {
      SpritePtr sprite = Sprite::createWithSpriteFrameName(frame);
      sprite->setPosition(50, 50);
      scene_->addChild(sprite);
    }
    render();
  }

  TexturePtr sheet_;
};

TEST_F(LazyPictureTest, ASheetIsDecodedWhenASpriteFirstDrawsIt) {
  EXPECT_EQ(sheet_->getPixelsWide(), 20);
  EXPECT_EQ(sheet_->getPixelsHigh(), 10);
  EXPECT_FALSE(sheet_->holdsPixels());
  showScene(nullptr);
  EXPECT_FALSE(sheet_->holdsPixels());
  showScene("green.png");
  EXPECT_TRUE(sheet_->holdsPixels());
  EXPECT_TRUE(isColor(pixel(50, 50), kGreen));
}

TEST_F(LazyPictureTest, ASheetNoSceneDrawsIsLetGoAndComesBackWhenDrawnAgain) {
  TexturePtr own = solid(10, 10, kBlue);  // made in code: nothing to decode it from again
  showScene("green.png");
  SpritePtr ownSprite = Sprite::createWithTexture(own);
  scene_->addChild(ownSprite);
  render();
  ASSERT_TRUE(sheet_->holdsPixels());

  showScene(nullptr);
  EXPECT_FALSE(sheet_->holdsPixels());
  EXPECT_TRUE(own->holdsPixels());
  EXPECT_TRUE(isColor(pixel(50, 50), kBlack));

  showScene("red.png");
  EXPECT_TRUE(isColor(pixel(50, 50), kRed));
  EXPECT_EQ(TextureCache::instance().getTextureForKey("sheets/pair.cat"), sheet_);
}

TEST_F(LazyPictureTest, APictureWrittenIntoKeepsWhatWasWritten) {
  showScene("green.png");
  paint(sheet_, SDL_Rect{10, 0, 10, 10}, kBlue);
  showScene(nullptr);
  EXPECT_TRUE(sheet_->holdsPixels());
  showScene("green.png");
  EXPECT_TRUE(isColor(pixel(50, 50), kBlue));
}

// A sheet's file is read when a sprite first draws it, not when its frames are registered: what
// it shows is what the file holds then; a file gone by then shows nothing and the game goes on.
TEST_F(LazyPictureTest, ASheetIsReadFromItsFileOnlyWhenFirstDrawn) {
  assets_.writePng("sheets/pair.cat", solid(20, 10, kBlue)->getSurface());
  showScene("green.png");
  EXPECT_TRUE(isColor(pixel(50, 50), kBlue));

  showScene(nullptr);
  ASSERT_FALSE(sheet_->holdsPixels());
  assets_.write("sheets/pair.cat", "");
  showScene("red.png");
  EXPECT_TRUE(isColor(pixel(50, 50), kBlack));
  EXPECT_FALSE(sheet_->getSurface());
}

// A sprite wholly off the screen draws nothing, so its sheet stays undecoded until it shows.
TEST_F(LazyPictureTest, ASheetDrawnOnlyOffTheScreenIsNotDecoded) {
  SpritePtr sprite = Sprite::createWithSpriteFrameName("green.png");
  scene_->addChild(sprite);
  for (const Vec2 away : {Vec2{-6, 50}, Vec2{106, 50}, Vec2{50, -6}, Vec2{50, 106}}) {
    sprite->setPosition(away);
    render();
    EXPECT_FALSE(sheet_->holdsPixels()) << away.x << "," << away.y;
  }
  sprite->setPosition(-4, 50);  // one column of it shows
  render();
  EXPECT_TRUE(sheet_->holdsPixels());
  EXPECT_TRUE(isColor(pixel(0, 50), kGreen));
}

// A sheet split into pages: every page's frames are there at once, each page is its own picture and
// only the pages something draws are decoded.
TEST_F(ResourceTest, ASheetsPagesLoadWithItAndDecodeOnlyWhenDrawn) {
  writeSheetImage("sheets/pair.cat");
  assets_.writePng("sheets/more.png", solid(10, 10, kBlue)->getSurface());
  std::string first = kSheet;
  first.replace(first.find("</dict></dict></plist>"), std::string::npos,
                "<key>pages</key><array><string>more.plist</string></array></dict></dict></plist>");
  assets_.write("sheets/pair.plist", first);
  assets_.write("sheets/more.plist", R"(<plist version="1.0"><dict><key>frames</key><dict>
    <key>blue.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict></dict>
    <key>metadata</key><dict><key>format</key><integer>2</integer><key>pages</key><array><string>pair.plist</string></array></dict></dict></plist>)");
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/pair.plist"));
  TexturePtr pair = TextureCache::instance().getTextureForKey("sheets/pair.cat");
  TexturePtr more = TextureCache::instance().getTextureForKey("sheets/more.png");
  ASSERT_TRUE(pair && more);

  SpritePtr sprite = Sprite::createWithSpriteFrameName("blue.png");
  ASSERT_TRUE(sprite);
  sprite->setPosition(50, 50);
  scene_->addChild(sprite);
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kBlue));
  EXPECT_TRUE(more->holdsPixels());
  EXPECT_FALSE(pair->holdsPixels());
  ASSERT_TRUE(sprite->setSpriteFrame("red.png"));
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kRed));
}

TEST_F(ResourceTest, ASheetWithAMissingPageLoadsNothing) {
  writeSheetImage("sheets/pair.cat");
  std::string first = kSheet;
  first.replace(first.find("</dict></dict></plist>"), std::string::npos,
                "<key>pages</key><array><string>gone.plist</string></array></dict></dict></plist>");
  assets_.write("sheets/pair.plist", first);
  EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/pair.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().isSheetLoaded("sheets/pair.plist"));
  EXPECT_FALSE(SpriteFrameCache::instance().getSpriteFrameByName("red.png"));
}

TEST_F(ResourceTest, APngWhoseBodyDoesNotDecodeShowsNothing) {
  writeSheetImage("whole.png");
  const std::string whole = assets_.read("whole.png");
  assets_.write("broken.png", whole.substr(0, 33) + std::string(64, 'x'));
  TexturePtr broken = TextureCache::instance().addImage("broken.png");
  ASSERT_TRUE(broken);  // the header alone gives its size
  EXPECT_EQ(broken->getPixelsWide(), 20);
  SpritePtr sprite = Sprite::createWithTexture(broken);
  sprite->setPosition(50, 50);
  scene_->addChild(sprite);
  render();
  render();
  EXPECT_TRUE(isColor(pixel(50, 50), kBlack));
  EXPECT_FALSE(broken->getSurface());
}

// A frame showing several pictures never decoded decodes them together; each shows what its own
// file holds, a broken one shows nothing beside the others, and one shown twice is decoded once.
TEST_F(ResourceTest, PicturesFirstShownTogetherEachShowTheirOwnFile) {
  const Color4B colours[] = {kRed, kGreen, kBlue, kWhite, Color4B{200, 100, 50, 255}, Color4B{10, 90, 170, 255}};
  std::vector<TexturePtr> pictures;
  for (std::size_t i = 0; i < std::size(colours); ++i) {
    const std::string name = "picture" + std::to_string(i) + ".png";
    assets_.writePng(name, solid(10, 10, colours[i])->getSurface());
    pictures.push_back(TextureCache::instance().addImage(name));
    ASSERT_TRUE(pictures.back());
  }
  writeSheetImage("whole.png");
  assets_.write("broken.png", assets_.read("whole.png").substr(0, 33) + std::string(64, 'x'));
  pictures.push_back(TextureCache::instance().addImage("broken.png"));
  pictures.push_back(pictures[0]);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SpritePtr sprite = Sprite::createWithTexture(pictures[i]);
    sprite->setPosition(6 + 11 * static_cast<float>(i), 50);
    scene_->addChild(sprite);
    ASSERT_FALSE(pictures[i]->holdsPixels());
  }
  render();
  for (std::size_t i = 0; i < std::size(colours); ++i) {
    EXPECT_TRUE(isColor(pixel(6 + 11 * static_cast<int>(i), 50), colours[i], 0)) << i;
  }
  EXPECT_TRUE(isColor(pixel(6 + 11 * 6, 50), kBlack));
  EXPECT_FALSE(pictures[6]->getSurface());
  EXPECT_TRUE(isColor(pixel(6 + 11 * 7, 50), kRed, 0));
}

// A source may give back a few bytes only (a file cut short since): decoded together with others,
// that picture shows nothing and the others still show theirs.
TEST_F(ResourceTest, APictureWhoseSourceGivesAFewBytesShowsNothingBesideOthers) {
  const std::string whole = [&] {
    assets_.writePng("blue.png", solid(10, 10, kBlue)->getSurface());
    return assets_.read("blue.png");
  }();
  std::vector<TexturePtr> pictures;
  for (int i = 0; i < 4; ++i) {
    const bool cut = i % 2 == 1;
    pictures.push_back(Texture::fromPngSource(whole.substr(0, Texture::kPngHeadSize), [whole, cut] {
      return std::optional<std::string>(cut ? whole.substr(0, 9) : whole);
    }));
    ASSERT_TRUE(pictures.back());
    SpritePtr sprite = Sprite::createWithTexture(pictures.back());
    sprite->setPosition(6 + 11 * static_cast<float>(i), 50);
    scene_->addChild(sprite);
  }
  render();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(isColor(pixel(6 + 11 * i, 50), i % 2 == 1 ? kBlack : kBlue, 0)) << i;
  }
}

// Pictures decoded together are written straight into the renderer's textures: each keeps its
// channels and its alpha, and only the one opaque everywhere is copied without blending.
TEST_F(ResourceTest, PicturesFirstShownTogetherKeepTheirAlpha) {
  struct Case {
    const char* name;
    int width;
    int height;
    Color4B colour;
  };
  const Case cases[] = {{"ground.png", 90, 40, Color4B{20, 60, 200, 255}},
                        {"glass.png", 30, 30, Color4B{240, 30, 10, 128}},
                        {"strip.png", 8, 60, Color4B{10, 200, 90, 64}}};
  std::vector<TexturePtr> pictures;
  for (const Case& c : cases) {
    TexturePtr picture = solid(c.width, c.height, c.colour);
    paint(picture, SDL_Rect{0, 0, 2, 2}, Color4B{0, 0, 0, 0});  // a clear corner, as sheets have
    assets_.writePng(c.name, picture->getSurface());
    pictures.push_back(TextureCache::instance().addImage(c.name));
    ASSERT_TRUE(pictures.back());
    SpritePtr sprite = Sprite::createWithTexture(pictures.back());
    sprite->setPosition(50, 50);
    scene_->addChild(sprite);
  }
  render();
  EXPECT_FALSE(pictures[0]->isOpaque());  // its clear corner
  EXPECT_FALSE(pictures[1]->isOpaque());
  // Glass over the ground, then the strip over both, each blended by its own alpha.
  const auto over = [](Color4B top, Color4B below) {
    const auto mix = [&](int a, int b) { return static_cast<Uint8>((a * top.a + b * (255 - top.a)) / 255); };
    return Color4B{mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
  };
  const Color4B ground = cases[0].colour;
  const Color4B glass = over(cases[1].colour, ground);
  EXPECT_TRUE(isColor(pixel(80, 50), ground)) << "ground alone";
  EXPECT_TRUE(isColor(pixel(60, 50), glass)) << "glass over the ground";
  EXPECT_TRUE(isColor(pixel(50, 50), over(cases[2].colour, glass))) << "strip over the glass";
  EXPECT_TRUE(isColor(pixel(50, 75), over(cases[2].colour, kBlack))) << "strip alone";
}

TEST_F(ResourceTest, AnOpaquePictureShownWithOthersIsCopiedWithoutBlending) {
  std::vector<TexturePtr> pictures;
  for (const char* name : {"opaque.png", "clear.png"}) {
    const bool opaque = std::string(name) == "opaque.png";
    assets_.writePng(name, solid(12, 12, opaque ? kRed : Color4B{0, 255, 0, 100})->getSurface());
    pictures.push_back(TextureCache::instance().addImage(name));
    SpritePtr sprite = Sprite::createWithTexture(pictures.back());
    sprite->setPosition(opaque ? 20 : 40, 20);
    scene_->addChild(sprite);
  }
  render();
  EXPECT_TRUE(pictures[0]->isOpaque());
  EXPECT_FALSE(pictures[1]->isOpaque());
  EXPECT_TRUE(isColor(pixel(20, 20), kRed, 0));
}

// The system's loader, which takes what the fast decoder refuses, does not stop at the end of a cut
// file: a chunk that claims more bytes than there are made it read stale bytes round and round.
TEST_F(ResourceTest, APngCutInsideAChunkDecodesToNothing) {
  writeSheetImage("whole.png");
  const std::string whole = assets_.read("whole.png");
  const std::string claimsMore = std::string("\x02\x00\x00\x12", 4) + "tRNS" + std::string(18, '\0');
  EXPECT_FALSE(Texture::fromEncoded(whole.substr(0, 33) + claimsMore));
  EXPECT_TRUE(Texture::fromEncoded(whole));
}

// Bytes that begin like a JPEG are nothing else, even where the general loader would take them for a
// vector drawing (which is no kind a picture comes in).
TEST_F(ResourceTest, BytesThatBeginLikeAJpegAreReadAsOneOnly) {
  const std::string drawing =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  EXPECT_FALSE(Texture::fromEncoded(drawing));
  EXPECT_FALSE(Texture::fromEncoded("\xFF\xD8\xFF\x01" + drawing));
}

TEST_F(ResourceTest, PixelFormatIsRecordedPerLoad) {
  writeSheetImage("a.png");
  writeSheetImage("b.png");
  Texture::setDefaultPixelFormat(PixelFormat::RGBA4444);
  TexturePtr first = TextureCache::instance().addImage("a.png");
  Texture::setDefaultPixelFormat(PixelFormat::RGB888);
  TexturePtr second = TextureCache::instance().addImage("b.png");
  Texture::setDefaultPixelFormat(PixelFormat::RGBA8888);
  EXPECT_EQ(first->getPixelFormat(), PixelFormat::RGBA4444);
  EXPECT_EQ(second->getPixelFormat(), PixelFormat::RGB888);
  EXPECT_EQ(Texture::getDefaultPixelFormat(), PixelFormat::RGBA8888);
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

TEST_F(ResourceTest, JpegBytesDecode) {
  TexturePtr picture = solid(16, 8, kBlue);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture->getSurface(), SDL_PIXELFORMAT_RGB24, 0);
  const std::string path = ::testing::TempDir() + "picture.jpg";
  ASSERT_EQ(IMG_SaveJPG(rgb, path.c_str(), 90), 0);
  SDL_FreeSurface(rgb);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::remove(path.c_str());
  TexturePtr decoded = Texture::fromEncoded(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->getPixelsWide(), 16);
  EXPECT_EQ(decoded->getPixelsHigh(), 8);
}

TEST_F(ResourceTest, RendererDrawsTheRunningSceneInTheRenderPhase) {
  Director::instance().reset();
  Director::instance().useSimulatedClock();
  SpritePtr sprite = Sprite::createWithTexture(solid(10, 10, kGreen));
  sprite->setPosition(50, 50);
  scene_->addChild(sprite);
  Director::instance().runWithScene(scene_);
  renderer_->attachToDirector();
  Director::instance().step(1.0 / 60);
  EXPECT_TRUE(isColor(pixel(50, 50), kGreen));
  renderer_->detachFromDirector();
  Director::instance().reset();
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

TEST(TextureLifetimeTest, CachedTexturesAreFreedSafelyAtExit) {
  EXPECT_EXIT(
      {
        TextureCache::instance().addTexture("kept", Texture::createBlank(2, 2));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform::testing
