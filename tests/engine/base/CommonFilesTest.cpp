/*
 * Checks the file helpers in Common against real files: finding, reading, decoding, listing,
 * renaming, copying and deleting. The fixture points the shared FileUtils at two fresh temporary
 * folders, one playing the packaged data and one the writable directory, and a log capture records
 * what the helpers report. Tests write their inputs into a folder, call a helper with either a
 * relative name or a full path, and compare the result or the folder afterwards. Much of what is
 * fixed here is the way of failing, since some helpers answer with an empty optional or false and
 * others throw ScriptError.
 */
#include "engine/CommonFiles.h"
#include "engine/ScriptError.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "platform/services/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Packaged data in one temporary folder, the writable directory in another.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = platform::FileUtils::instance();
        savedPaths = files.getSearchPaths();
        // Search paths left by earlier tests are dropped first, so that a relative name can only
        // be found in the packaged folder added below.
        files.setSearchPaths({});
        files.setResourceRoot(packaged.path);
        files.addSearchPath(packaged.path);
        files.setWritablePath(writable.path);
    }
    void TearDown() override { platform::FileUtils::instance().setSearchPaths(savedPaths); }

    TempDir packaged;
    TempDir writable;
    LogCapture log;
    // The search paths as they were before SetUp, handed back in TearDown because FileUtils is
    // shared by the whole process.
    std::vector<std::string> savedPaths;
};

// Only the last dot counts, so a dot in a folder name does no harm. A name without a dot is
// returned whole in lower case ("Makefile" gives "makefile"), and a name ending in a dot gives an
// empty type.
TEST(FileType, IsTheLowerCaseTextAfterTheLastDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"StartScene.JSON", "json"}, {"dialog.popup.subjson", "subjson"}, {"Makefile", "makefile"},
        {"a/b.c/layout.mp", "mp"},   {"trailing.", ""},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(Common::getFileType(name), type) << name;
    }
}

// The three outcomes must stay apart: decoded content, an empty optional for broken JSON or an
// unknown type, and a ScriptError for a broken .mp file or a missing one.
TEST_F(Files, SceneFilesDecodeByTheirType) {
    packaged.write("ok.json", R"({"id": 1})");
    packaged.write("broken.json", R"({"id": )");
    packaged.write("part.subjson", R"([1, 2])");
    // The length is passed explicitly so that exactly these five bytes are written, whatever their
    // values.
    packaged.write("tree.mp", std::string("\x81\xa2id\x07", 5));
    packaged.write("bad.mp", std::string("\xc1", 1));
    // The content is valid JSON, so the empty result expected for this file can only come from its
    // type.
    packaged.write("other.txt", "{}");

    EXPECT_EQ(Common::loadSceneFile("ok.json"), nlohmann::json({{"id", 1}}));
    EXPECT_EQ(Common::loadSceneFile("broken.json"), std::nullopt);
    EXPECT_EQ(Common::loadSceneFile("part.subjson"), nlohmann::json({1, 2}));
    EXPECT_EQ(Common::loadSceneFile("tree.mp"), nlohmann::json({{"id", 7}}));
    EXPECT_EQ(Common::loadSceneFile("other.txt"), std::nullopt);
    EXPECT_THROW(Common::loadSceneFile("bad.mp"), ScriptError);
    EXPECT_THROW(Common::loadSceneFile("missing.json"), ScriptError);
}

// Unlike loadSceneFile, which answers broken JSON with an empty optional, loadJson throws for it
// just as it does for a missing file.
TEST_F(Files, LoadJsonFailsLoudly) {
    packaged.write("broken.json", "{");
    EXPECT_THROW(Common::loadJson("broken.json"), ScriptError);
    EXPECT_THROW(Common::loadJson("missing.json"), ScriptError);
}

TEST_F(Files, LazyDocumentIsReadOnceEvenAfterAFailure) {
    packaged.write("config.json", R"({"v": 1})");
    Common::LazyJson module;
    Common::lazyInitJson(module, "config.json");
    // The file changes after the first load, so the value 1 seen below proves that the second call
    // did not read it again.
    packaged.write("config.json", R"({"v": 2})");
    Common::lazyInitJson(module, "config.json");
    EXPECT_EQ((*module.content)["v"], 1);

    Common::LazyJson failing;
    EXPECT_THROW(Common::lazyInitJson(failing, "missing.json"), ScriptError);
    // The flag is set even though the load threw. The later call therefore returns quietly without
    // trying again, although the file exists by then, and `content` stays empty. Callers have to
    // test `content`, not just `isLoad`.
    EXPECT_TRUE(failing.isLoad);
    packaged.write("missing.json", "{}");
    Common::lazyInitJson(failing, "missing.json");
    EXPECT_FALSE(failing.content.has_value());
}

TEST_F(Files, ReadFileLogsOnlyWhatItFinds) {
    EXPECT_EQ(Common::readFile("nowhere.json"), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
    packaged.write("here.json", "bytes\r\n");
    // The carriage return and line feed must survive, so reading may not translate line ends.
    EXPECT_EQ(Common::readFile("here.json"), "bytes\r\n");
    EXPECT_TRUE(log.contains(packaged.path + "here.json"));
}

// Climbing out with "..", starting at the file system's root, or hiding the climb in the middle of
// a name all count as not found, with no exception.
TEST_F(Files, NamesFromDataStayInsideTheSearchRoots) {
    for (const char* name : {"../escape.json", "/etc/passwd", "a/../../b.json"}) {
        EXPECT_EQ(Common::readFile(name), std::nullopt) << name;
    }
    // A full path is accepted when it lies in the writable directory, even though that folder is
    // not among the search paths.
    writable.write("save.json", "{}");
    EXPECT_EQ(Common::readFile(writable.path + "save.json"), "{}");
}

TEST_F(Files, RenameReplacesTheTargetInOneStep) {
    writable.write("a", "new");
    writable.write("b", "old");
    EXPECT_TRUE(Common::renameFile(writable.path + "a", writable.path + "b"));
    EXPECT_EQ(writable.read("b"), "new");
    std::string error;
    // A failed rename fills the optional error text and leaves the existing target as it was,
    // which the last line confirms.
    EXPECT_FALSE(Common::renameFile(writable.path + "gone", writable.path + "b", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(writable.read("b"), "new");
}

TEST_F(Files, WriteFailureIsAnError) {
    // Parent folders are not created on the way; a missing one makes the write throw.
    EXPECT_THROW(Common::writeFile(writable.path + "no/such/dir/file", "x"), ScriptError);
    // The embedded zero byte shows that content is written by its length and not cut off like a C
    // string.
    Common::writeFile(writable.path + "file", std::string("a\0b", 3));
    EXPECT_EQ(writable.read("file"), std::string("a\0b", 3));
}

TEST_F(Files, ListingWalksSubFoldersWithoutTheExtensionFilter) {
    std::filesystem::create_directories(packaged.path + "x/y");
    packaged.write("top.png", "");
    packaged.write("x/y/deep.json", "");
    // "png" is asked for, yet deep.json is expected too: the extension does not narrow the result.
    // Names come back without their folder, and are sorted here because a directory has no
    // guaranteed order.
    auto names = Common::listFiles(packaged.path, "png");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"deep.json", "top.png"}));
    EXPECT_TRUE(Common::listFiles(std::nullopt).empty());
}

TEST_F(Files, DeletingOnlyReachesTheWritableDirectory) {
    std::filesystem::create_directories(writable.path + "pkg/sub");
    writable.write("pkg/sub/f", "x");
    packaged.write("keep", "x");
    EXPECT_TRUE(Common::deleteDirectory(writable.path + "pkg"));
    EXPECT_FALSE(writable.exists("pkg"));
    // True does not mean that something was deleted: a folder outside the writable directory is
    // left alone and the call still reports success, as it does for no path at all.
    EXPECT_TRUE(Common::deleteDirectory(packaged.path));
    EXPECT_TRUE(packaged.exists("keep"));
    EXPECT_TRUE(Common::deleteDirectory(std::nullopt));
}

TEST_F(Files, SizesAndExistence) {
    packaged.write("five.bin", "12345");
    EXPECT_EQ(Common::getFileSize("five.bin"), 5u);
    // A missing file gives an empty optional, so it cannot be confused with a file of zero bytes.
    EXPECT_EQ(Common::getFileSize("missing.bin"), std::nullopt);
    EXPECT_TRUE(Common::isFileExists(packaged.path + "five.bin"));
    EXPECT_FALSE(Common::isFileExists(packaged.path + "missing.bin"));
    EXPECT_TRUE(Common::copyFileFromAssets("five.bin", writable.path + "copy.bin"));
    EXPECT_EQ(writable.read("copy.bin"), "12345");
}

TEST_F(Files, ScandirListsMatchingNamesWithTheDotEntries) {
    packaged.write("level1.json", "");
    packaged.write("other", "");
    auto names = Common::scandir(packaged.path, "");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "level1.json", "other"}));
    // With a filter the "." and ".." entries disappear as well, because they do not match it.
    EXPECT_EQ(Common::scandir(packaged.path, "level"), (std::vector<std::string>{"level1.json"}));
}

TEST(SheetFrames, RectangleOfANamedFrame) {
    const auto sheet = nlohmann::json::parse(R"({"frames": {"a.png": {"frame": {"x": 1, "y": 2, "w": 3, "h": 4}}}})");
    const auto rect = Common::getTexture("a.png", sheet);
    ASSERT_TRUE(rect.has_value());
    // Each field gets its own decimal digit, so one comparison covers all four and would notice a
    // swap: 1 + 2 * 10 + 3 * 100 + 4 * 1000 = 4321.
    EXPECT_EQ(rect->x + rect->y * 10 + rect->w * 100 + rect->h * 1000, 4321);
    EXPECT_FALSE(Common::getTexture("b.png", sheet).has_value());
    EXPECT_EQ(Common::getSupportTextureFormat().size(), 10u);
    // The position is checked along with the name, so reordering the list breaks this test even if
    // its size stays at ten.
    EXPECT_EQ(Common::getSupportTextureFormat()[6], "RGBA4444");
}

} // namespace
