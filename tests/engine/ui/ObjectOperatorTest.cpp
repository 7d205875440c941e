/*
 * Drives ObjectOperator's named commands against a small tree and checks how ids, names, colours
 * and positions are resolved. SetUp builds the tree through ObjectCreator, which fills the pools
 * in NamedObjects; the tests send a command for an id and then read the node back through the same
 * pool. The tree holds both the number 1 and the text "1" as ids, so a mix-up between the two
 * shows at once. Positions are checked at a layout scale of 0.5.
 */
#include "engine/ui/ObjectOperator.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Director.h"

namespace {

using nlohmann::json;

class ObjectOperatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director::instance().reset();
        UiLayoutParser::MinScale = 0.5;
        ObjectCreator& creator = ObjectCreator::instance();
        creator.reset();
        creator.create(json::parse(R"({"id":"root","type":"Layer","isRootLayer":true})"));
        creator.create(json::parse(R"({"id":1,"parent":"root","type":"Node","name":"box","width":100,"height":40})"));
        // The same digit as the entry above, but as text. Its name "unknown" is not registered, so
        // this node also serves as the unnamed one.
        creator.create(json::parse(R"({"id":"1","parent":"root","type":"Node","name":"unknown"})"));
        creator.create(json::parse(R"({"id":2,"parent":"root","type":"StrokeTTFFont","name":"label","converToBMP":true})"));
    }
    void TearDown() override { ObjectCreator::instance().endParse(); }
    platform::NodePtr node(const json& id) { return NamedObjects::instance().getObjectById(id); }
    // Sends a command with null for its last two values, the first of which names a partner node
    // in commands that need one.
    void send(const std::string& name, const json& id, const json& value)
    {
        ObjectOperator::instance().changeValue({name, id, value, json(), json()});
    }
};

TEST_F(ObjectOperatorTest, NumberAndTextIdsNeverMatch)
{
    ASSERT_TRUE(node(1));
    ASSERT_TRUE(node("1"));
    EXPECT_NE(node(1), node("1"));
    // An unsigned 1 finds the node created with a signed 1, while 1.0 and -1 find nothing.
    EXPECT_EQ(node(json(1u)), node(1)) << "a whole number is one id however it was read";
    EXPECT_FALSE(node(1.0));
    EXPECT_FALSE(node(-1));
    EXPECT_FALSE(NamedObjects::instance().getNameByObject(*node("1"))) << "unknown is never registered";
}

// Plain names make their key on a short path, the rest through the JSON writer: a name written
// with quotes or escapes is never taken for the plain one.
TEST_F(ObjectOperatorTest, TextIdsAreTheirOwnWhateverTheyHold)
{
    // The JSON form of the id a is the three characters "a" with its quotes, exactly the raw text
    // of the second id. A key made from raw text without escaping would confuse the two.
    const char* const ids[] = {"a", "\"a\"", "a\\", "tab\there", "caf\xc3\xa9", "root\n", "root "};
    ObjectCreator& creator = ObjectCreator::instance();
    for (const char* id : ids)
        creator.create(json{{"id", id}, {"parent", "root"}, {"type", "Node"}});
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        const platform::NodePtr found = node(id);
        ASSERT_TRUE(found);
        for (const char* other : ids) {
            // Wrapped in std::string so that contents are compared, not pointers.
            if (std::string(other) != id) {
                EXPECT_NE(node(other), found);
            }
        }
        EXPECT_NE(node("root"), found);
    }
}

// The pool is hashed; what it hands out by subtype still comes in the order of the ids' keys.
TEST_F(ObjectOperatorTest, SubtypeMatchesComeInKeyOrder)
{
    ObjectCreator& creator = ObjectCreator::instance();
    for (const json& id : {json(30), json("b"), json(4), json("a"), json(5)})
        creator.create(json{{"id", id}, {"parent", "root"}, {"type", "Node"}, {"subtype", id == 5 ? "moon" : "star"}});
    const std::vector<platform::NodePtr> stars = NamedObjects::instance().getObjectBySubType("star");
    // Keys compare as text: a quote sorts before the digits, so the text ids come first, and "30"
    // precedes "4" because '3' is less than '4'. Node 5 has another subtype and is left out.
    const std::vector<platform::NodePtr> expected{node("a"), node("b"), node(30), node(4)};
    EXPECT_EQ(stars, expected);
}

TEST_F(ObjectOperatorTest, ColoursOpacityAndPositions)
{
    struct Case { json value; platform::Color3B color; };
    // The colour is packed as red, green, blue in the low 24 bits: 0xFF8000 is 255, 128, 0. Bits
    // above those are dropped, so 0x1FF8000 gives the same colour.
    for (const Case& c : {Case{16777215, {255, 255, 255}}, Case{0xFF8000, {255, 128, 0}}, Case{0x1FF8000, {255, 128, 0}}}) {
        send("color", 1, c.value);
        EXPECT_EQ(node(1)->getColor(), c.color) << c.value;
    }
    send("color", 2, 0x102030);
    EXPECT_EQ(std::static_pointer_cast<StrokeTTFFont>(node(2))->getFontColor(), (platform::Color3B{16, 32, 48}))
        << "a game label takes it as its font colour";
    send("opacity", 1, 10);
    // A null value brings back full opacity, whatever was set before.
    send("opacity", 1, nullptr);
    EXPECT_EQ(node(1)->getOpacity(), 255);
    send("posx", 1, 100);
    // 100 x 0.5 = 50, stored both on the node and in its marks.
    EXPECT_EQ(node(1)->getPositionX(), 50);
    EXPECT_EQ(LayoutMarks::of(*node(1)).posX, 50);
}

// Renaming gives up the old name as well as taking the new one. A node that has no registered name
// does not gain one this way.
TEST_F(ObjectOperatorTest, NameMovesARegistrationAndLeavesUnnamedNodesAlone)
{
    send("name", 1, "crate");
    EXPECT_FALSE(NamedObjects::instance().getObjectByName("box"));
    EXPECT_EQ(NamedObjects::instance().getObjectByName("crate"), node(1));
    send("name", "1", "sneaky");
    EXPECT_FALSE(NamedObjects::instance().getObjectByName("sneaky"));
}

// An unknown command name is ignored, but a known one throws if its target is missing, if the node
// lacks the operation, or if its partner "nobody" does not exist.
TEST_F(ObjectOperatorTest, UnknownCommandsDoNothingAndBadTargetsFail)
{
    EXPECT_NO_THROW(send("NoSuchCommand", 1, 5));
    EXPECT_THROW(send("posx", "missing", 5), std::runtime_error);
    EXPECT_THROW(send("MaskProgressProgress", 1, 50), std::runtime_error) << "a node without that operation";
    EXPECT_THROW(ObjectOperator::instance().changeValue({"LeftWithNode", 1, 4, "nobody", json()}), std::runtime_error);
}

TEST_F(ObjectOperatorTest, ChangeParentKeepsTheNodeRunning)
{
    ObjectCreator::instance().create(json::parse(R"({"id":3,"parent":1,"type":"Node","name":"inner"})"));
    // Moves the node from the number 1 to the text "1", so the two ids must stay distinct for
    // parents too.
    ObjectOperator::instance().changeParent(3, "1");
    EXPECT_EQ(node(3)->getParent(), node("1").get());
}

}  // namespace
