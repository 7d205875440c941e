/*
 * Exercises three kinds of text label: glyphs from a bitmap font, text rendered from a font file,
 * and characters cut from a grid picture. Fonts and pictures are written to an asset folder first,
 * then labels are created from them by name. Layout is checked through the content size, and
 * drawing through pixels read after render. For rendered text the tests also compare the measured
 * size with the texture and count how often it is rendered.
 */
#include "AssetFolder.h"
#include "RenderFixture.h"

#include "platform/render/LabelAtlas.h"
#include "platform/render/LabelBMFont.h"
#include "platform/render/LabelTTF.h"
#include "platform/render/TextureCache.h"

namespace platform::testing {
namespace {

class LabelTest : public RenderFixture {
 protected:
  // The texture cache is a singleton that outlives the fixture, so it is emptied to keep one
  // test's pictures from reaching the next.
  void TearDown() override { TextureCache::instance().removeAllTextures(); }

  // Scans the whole frame; the wide tolerance also counts smoothed pixels close to the colour.
  int countPixels(Color4B colour, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) count += isColor(pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
  }

  AssetFolder assets_;
};

// Glyph 'A' is a white 8 x 10 block advancing 10; space advances 6; no 'B'.
constexpr const char* kFont =
    "common lineHeight=12 base=10 scaleW=16 scaleH=16 pages=1\n"
    "page id=0 file=\"block_60.png\"\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=1 xadvance=10 page=0\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n";

// Widths add up advances: "AA A" is 20 + 6 + 10 = 36, and "AB" is 10 because the missing glyph
// takes no room. At a limit of 25, "AA AA" breaks at the space and "AAAA" inside the word, since a
// third glyph would reach 30. A wrapped label reports the limit of 25 as its width, not the 20 of
// its lines.
TEST_F(LabelTest, BitmapLabelLaysOutLinesAndWraps) {
  assets_.writePng("fonts/block_60.png", solid(16, 16, kWhite)->getSurface());
  // The font names its page without a folder, so the picture has to be found beside the font file.
  assets_.write("fonts/block_60.fnt", kFont);
  struct Case {
    std::string text;
    float width;
    Size size;
  };
  for (const Case& c : {Case{"AA", 0, {20, 12}}, Case{"AA A", 0, {36, 12}}, Case{"A\nAA", 0, {20, 24}},
                        Case{"AA AA", 25, {25, 24}}, Case{"AAAA", 25, {25, 24}}, Case{"AB", 0, {10, 12}}}) {
    LabelBMFontPtr label = LabelBMFont::create(c.text, "fonts/block_60.fnt");
    ASSERT_TRUE(label);
    // A width of 0 means no wrapping.
    label->setMaxLineWidth(c.width);
    EXPECT_EQ(label->getContentSize(), c.size) << c.text;
  }
  EXPECT_FALSE(LabelBMFont::create("A", "fonts/missing.fnt"));
}

TEST_F(LabelTest, BitmapLabelDrawsGlyphsTintedAndAligned) {
  // A white sheet lets the label's colour alone decide what is seen.
  assets_.writePng("block_60.png", solid(16, 16, kWhite)->getSurface());
  assets_.write("block_60.fnt", kFont);
  LabelBMFontPtr label = LabelBMFont::create("A\nAAA", "block_60.fnt");
  label->setAlignment(TextHAlignment::Right);
  label->setColor(Color3B{255, 0, 0});
  label->setAnchorPoint(Vec2{0, 0});
  label->setPosition(10, 10);
  scene_->addChild(label);
  render();
  // Box 30 x 24; top line's single glyph is pushed right: cell 20..30, drawn at x 31..39.
  EXPECT_TRUE(isColor(pixel(35, 28), kRed));
  // The same spot in the top line is empty because that line is aligned right.
  EXPECT_TRUE(isColor(pixel(15, 28), kBlack));
  EXPECT_TRUE(isColor(pixel(15, 16), kRed));  // bottom line starts at the left
}

TEST_F(LabelTest, SpaceWidthFallsBackWhenTheFontHasNone) {
  assets_.writePng("nospace_60.png", solid(16, 16, kWhite)->getSurface());
  assets_.write("nospace_60.fnt", "common lineHeight=12\npage id=0 file=\"nospace_60.png\"\n"
                                  "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=10 page=0\n");
  LabelBMFontPtr label = LabelBMFont::create("A A", "nospace_60.fnt");
  // The font lists no glyph 32, so a space is 20 wide and "A A" takes 10 + 20 + 10 = 40. Setting
  // the space to 4 must lay the text out again, giving 24.
  EXPECT_EQ(label->getSpaceWidth(), 20);
  EXPECT_EQ(label->getContentSize().width, 40);
  label->setSpaceWidth(4);
  EXPECT_EQ(label->getContentSize().width, 24);
}

TEST_F(LabelTest, OutlinedLabelHasItsOutline) {
  LabelTTFPtr label = LabelTTF::create("HH", "arial", 40);
  label->setColor(Color3B{255, 255, 255});
  label->setPosition(50, 50);
  scene_->addChild(label);
  render();
  EXPECT_GT(countPixels(kWhite), 50);
  EXPECT_EQ(countPixels(kRed), 0);
  // Taken before the outline is set, as the size to compare with.
  const Size plain = label->getContentSize();

  label->enableOutline(Color3B{255, 0, 0}, 3);
  render();
  EXPECT_GT(countPixels(kRed), 50);
  EXPECT_GT(countPixels(kWhite), 50);  // the fill stays on top, untinted
  // An outline of 3 adds 3 px on either side, so both dimensions grow by 6.
  EXPECT_EQ(label->getContentSize().width, plain.width + 6);
  EXPECT_EQ(label->getContentSize().height, plain.height + 6);
}

TEST_F(LabelTest, OutlinedLabelRendersOncePerChange) {
  LabelTTFPtr label = LabelTTF::create("12", "arial", 20);
  label->enableOutline(Color3B{0, 0, 0}, 2);
  // Read after the outline is set, so renders caused by the setup do not count.
  const int afterSetup = label->getRenderCount();
  label->setString("34");
  // Neither setting an equal string nor drawing a second frame may add a render; only the change
  // from "12" to "34" does.
  label->setString("34");
  scene_->addChild(label);
  render();
  render();
  EXPECT_EQ(label->getRenderCount(), afterSetup + 1);
  EXPECT_EQ(label->getString(), "34");
}

// A font's outline is its own per size: an outlined label must not leave it on plain labels.
TEST_F(LabelTest, OutlinedAndPlainLabelsOfOneFontKeepTheirOwnSizes) {
  const Size plain = LabelTTF::create("Hg", "arial", 30)->getContentSize();
  LabelTTFPtr outlined = LabelTTF::create("Hg", "arial", 30);
  outlined->enableOutline(Color3B{255, 0, 0}, 4);
  EXPECT_EQ(outlined->getContentSize(), (Size{plain.width + 8, plain.height + 8}));
  // Created after the outlined label on purpose: an outline left on the shared font would make
  // this one larger.
  EXPECT_EQ(LabelTTF::create("Hg", "arial", 30)->getContentSize(), plain);
  // A new outline replaces the old one: the size is plain + 4, not plain + 8 + 4.
  outlined->enableOutline(Color3B{255, 0, 0}, 2);
  EXPECT_EQ(outlined->getContentSize(), (Size{plain.width + 4, plain.height + 4}));
}

// The content size is measured without drawing (and remembered by font, wrap and text); it must
// be the size of the picture drawn later.
TEST_F(LabelTest, MeasuredSizeIsTheRenderedPicturesSize) {
  struct Case {
    std::string text;
    float fontSize;
    int outline;
    float wrap;
    TextHAlignment alignment;
  };
  for (const Case& c : {Case{"12345", 20, 0, 0, TextHAlignment::Left}, Case{"Level 13", 37, 3, 0, TextHAlignment::Center},
                        Case{"two\nlines", 24, 2, 0, TextHAlignment::Right},
                        Case{"a longer text that wraps in its box", 22, 0, 0, TextHAlignment::Center},
                        Case{"a longer text that wraps in its box", 22, 0, 120, TextHAlignment::Center},
                        Case{"a longer text that wraps in its box", 22, 4, 120, TextHAlignment::Left},
                        Case{"  spaced  ", 30, 1, 0, TextHAlignment::Left}, Case{"\n\nx\n", 18, 2, 0, TextHAlignment::Left},
                        Case{"\xc3\xa9t\xc3\xa9 \xe2\x98\x85", 28, 5, 0, TextHAlignment::Center}}) {
    LabelTTFPtr label = LabelTTF::create(c.text, "arial", c.fontSize);
    label->enableOutline(Color3B{0, 0, 0}, c.outline);
    label->setHorizontalAlignment(c.alignment);
    label->setDimensions(Size{c.wrap, 0});
    // The size has to be read before getTexture, while there is no picture yet to take it from.
    const Size measured = label->getContentSize();
    ASSERT_TRUE(label->getTexture()) << c.text;
    const float width = static_cast<float>(label->getTexture()->getPixelsWide());
    // With a wrap width the box stays at least that wide: a picture 100 px wide wrapped at 120
    // reports 120. Without one, wrap is 0 and the picture's width wins.
    EXPECT_EQ(measured.width, std::max(width, c.wrap)) << c.text;
    EXPECT_EQ(measured.height, label->getTexture()->getPixelsHigh()) << c.text;
  }
}


TEST_F(LabelTest, FontFileThatIsNoFontFallsBack) {
  assets_.write("broken.ttf", std::string(4096, 'x'));
  // A name with no file gives the reference size, so a file with unusable contents must end up
  // with the same fallback font.
  const Size fallback = LabelTTF::create("Hg", "no-such-font", 24)->getContentSize();
  LabelTTFPtr label = LabelTTF::create("Hg", "broken", 24);
  EXPECT_TRUE(label->getTexture());
  EXPECT_EQ(label->getContentSize(), fallback);
}

TEST_F(LabelTest, UnknownFontFallsBackAndEmptyTextDrawsNothing) {
  LabelTTFPtr label = LabelTTF::create("x", "no-such-font", 20);
  EXPECT_TRUE(label->getTexture());
  label->setString("");
  // Clearing the text drops the texture made for "x" as well, and the size falls to zero.
  EXPECT_FALSE(label->getTexture());
  EXPECT_EQ(label->getContentSize(), (Size{}));
}

TEST_F(LabelTest, AtlasLabelCutsGlyphsFromTheGrid) {
  // Ten 5 x 8 digits side by side; digit 4 is red, the others green.
  TexturePtr digits = solid(50, 8, kGreen);
  // Digit 4 starts at 4 * 5 = 20 px.
  paint(digits, SDL_Rect{20, 0, 5, 8}, kRed);
  assets_.writePng("digits.png", digits->getSurface());
  LabelAtlasPtr label = LabelAtlas::create("0042", "digits.png", 5, 8, '0');
  ASSERT_TRUE(label);
  EXPECT_EQ(label->getContentSize(), (Size{20, 8}));
  label->setPosition(0, 0);
  scene_->addChild(label);
  render();
  // The text "0042" fills cells 0..5, 5..10, 10..15 and 15..20, so x 12 falls in the red 4 and x
  // 22 lies past the end.
  EXPECT_TRUE(isColor(pixel(2, 4), kGreen));
  EXPECT_TRUE(isColor(pixel(12, 4), kRed));
  EXPECT_TRUE(isColor(pixel(17, 4), kGreen));
  EXPECT_TRUE(isColor(pixel(22, 4), kBlack));
  // A cell of zero width cannot divide the picture into a grid, so no label is made.
  EXPECT_FALSE(LabelAtlas::create("1", "digits.png", 0, 8, '0'));
  EXPECT_FALSE(LabelAtlas::create("1", "absent.png", 5, 8, '0'));
}

}  // namespace
}  // namespace platform::testing
