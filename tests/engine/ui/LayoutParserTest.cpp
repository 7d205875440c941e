/*
 * Feeds the layout parser small JSON documents and checks the order in which it drives a
 * LayoutBuilder. The fixture's loader reads from an in-memory map, so the walk tests touch no
 * disk, and the recording builder turns each call into a string that can be compared. One parse
 * makes a create, a place and an action walk over the main file, then the same three over each
 * sub-layout. The LayoutDocumentTest cases use loadDocument instead, with real files in a
 * temporary folder that must be on the FileUtils search path before a load.
 */
#include "engine/ui/LayoutParser.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/FileUtils.h"


namespace {

// Records every step as "walk:id", and fails the entries it is told to.
class RecordingBuilder : public LayoutBuilder {
public:
    std::vector<std::string> steps;
    std::string failOnCreate;
    // Whole entries are copied here, because the step strings hold the id alone and the override
    // test has to look at the merged fields.
    std::vector<Json> createdEntries;

    void create(const Json& entry) override
    {
        // The step is stored before the throw below, so an entry that fails on create still shows
        // up in steps.
        record("create", entry);
        createdEntries.push_back(entry);
        if (entry.value("id", "") == failOnCreate)
            throw std::runtime_error("bad entry");
    }
    void place(const Json& entry) override { record("place", entry); }
    void startAction(const Json& entry) override { record("action", entry); }

private:
    // nlohmann's value() throws on a JSON value that is not an object. That happens before
    // push_back runs, so a bare number handed over as an entry leaves no step behind.
    void record(const char* walk, const Json& entry) { steps.push_back(std::string(walk) + ":" + entry.value("id", "?")); }
};

class LayoutParserTest : public ::testing::Test {
protected:
    std::map<std::string, Json> files;
    RecordingBuilder builder;
    // Declared after files and builder, because it holds a reference to the builder and its loader
    // reads the map through this. The lookup happens during parse, so a test can fill files after
    // the fixture is built. A name that is not in the map gives a null document.
    LayoutParser parser{builder, [this](const std::string& file) -> LayoutDocument {
                            auto it = files.find(file);
                            if (it == files.end())
                                return nullptr;
                            return std::make_shared<const Json>(it->second);
                        }};
};

// The whole tree finishes one walk before the next begins, so a place or action step can count on
// every node having been created. Within a walk a parent comes before its children, and a1 comes
// before its parent's sibling b.
TEST_F(LayoutParserTest, WalksCreateThenPlaceThenActionInPreOrder)
{
    files["screen.json"] = Json::parse(R"({"id":"root","children":[
        {"id":"a","parent":"root","children":[{"id":"a1","parent":"a"}]},
        {"id":"b","parent":"root"}]})");
    ASSERT_TRUE(parser.parse("screen.json"));
    const std::vector<std::string> expected = {
        "create:root", "create:a", "create:a1", "create:b",
        "place:root", "place:a", "place:a1", "place:b",
        "action:root", "action:a", "action:a1", "action:b"};
    EXPECT_EQ(builder.steps, expected);
}

// The first subjson item has no jsonpath and is passed over. The second loads the panel, whose own
// subjson list is not followed, so the id in deeper.subjson appears in no step.
TEST_F(LayoutParserTest, SubLayoutsFollowTheMainFileWithTheItemOverrides)
{
    files["screen.json"] = Json::parse(R"({"id":"root","subjson":[
        {"parent":"root"},
        {"jsonpath":"panel.subjson","parent":"root","PositionTypeX":"posx","posx":40,
         "PositionTypeY":"BottomWithNode","BottomWithNode":6,"PosYOtherId":"a"}],
        "children":[{"id":"a","parent":"root"}]})");
    files["panel.subjson"] = Json::parse(R"({"id":"p","parent":"elsewhere","PositionTypeX":"AlignLeftWithNode",
        "AlignLeftWithNode":3,"PosXOtherId":"q","subjson":[{"jsonpath":"deeper.subjson"}],
        "children":[{"id":"p1","parent":"p"}]})");
    files["deeper.subjson"] = Json::parse(R"({"id":"never"})");

    ASSERT_TRUE(parser.parse("screen.json"));
    const std::vector<std::string> expected = {
        "create:root", "create:a", "place:root", "place:a", "action:root", "action:a",
        "create:p", "create:p1", "place:p", "place:p1", "action:p", "action:p1"};
    EXPECT_EQ(builder.steps, expected);

    // Index 2 is the panel's root: root and a were created first, from the main file. Its parent
    // and both position commands come from the subjson item, not from panel.subjson.
    const Json& root = builder.createdEntries[2];
    EXPECT_EQ(root["parent"], "root");
    EXPECT_EQ(root["PositionTypeX"], "posx");
    EXPECT_EQ(root["posx"], 40);
    EXPECT_EQ(root["PositionTypeY"], "BottomWithNode");
    EXPECT_EQ(root["BottomWithNode"], 6);
    EXPECT_EQ(root["PosYOtherId"], "a");
    EXPECT_EQ(root["PosXOtherId"], "q") << "kept when the item names no partner";
}

// The builder throws for "bad" and the number 7 is no entry at all, yet "good" still goes through
// all three walks.
TEST_F(LayoutParserTest, ABadEntryIsSkippedAndTheRestIsBuilt)
{
    files["screen.json"] = Json::parse(R"({"id":"root","children":[
        {"id":"bad","parent":"root"}, 7, {"id":"good","parent":"root"}]})");
    builder.failOnCreate = "bad";
    ASSERT_TRUE(parser.parse("screen.json"));
    EXPECT_EQ(builder.steps.back(), "action:good");
    // Three ids times three walks. "bad" counts in each of them, since a failed create does not
    // take the entry out of the place and action walks; the 7 adds nothing.
    EXPECT_EQ(builder.steps.size(), 9u);
}

// A missing file and a document whose top level is a list both make parse return false. A missing
// sub-layout is milder: parse still succeeds and goes on to the next item.
TEST_F(LayoutParserTest, FilesWithoutDocumentBuildNothing)
{
    struct Case { const char* name; Json content; };
    const Case cases[] = {{"missing.json", nullptr}, {"list.json", Json::array({1, 2})}};
    for (const Case& c : cases) {
        // A null content marks a file that should be absent, so it is not put in the map.
        if (!c.content.is_null())
            files[c.name] = c.content;
        EXPECT_FALSE(parser.parse(c.name)) << c.name;
    }
    files["screen.json"] = Json::parse(R"({"id":"root","subjson":[{"jsonpath":"gone.subjson"},{"jsonpath":"ok.subjson"}]})");
    files["ok.subjson"] = Json::parse(R"({"id":"ok"})");
    builder.steps.clear();
    ASSERT_TRUE(parser.parse("screen.json"));
    EXPECT_EQ(builder.steps.back(), "action:ok");
}

// The same tree is written as JSON text under two extensions and as MessagePack under .mp, and all
// three must decode to equal values, with the numeric id 2 still a number.
TEST(LayoutDocumentTest, DecodesByExtensionWhateverItsCase)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("vemko-docs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Json top = Json::parse(R"({"id":"root","type":"Layer","children":[{"id":2,"parent":"root"}]})");
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before loadDocument reads them.
    std::ofstream(folder / "a.JSON") << top.dump();
    std::ofstream(folder / "b.subjson") << top.dump();
    const std::vector<std::uint8_t> packed = Json::to_msgpack(top);
    std::ofstream(folder / "c.mp", std::ios::binary).write(reinterpret_cast<const char*>(packed.data()),
                                                           static_cast<std::streamsize>(packed.size()));
    std::ofstream(folder / "d.json") << "{not json";
    platform::FileUtils::instance().addSearchPath(folder.string(), true);
    for (const char* name : {"a.JSON", "b.subjson", "c.mp"}) {
        const LayoutDocument document = LayoutParser::loadDocument(name);
        ASSERT_TRUE(document) << name;
        EXPECT_EQ(*document, top) << name;
    }
    EXPECT_FALSE(LayoutParser::loadDocument("d.json"));
    platform::FileUtils::instance().removeSearchPath(folder.string());
    std::filesystem::remove_all(folder);
}

// A screen built again reuses its parsed document only while the file holds the same bytes.
TEST(LayoutDocumentTest, AFileRewrittenGivesItsNewDocument)
{
    const auto folder = std::filesystem::temp_directory_path() / ("vemko-redocs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::FileUtils::instance().addSearchPath(folder.string(), true);
    std::ofstream(folder / "screen.json", std::ios::trunc) << R"({"id":"a"})";
    const LayoutDocument first = LayoutParser::loadDocument("screen.json");
    // Same length each time: only the bytes tell the versions apart.
    for (const char* text : {R"({"id":"a"})", R"({"id":"b"})", "{not json}", R"({"id":"a"})"}) {
        std::ofstream(folder / "screen.json", std::ios::trunc) << text;
        const std::optional<Json> expected = Json::accept(text) ? std::optional<Json>(Json::parse(text)) : std::nullopt;
        // The second read finds the file unchanged and must give the same answer as the first,
        // also when that answer is no document.
        for (int read = 0; read < 2; ++read) {
            const LayoutDocument document = LayoutParser::loadDocument("screen.json");
            EXPECT_EQ(document ? std::optional<Json>(*document) : std::nullopt, expected) << text;
        }
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, Json::parse(R"({"id":"a"})")) << "a document once handed out stays as it was read";
    platform::FileUtils::instance().removeSearchPath(folder.string());
    std::filesystem::remove_all(folder);
}

// A name yields no document if its extension is unknown or absent, if it climbs out with "..", or
// if it is an absolute path.
TEST(LayoutDocumentTest, UnknownExtensionsAndUnsafeNamesGiveNothing)
{
    for (const char* name : {"screen.txt", "../screen.json", "/etc/screen.json", "noextension"})
        EXPECT_FALSE(LayoutParser::loadDocument(name)) << name;
}

}  // namespace

