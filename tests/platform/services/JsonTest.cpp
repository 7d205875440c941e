/*
 * Turns JSON text and MessagePack bytes into documents and back into text, and checks what is
 * refused. parseJson and parseMsgPack return an optional document and can explain a refusal
 * through an error pointer. dumpJson returns optional text, while describeJson returns plain text
 * that it may shorten. Bad inputs run through one parameterized suite per format, and both parsers
 * are held to the same depth limit.
 */
#include "platform/services/Json.h"

#include <gtest/gtest.h>

using nlohmann::json;
using platform::dumpJson;
using platform::parseJson;
using platform::parseMsgPack;

namespace {

TEST(JsonTest, AbsentFalseAndZeroStayApart)
{
    const auto doc = parseJson(R"({"off": false, "zero": 0, "empty": "", "none": null})");
    ASSERT_TRUE(doc);
    // contains() is used because doc is const, and operator[] with a missing key on a const
    // document is undefined in nlohmann::json.
    EXPECT_FALSE(doc->contains("absent"));
    EXPECT_TRUE((*doc)["off"].is_boolean());
    EXPECT_EQ((*doc)["off"], false);
    EXPECT_TRUE((*doc)["zero"].is_number_integer());
    EXPECT_TRUE((*doc)["none"].is_null());
}

TEST(JsonTest, IntegersStayIntegers)
{
    const auto doc = parseJson(R"([9007199254740993, -3, 1.5, 18446744073709551615])");
    ASSERT_TRUE(doc);
    // 2^53 + 1 does not fit a double, so a detour through floating point would show up here as
    // 9007199254740992.
    EXPECT_EQ((*doc)[0].get<std::int64_t>(), 9007199254740993);
    EXPECT_TRUE((*doc)[1].is_number_integer());
    EXPECT_TRUE((*doc)[2].is_number_float());
    // 2^64 - 1 fits only the unsigned 64-bit type.
    EXPECT_EQ((*doc)[3].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(dumpJson(*doc), "[9007199254740993,-3,1.5,18446744073709551615]");
}

class BadJsonTest : public testing::TestWithParam<std::string> {};

TEST_P(BadJsonTest, GivesNothingAndAReason)
{
    std::string error;
    EXPECT_EQ(parseJson(GetParam(), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(parseJson(GetParam()), std::nullopt);
}

// The last two texts need an explicit length because they hold a zero byte, where a plain literal
// would end. They check that bytes after a zero still count as input and spoil the document.
INSTANTIATE_TEST_SUITE_P(Texts, BadJsonTest,
                         testing::Values("", "{", R"({"a":})", "[1,2", "nul", R"({"a":1} x)", "{'a':1}",
                                         std::string("\"\xff\""),
                                         std::string("{\"a\":1}\0\x8b", 9), std::string("[1]\0]", 5)));

std::string nestedArrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string nestedMsgPack(std::size_t depth)
{
    return std::string(depth, '\x91') + '\x01'; // fixarray of one, ending in the number 1
}

// Whatever walks a document afterwards (copy, dump, layout building) recurses once per level.
TEST(JsonTest, NestingIsBoundedForBothFormats)
{
    const std::size_t limit = platform::kMaxDocumentDepth;
    EXPECT_TRUE(parseJson(nestedArrays(limit)));
    EXPECT_TRUE(parseMsgPack(nestedMsgPack(limit)));
    // limit + 1 pins the exact boundary; 100000 must fail with the same nesting message.
    for (const std::size_t depth : {limit + 1, std::size_t{100000}}) {
        std::string jsonError;
        std::string packError;
        EXPECT_EQ(parseJson(nestedArrays(depth), &jsonError), std::nullopt);
        EXPECT_EQ(parseMsgPack(nestedMsgPack(depth), &packError), std::nullopt);
        EXPECT_NE(jsonError.find("nested"), std::string::npos) << jsonError;
        EXPECT_NE(packError.find("nested"), std::string::npos) << packError;
    }
}

TEST(JsonTest, DescribeNeverThrowsAndStaysValidText)
{
    const json bad = {{"id", std::string("a\xff")}};
    EXPECT_EQ(platform::describeJson(bad), "{\"id\":\"a\xef\xbf\xbd\"}");
    const std::string longText = platform::describeJson(json(std::string(300, 'x') + "\xc3\xa9"), 10);
    // The limit of 10 bytes counts the opening quote, which leaves nine x before the dots.
    EXPECT_EQ(longText, "\"xxxxxxxxx...");
    // A cut inside a two-byte letter backs up to the letter's start.
    EXPECT_EQ(platform::describeJson(json("\xc3\xa9\xc3\xa9"), 4), "\"\xc3\xa9...");
    // With limit 4, the quote and the first letter take 3 bytes; the fourth would be half of the
    // second letter and is dropped. dumpJson refuses broken UTF-8, so its success shows the cut
    // text is whole.
    EXPECT_TRUE(dumpJson(json(platform::describeJson(json("\xc3\xa9\xc3\xa9"), 4))));
}

TEST(JsonTest, DumpRefusesInvalidUtf8)
{
    EXPECT_EQ(dumpJson(json{{"name", std::string("\xc3")}}), std::nullopt);
    EXPECT_EQ(dumpJson(json{{"a", 1}}, 1), "{\n \"a\": 1\n}");
}

TEST(MsgPackTest, DecodesWhatWasEncoded)
{
    const json doc = {{"id", 7}, {"flag", false}, {"ratio", 0.25}, {"children", json::array({1, "two"})}};
    const std::vector<std::uint8_t> packed = json::to_msgpack(doc);
    const auto decoded = parseMsgPack(std::string(packed.begin(), packed.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, doc);
    // Equality alone would also accept 7.0 for 7, so the number type is checked separately.
    EXPECT_TRUE((*decoded)["id"].is_number_integer());
}

class BadMsgPackTest : public testing::TestWithParam<std::string> {};

TEST_P(BadMsgPackTest, GivesNothingAndAReason)
{
    std::string error;
    EXPECT_EQ(parseMsgPack(GetParam(), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

// The literal \xa5 is split from ab because a hex escape would swallow those letters as further
// digits.
INSTANTIATE_TEST_SUITE_P(Bytes, BadMsgPackTest,
                         testing::Values(std::string(), std::string("\x92\x01", 2), std::string("\xc1", 1),
                                         std::string("\xa5" "ab", 3), std::string("\xdd\xff\xff\xff\xff", 5),
                                         std::string(200000, '\x91')));

} // namespace
