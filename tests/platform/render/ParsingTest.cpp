/*
 * Feeds short texts to the parsers for property lists, frame tables, bitmap fonts, animation sets
 * and particle definitions. Good input is checked field by field, and malformed input must give an
 * empty result. Property lists come first in the chain: Plist::parse turns XML into a json value,
 * which FrameTable and ParticleDefinition then read. Frame tables and animation sets are also read
 * from json directly, while fonts are parsed from plain text.
 */
#include "platform/render/AnimationSetFile.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/FrameTable.h"
#include "platform/render/ParticleDefinition.h"
#include "platform/render/Plist.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using nlohmann::json;

// Adds the XML header and the plist root, so a case holds only its own value.
std::string plistOf(const std::string& body) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + body + "</plist>";
}

TEST(PlistTest, ReadsEveryValueKind) {
  auto value = Plist::parse(plistOf(R"(<dict>
      <key>name</key><string>a</string><key>count</key><integer>-3</integer>
      <key>ratio</key><real>0.5</real><key>on</key><true/><key>off</key><false/>
      <key>list</key><array><integer>1</integer><dict/></array>
      <key>blob</key><data>AAEC</data></dict>)"));
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["name"], "a");
  // The type is checked as well as the value, because json treats -3 and -3.0 as equal.
  EXPECT_TRUE((*value)["count"].is_number_integer());
  EXPECT_EQ((*value)["count"], -3);
  EXPECT_DOUBLE_EQ((*value)["ratio"].get<double>(), 0.5);
  EXPECT_EQ((*value)["on"], true);
  EXPECT_EQ((*value)["off"], false);
  EXPECT_EQ((*value)["list"].size(), 2u);
  // Data stays as its base64 text and is not decoded.
  EXPECT_EQ((*value)["blob"], "AAEC");
}

TEST(PlistTest, BadInputIsNoValue) {
  // In order: empty text, an unclosed root, text that is not XML, a value without a key, a key
  // without a value, letters after the digits and an unknown tag.
  for (const char* bad : {"", "<plist>", "not xml at all", "<plist><dict><string>x</string></dict></plist>",
                          "<plist><dict><key>a</key></dict></plist>", "<plist><integer>12x</integer></plist>",
                          "<plist><blob/></plist>"}) {
    EXPECT_FALSE(Plist::parse(bad)) << bad;
  }
  // Nesting is limited: 200 arrays inside each other are refused although the XML is well formed,
  // while 10 are accepted.
  std::string deep;
  for (int i = 0; i < 200; ++i) deep += "<array>";
  for (int i = 0; i < 200; ++i) deep += "</array>";
  EXPECT_FALSE(Plist::parse(plistOf(deep)));
  std::string nested = "<integer>1</integer>";
  for (int i = 0; i < 10; ++i) nested = "<array>" + nested + "</array>";
  EXPECT_TRUE(Plist::parse(plistOf(nested)));
}

// The two formats name the same facts differently, for example frame and textureRect, or offset
// and spriteOffset. Both have to end up in the same FrameInfo fields.
TEST(FrameTableTest, ReadsSheetPlistFormats) {
  auto format2 = Plist::parse(plistOf(R"(<dict><key>frames</key><dict>
      <key>a.png</key><dict><key>frame</key><string>{{2,4},{10,20}}</string><key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/><key>sourceSize</key><string>{12,24}</string></dict></dict>
      <key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict></dict>)"));
  auto format3 = Plist::parse(plistOf(R"(<dict><key>frames</key><dict>
      <key>b.png</key><dict><key>textureRect</key><string>{{0,0},{8,8}}</string><key>spriteOffset</key><string>{0,0}</string>
      <key>textureRotated</key><false/><key>spriteSourceSize</key><string>{8,8}</string></dict></dict>
      <key>metadata</key><dict><key>format</key><integer>3</integer><key>realTextureFileName</key><string>s.cat</string></dict></dict>)"));
  // Both values are dereferenced below, so a failed parse has to stop the test here.
  ASSERT_TRUE(format2 && format3);
  auto sheet2 = FrameTable::fromPlist(*format2);
  auto sheet3 = FrameTable::fromPlist(*format3);
  ASSERT_TRUE(sheet2 && sheet3);
  EXPECT_EQ(sheet2->textureFile, "sheet.png");
  ASSERT_EQ(sheet2->frames.size(), 1u);
  const FrameInfo& a = sheet2->frames[0];
  EXPECT_EQ(a.name, "a.png");
  // The size is kept as written even though the frame is rotated. The json form differs: there a
  // rotated entry has its width and height swapped.
  EXPECT_EQ(a.rect, (Rect{2, 4, 10, 20}));
  EXPECT_TRUE(a.rotated);
  EXPECT_EQ(a.offset, (Vec2{1, -2}));
  EXPECT_EQ(a.sourceSize, (Size{12, 24}));
  EXPECT_EQ(sheet3->textureFile, "s.cat");
  EXPECT_EQ(sheet3->frames[0].rect, (Rect{0, 0, 8, 8}));
}

TEST(FrameTableTest, BadSheetIsNoValue) {
  // The cases are a sheet without frames, frames given as an array, a rectangle without its
  // height, and an entry that is a string instead of a dictionary.
  for (const char* body : {R"(<dict/>)", R"(<dict><key>frames</key><array/></dict>)",
                           R"(<dict><key>frames</key><dict><key>a</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict></dict></dict>)",
                           R"(<dict><key>frames</key><dict><key>a</key><string>x</string></dict></dict>)"}) {
    auto plist = Plist::parse(plistOf(body));
    // The text itself is a valid property list, so the refusal below comes from the frame table
    // and not from the XML.
    ASSERT_TRUE(plist) << body;
    EXPECT_FALSE(FrameTable::fromPlist(*plist)) << body;
  }
}

// A sheet's further pages are plain file names beside it; anything else refuses the sheet.
TEST(FrameTableTest, ReadsPagesAsPlainFileNamesOnly) {
  // An empty frames dictionary is accepted, so the pages text is the only thing that can make
  // these sheets fail.
  const auto sheetWithPages = [](const std::string& pages) {
    return Plist::parse(plistOf(R"(<dict><key>frames</key><dict/><key>metadata</key><dict><key>format</key>)"
                                R"(<integer>2</integer>)" + pages + "</dict></dict>"));
  };
  auto paged = sheetWithPages("<key>pages</key><array><string>s_p2.plist</string><string>s_p3.plist</string></array>");
  ASSERT_TRUE(paged);
  auto sheet = FrameTable::fromPlist(*paged);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->pages, (std::vector<std::string>{"s_p2.plist", "s_p3.plist"}));
  // Pages are optional: without the key the sheet is valid and its list is empty.
  EXPECT_TRUE(FrameTable::fromPlist(*sheetWithPages(""))->pages.empty());

  std::string tooMany = "<key>pages</key><array>";
  // The <= makes kMaxPages + 1 names. Each is a plain file name, so the number alone gets the
  // sheet refused.
  for (std::size_t i = 0; i <= FrameTable::kMaxPages; ++i) tooMany += "<string>p" + std::to_string(i) + ".plist</string>";
  tooMany += "</array>";
  // Refused are a lone string in place of the array, an entry that is no string, names with a
  // folder or a step upwards, an empty name and one page too many.
  for (const std::string& bad : {std::string("<key>pages</key><string>s_p2.plist</string>"),
                                 std::string("<key>pages</key><array><integer>2</integer></array>"),
                                 std::string("<key>pages</key><array><string>../x.plist</string></array>"),
                                 std::string("<key>pages</key><array><string>sub/x.plist</string></array>"),
                                 std::string("<key>pages</key><array><string>..</string></array>"),
                                 std::string("<key>pages</key><array><string></string></array>"), tooMany}) {
    auto plist = sheetWithPages(bad);
    ASSERT_TRUE(plist) << bad;
    EXPECT_FALSE(FrameTable::fromPlist(*plist)) << bad;
  }
}

// One frame entry as a packing tool writes it, with the rectangle and centre offset expected from
// it.
struct JsonFrameCase {
  const char* name;
  json entry;
  Rect rect;
  Vec2 offset;
};

class JsonFrames : public ::testing::TestWithParam<JsonFrameCase> {};

// A list entry carries its name in "filename", while the hash form uses the name as the key. The
// same entry goes through both and must give the same frame.
TEST_P(JsonFrames, ListAndHashFormsAgree) {
  const JsonFrameCase& c = GetParam();
  // The parameter is const and shared, so the name is added to a copy.
  json listEntry = c.entry;
  listEntry["filename"] = "f_1.png";
  auto fromList = FrameTable::fromJson(json{{"frames", json::array({listEntry})}, {"meta", {{"x", 1}}}});
  auto fromHash = FrameTable::fromJson(json{{"frames", {{"f_1.png", c.entry}}}});
  ASSERT_TRUE(fromList && fromHash) << c.name;
  // Pointers into the two optionals let one loop check both results without copying them.
  for (const auto* frames : {&*fromList, &*fromHash}) {
    ASSERT_EQ(frames->size(), 1u);
    EXPECT_EQ((*frames)[0].name, "f_1.png");
    EXPECT_EQ((*frames)[0].rect, c.rect) << c.name;
    EXPECT_EQ((*frames)[0].offset, c.offset) << c.name;
  }
}

// The offset runs from the source's centre to the centre of the kept part, with y pointing up.
// Trimmed on the right, the kept centre is 20 / 2 = 10 against 30 / 2 = 15, so x is -5. Trimmed at
// the top, it is 10 + 15 = 25 from the top against 20, so it lies 5 lower and y is -5. In the
// rotated case w 40 and h 60 become a 60 x 40 rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFrames,
    ::testing::Values(
        JsonFrameCase{"untrimmed", {{"frame", {{"x", 1}, {"y", 2}, {"w", 30}, {"h", 40}}}, {"rotated", false},
                                    {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", 30}, {"h", 40}}}, {"sourceSize", {{"w", 30}, {"h", 40}}}},
                      Rect{1, 2, 30, 40}, Vec2{0, 0}},
        JsonFrameCase{"trimmed on the right", {{"frame", {{"x", 0}, {"y", 0}, {"w", 20}, {"h", 40}}},
                                    {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", 20}, {"h", 40}}}, {"sourceSize", {{"w", 30}, {"h", 40}}}},
                      Rect{0, 0, 20, 40}, Vec2{-5, 0}},
        JsonFrameCase{"trimmed at the top", {{"frame", {{"x", 0}, {"y", 0}, {"w", 30}, {"h", 30}}},
                                    {"spriteSourceSize", {{"x", 0}, {"y", 10}, {"w", 30}, {"h", 30}}}, {"sourceSize", {{"w", 30}, {"h", 40}}}},
                      Rect{0, 0, 30, 30}, Vec2{0, -5}},
        JsonFrameCase{"rotated swaps the size", {{"frame", {{"x", 5}, {"y", 6}, {"w", 40}, {"h", 60}}}, {"rotated", true},
                                    {"spriteSourceSize", {{"x", 0}, {"y", 0}, {"w", 60}, {"h", 40}}}, {"sourceSize", {{"w", 60}, {"h", 40}}}},
                      Rect{5, 6, 60, 40}, Vec2{0, 0}}));

TEST(FrameTableTest, BadJsonTablesAreNoValue) {
  // In order: an array as the root, no "frames" key, frames given as a number, a list entry
  // without a file name, a rectangle without its height and a negative width.
  for (const json& bad : {json::array(), json{{"frame", 1}}, json{{"frames", 3}},
                          json{{"frames", json::array({json{{"frame", {{"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}}}}})}},
                          json{{"frames", {{"a", {{"frame", {{"x", 0}, {"y", 0}, {"w", 1}}}}}}}},
                          json{{"frames", {{"a", {{"frame", {{"x", 0}, {"y", 0}, {"w", -1}, {"h", 1}}}}}}}}}) {
    EXPECT_FALSE(FrameTable::fromJson(bad)) << bad.dump();
  }
}

// Line ends are mixed, and the info and count lines and the chnl key have no matching check below;
// the parser has to get past them all the same.
constexpr const char* kFont =
    "info face=\"Test\" size=60 bold=0\r\n"
    "common lineHeight=64 base=50 scaleW=256 scaleH=256 pages=1\n"
    "page id=0 file=\"test_60.png\"\n"
    "chars count=2\n"
    "char id=65 x=1 y=2 width=30 height=40 xoffset=1 yoffset=5 xadvance=32 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=16 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=65 amount=-3\n";

TEST(BitmapFontTest, ReadsGlyphsPagesAndKerning) {
  auto font = BitmapFont::parse(kFont);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->getLineHeight(), 64);
  EXPECT_EQ(font->getBase(), 50);
  EXPECT_EQ(font->getPageFiles(), std::vector<std::string>{"test_60.png"});
  // The lookup gives a pointer, which is null for a character the font lacks, as 'B' shows below.
  const BitmapFont::Glyph* a = font->findGlyph('A');
  ASSERT_TRUE(a);
  EXPECT_EQ(a->x, 1);
  EXPECT_EQ(a->height, 40);
  EXPECT_EQ(a->yOffset, 5);
  EXPECT_EQ(a->xAdvance, 32);
  EXPECT_EQ(font->findGlyph(' ')->xAdvance, 16);
  EXPECT_EQ(font->findGlyph('B'), nullptr);
  // Kerning belongs to a pair of characters; a pair that is not listed gives 0, not an error.
  EXPECT_EQ(font->getKerning('A', 'A'), -3);
  EXPECT_EQ(font->getKerning('A', ' '), 0);
}

TEST(BitmapFontTest, BadFontsAreNoValue) {
  // A line height and a page 0, so the cases built on this are refused for their glyph line.
  const std::string common = "common lineHeight=10 base=8\npage id=0 file=\"p.png\"\n";
  // The cases are empty text, no common line, no page, a coordinate that is no number, a glyph on
  // page 3 when only page 0 exists, a glyph lacking most of its fields, and pages that start at 1
  // instead of 0.
  for (const std::string& bad : {std::string(""), std::string("page id=0 file=\"p.png\"\n"),
                                 std::string("common lineHeight=10\n"), common + "char id=65 x=a y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n",
                                 common + "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=3\n",
                                 common + "char id=65 x=0 y=0\n", std::string("common lineHeight=10\npage id=1 file=\"p.png\"\n")}) {
    EXPECT_FALSE(BitmapFont::parse(bad)) << bad;
  }
}

TEST(AnimationSetFileTest, ReadsRecordsAndTheirLoops) {
  // The third record has no width or height and the set is still read, so those two are optional.
  auto set = AnimationSetFile::fromJson(json::parse(R"({"file": "sheet", "iscat": true, "animations": [
      {"name": "1001", "framecount": 12, "fps": 24, "width": 100, "height": 50, "showtime": 2, "delaytime": 0.5},
      {"name": "1002", "framecount": 3, "fps": 10, "width": 10, "height": 10},
      {"name": "1003", "framecount": 3, "fps": 10, "showtime": 0}]})"));
  ASSERT_TRUE(set);
  // With iscat set the image name ends in .cat; the frame table's name is built from the same
  // "file" value.
  EXPECT_EQ(set->imageFile(), "sheet.cat");
  EXPECT_EQ(set->frameTableFile(), "sheet.json");
  ASSERT_EQ(set->animations.size(), 3u);
  EXPECT_EQ(set->animations[0].loops(), 5);  // 12 frames at 24 fps shown 2 s: 4 runs + 1
  EXPECT_EQ(set->animations[0].delayTime, 0.5);
  // No showtime means no end, given as -1. A showtime of 0 is different: 0 full runs + 1 gives 1
  // loop, as the third record shows.
  EXPECT_EQ(set->animations[1].loops(), -1);
  // A missing delay stays an empty optional, so it can be told apart from a delay of 0.
  EXPECT_FALSE(set->animations[1].delayTime);
  EXPECT_EQ(set->animations[2].loops(), 1);
  // Frame numbers start at 1 and run up to framecount, here 3.
  EXPECT_EQ(set->animations[1].frameName(1), "1002_1.png");
  EXPECT_EQ(set->animations[1].frameName(3), "1002_3.png");
  EXPECT_FALSE(AnimationSetFile::fromJson(json::parse(R"({"file": "s", "animations": []})"))->isCat);
}

TEST(AnimationSetFileTest, BadSetsAreNoValue) {
  // The cases are a root that is no object, a missing file, missing animations, a file that is no
  // string, a missing name, zero frames, zero fps and a fractional frame count. One run lasts
  // framecount / fps seconds, so a zero in either leaves no usable run time.
  for (const char* bad : {R"([])", R"({"animations": []})", R"({"file": "s"})", R"({"file": 3, "animations": []})",
                          R"({"file": "s", "animations": [{"framecount": 2, "fps": 10}]})",
                          R"({"file": "s", "animations": [{"name": "a", "framecount": 0, "fps": 10}]})",
                          R"({"file": "s", "animations": [{"name": "a", "framecount": 2, "fps": 0}]})",
                          R"({"file": "s", "animations": [{"name": "a", "framecount": 2.5, "fps": 10}]})"}) {
    EXPECT_FALSE(AnimationSetFile::fromJson(json::parse(bad))) << bad;
  }
}

// The keys keep the spelling of the designer's files, such as gravityy, and are sorted into named
// fields. The emitter is of the radius kind, yet its gravity is read too.
TEST(ParticleDefinitionTest, ReadsDesignerKeys) {
  auto plist = Plist::parse(plistOf(R"(<dict>
      <key>maxParticles</key><integer>50</integer><key>duration</key><real>-1</real>
      <key>emitterType</key><integer>1</integer><key>maxRadius</key><real>80</real><key>minRadius</key><real>-1</real>
      <key>finishParticleSize</key><real>-1</real><key>startParticleSize</key><real>20</real>
      <key>particleLifespan</key><real>2</real><key>gravityy</key><real>-100</real>
      <key>startColorRed</key><real>0.5</real><key>blendFuncSource</key><integer>770</integer>
      <key>blendFuncDestination</key><integer>1</integer><key>textureFileName</key><string>fire.png</string></dict>)"));
  ASSERT_TRUE(plist);
  auto d = ParticleDefinition::fromPlist(*plist);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->maxParticles, 50);
  EXPECT_EQ(d->mode, ParticleDefinition::EmitterMode::Radius);
  EXPECT_EQ(d->startRadius, 80);
  // A negative end radius or end size stands for "same as at the start" and is turned into
  // kEqualsStart.
  EXPECT_EQ(d->endRadius, ParticleDefinition::kEqualsStart);
  EXPECT_EQ(d->endSize, ParticleDefinition::kEqualsStart);
  // The rate is 50 particles / 2 s of life = 25 per second.
  EXPECT_EQ(d->emissionRate, 25);  // absent: particles over life
  EXPECT_EQ(d->gravityY, -100);
  EXPECT_FLOAT_EQ(d->startColor.r, 0.5f);
  EXPECT_EQ(d->blendDestination, 1);
  EXPECT_EQ(d->textureFileName, "fire.png");
  // maxParticles is required: an empty object gives no definition, and neither does a negative
  // count or a word.
  EXPECT_FALSE(ParticleDefinition::fromPlist(json::object()));
  EXPECT_FALSE(ParticleDefinition::fromPlist(json{{"maxParticles", -2}}));
  EXPECT_FALSE(ParticleDefinition::fromPlist(json{{"maxParticles", "many"}}));
  // A count that is too large is not refused but cut down to kMaxParticles; 1e12 would not fit a
  // 32-bit integer.
  EXPECT_EQ(ParticleDefinition::fromPlist(json{{"maxParticles", 1e12}})->maxParticles, ParticleDefinition::kMaxParticles);
}

}  // namespace
}  // namespace platform
