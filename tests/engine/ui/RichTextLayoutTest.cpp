/*
 * Covers the two steps of laying out rich text: splitting marked-up text into runs, tags and
 * newlines, and breaking runs and boxes into lines of a given width. No font is involved, because
 * the line breaker takes its measure as a function and the tests pass simple ones. The break cases
 * are a table run through one parameterised test, so a new rule needs just another row.
 */
#include "engine/ui/RichTextLines.h"
#include "engine/ui/RichTextMarkup.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kind = RichTextElement::Kind;

// A newline character and a newline tag both become the same kind of element, so later steps need
// not know which was written.
TEST(RichTextMarkupTest, SplitsRunsTagsAndNewlines)
{
    auto elements = RichTextMarkup::split(
        "ab\ncd{\"type\":\"sprite\",\"value\":\"star.png\",\"width\":10,\"height\":10}{\"type\":\"newline\"}e{}");
    ASSERT_EQ(elements.size(), 6u);
    EXPECT_EQ(elements[0].kind, Kind::Plain);
    EXPECT_EQ(elements[0].text, "ab");
    EXPECT_EQ(elements[1].kind, Kind::NewLine);
    EXPECT_EQ(elements[2].text, "cd");
    EXPECT_EQ(elements[3].kind, Kind::Tag);
    EXPECT_EQ(elements[3].tag["value"], "star.png");
    EXPECT_EQ(elements[4].kind, Kind::NewLine);
    EXPECT_EQ(elements[5].text, "e{}") << "an empty pair of braces is no tag";
}

// Refused are an unknown type, a text tag holding just its text, braces around something that is
// not JSON, and a tag without a type.
TEST(RichTextMarkupTest, BadTagsAreRefused)
{
    for (const char* text : {"{\"type\":\"sound\"}", "{\"type\":\"text\",\"text\":\"a\"}", "{not json}",
                             "{\"kind\":\"sprite\"}"})
        EXPECT_THROW(RichTextMarkup::split(text), std::invalid_argument) << text;
}

// Every character is 10 wide, so lines of width 100 hold nine characters of a
// run and a run of exactly ten breaks.
float tenPerCharacter(const std::string& text)
{
    // Counts code points and not bytes, so an umlaut that takes two bytes in UTF-8 is still 10
    // wide.
    return 10.0f * static_cast<float>(RichTextLines::codePoints(text).size());
}

std::vector<std::string> lineTexts(const RichTextLines& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines.lines()) {
        std::string text;
        // A box index of 0 or more marks a box; a negative one marks a piece of text.
        for (const auto& piece : line)
            text += piece.box >= 0 ? "[box]" : piece.text;
        texts.push_back(text);
    }
    return texts;
}

struct BreakCase {
    const char* name;
    std::string run;
    std::vector<std::string> lines;
};

class RichTextBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(RichTextBreakTest, BreaksRunsIntoLines)
{
    RichTextLines lines(100);
    lines.addRun(0, GetParam().run, tenPerCharacter);
    std::vector<std::string> texts = lineTexts(lines);
    // Breaking can leave an empty last line open for whatever follows; the table lists only lines
    // with content.
    if (texts.back().empty())
        texts.pop_back();
    EXPECT_EQ(texts, GetParam().lines);
}

// A run must stay under 100, so ten characters split as nine and one. A break inside a word moves
// back to just after the last space: "hello world foo" gives "hello " and then "world foo", 90
// wide. A word with no space to break at is cut every nine characters, so 25 letters give 9, 9 and
// 7.
INSTANTIATE_TEST_SUITE_P(
    Runs, RichTextBreakTest,
    ::testing::Values(BreakCase{"fits", "hello", {"hello"}},
                      BreakCase{"exactWidthBreaks", "abcdefghij", {"abcdefghi", "j"}},
                      BreakCase{"breaksAfterSpace", "hello world foo", {"hello ", "world foo"}},
                      BreakCase{"spacesBeforeTheBreakStay", "hello    worlds", {"hello    ", "worlds"}},
                      BreakCase{"nextLineLosesLeadingSpaces", "abcdefghi    jk", {"abcdefghi", "jk"}},
                      BreakCase{"longWordBetweenCharacters", "abcdefghijklmnopqrstuvwxy",
                                {"abcdefghi", "jklmnopqr", "stuvwxy"}},
                      BreakCase{"codePointsNotBytes", "äöüäöüäöüäö", {"äöüäöüäöü", "äö"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextLinesTest, ACharacterWiderThanTheLineGoesOnALineOfItsOwn)
{
    RichTextLines lines(100);
    lines.addRun(0, "WW", [](const std::string& text) { return 150.0f * text.size(); });
    // Each W is 150 wide on a line of 100. It is placed anyway, so the breaker always moves
    // forward, and an empty line is left open after it.
    EXPECT_EQ(lineTexts(lines), (std::vector<std::string>{"W", "W", ""}));
}

TEST(RichTextLinesTest, BoxesStayWhenTheyFitAndOtherwiseStartALine)
{
    RichTextLines lines(100);
    lines.addRun(0, "abcdef", tenPerCharacter);
    lines.addBox(0, 40);
    // Six characters take 60 and the box takes the remaining 40. A text run of exactly the full
    // width would have been broken.
    EXPECT_EQ(lines.room(), 0) << "a box exactly as wide as the room stays on the line";
    lines.addBox(1, 30);
    EXPECT_EQ(lineTexts(lines), (std::vector<std::string>{"abcdef[box]", "[box]"}));
    // The second box found no room, so it started a new line: 100 - 30 = 70.
    EXPECT_EQ(lines.room(), 70);
}

}  // namespace
