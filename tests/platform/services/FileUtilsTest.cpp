/*
 * Checks file lookup, bounded reading, atomic writing, listing and folder removal against real
 * temporary directories. A lookup walks the search paths in order and ends at the resource root,
 * while names that lead outside the known roots give nothing. The write tests look at both the
 * target's content and the folder's entries, because a failed write must keep the old file and
 * leave no temporary behind. Most failures show up as an empty optional or false.
 */
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

using platform::FileUtils;

namespace {

struct NameCase {
    std::string name;
    bool safe;
};

class SafeNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SafeNameTest, OnlyRelativeNamesWithoutParentStepsAreSafe)
{
    EXPECT_EQ(FileUtils::isSafeRelativeName(GetParam().name), GetParam().safe) << GetParam().name;
}

// Two dots count only as a whole path step: "a..b.json" and "..hidden" pass, while "hd/.." is
// refused although it stays inside the root. The last name has an embedded NUL, where a C file
// call would stop reading and open "a" instead.
INSTANTIATE_TEST_SUITE_P(Names, SafeNameTest,
                         testing::Values(NameCase{"gameconfig.json", true}, NameCase{"scene/Start.json", true},
                                         NameCase{"./a.json", true}, NameCase{"a..b.json", true},
                                         NameCase{"..hidden", true}, NameCase{"", false},
                                         NameCase{"/etc/passwd", false}, NameCase{"..", false},
                                         NameCase{"../a.json", false}, NameCase{"hd/../../a.json", false},
                                         NameCase{"hd/..", false}, NameCase{std::string("a\0b", 3), false}));

// Two packaged folders and a content folder, each with its own copy of some names.
class SearchPathTest : public testing::Test {
protected:
    // The relative paths "hd" and "scene" lie under the resource root, and "hd" is added first, so
    // it wins for pic.txt. The content folder is filled but not registered; tests that need it add
    // it themselves.
    void SetUp() override
    {
        assets.write("root.json", "root");
        assets.write("hd/pic.txt", "packaged hd");
        assets.write("scene/pic.txt", "packaged scene");
        assets.write("scene/only-scene.txt", "scene");
        content.write("hd/pic.txt", "downloaded");
        files.setResourceRoot(assets.path());
        files.setWritablePath(writable.path());
        files.addSearchPath("hd");
        files.addSearchPath("scene");
    }

    TempDir assets;
    TempDir content;
    TempDir writable;
    FileUtils files;
};

TEST_F(SearchPathTest, FirstListedPathWins)
{
    EXPECT_EQ(files.getDataFromFile("pic.txt"), "packaged hd");
    EXPECT_EQ(files.getDataFromFile("only-scene.txt"), "scene");
    files.removeSearchPath("hd");
    EXPECT_EQ(files.getDataFromFile("pic.txt"), "packaged scene");
}

TEST_F(SearchPathTest, PathAddedAtFrontTakesPrecedenceAndRemovingItRestores)
{
    // The true flag puts the path ahead of those already listed. Names the new folder lacks still
    // fall through to the later ones.
    files.addSearchPath(content / "hd", true);
    EXPECT_EQ(files.getDataFromFile("pic.txt"), "downloaded");
    EXPECT_EQ(files.getDataFromFile("only-scene.txt"), "scene");
    // The path was added without a trailing slash and is removed with one. Both spellings must
    // mean the same entry, or the downloaded copy would keep winning.
    files.removeSearchPath(content / "hd/");
    EXPECT_EQ(files.getDataFromFile("pic.txt"), "packaged hd");
}

TEST_F(SearchPathTest, PathAddedAtBackComesLastAndReAddingMovesIt)
{
    files.addSearchPath(content / "hd", false);
    EXPECT_EQ(files.getDataFromFile("pic.txt"), "packaged hd");
    // Adding a listed path again moves it and makes no duplicate: hd, scene, content/hd becomes
    // scene, content/hd, hd. With scene now ahead of hd, pic.txt resolves to the other packaged
    // copy.
    files.addSearchPath("hd", false);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"scene/", content / "hd/", "hd/"}));
    EXPECT_EQ(files.getDataFromFile("pic.txt"), "packaged scene");
}

TEST_F(SearchPathTest, ResourceRootIsSearchedLast)
{
    // Neither hd nor scene holds root.json, so only the resource root itself can supply it.
    EXPECT_EQ(files.getDataFromFile("root.json"), "root");
    EXPECT_EQ(files.fullPathForFilename("root.json"), assets / "root.json");
}

TEST_F(SearchPathTest, MissingNamesAndFoldersGiveNothing)
{
    EXPECT_EQ(files.getDataFromFile("absent.json"), std::nullopt);
    EXPECT_EQ(files.getFileSize("absent.json"), std::nullopt);
    EXPECT_FALSE(files.isFileExist("absent.json"));
    EXPECT_EQ(files.getDataFromFile("hd"), std::nullopt); // a folder is not a file
}

TEST_F(SearchPathTest, NamesEscapingTheRootsAreNotResolved)
{
    const TempDir outside;
    const std::string secret = outside.write("secret.txt", "secret");
    const std::string outsideName = std::filesystem::path(outside.path()).filename().string();
    // The names climb out directly, climb out through hd, give the full path, and begin with the
    // asset root before climbing out. The last would pass a check that only compares the start of
    // the string.
    for (const std::string& name : {"../" + outsideName + "/secret.txt", "hd/../../" + outsideName + "/secret.txt",
                                    secret, assets / ("../" + outsideName + "/secret.txt")}) {
        EXPECT_EQ(files.getDataFromFile(name), std::nullopt) << name;
        EXPECT_FALSE(files.isFileExist(name)) << name;
    }
}

TEST_F(SearchPathTest, FullPathsInsideTheRootsAreUsedAsGiven)
{
    // The writable folder is not a search path, yet a full path below it is accepted.
    const std::string save = writable.write("GameConfig.json", "{}");
    EXPECT_EQ(files.getDataFromFile(save), "{}");
    EXPECT_EQ(files.getDataFromFile(assets / "scene/pic.txt"), "packaged scene");
    // The content folder is neither the resource root nor the writable folder, so it is registered
    // before its full path is used.
    files.addSearchPath(content / "hd", true);
    EXPECT_EQ(files.getDataFromFile(content / "hd/pic.txt"), "downloaded");
}

TEST_F(SearchPathTest, DamagedDocumentIsReadButDoesNotDecode)
{
    // Reading does not look at the content, so the cut-off text comes back whole and only the
    // parser refuses it, with a message.
    assets.write("scene/broken.json", R"({"children": [1, 2)");
    const auto text = files.getDataFromFile("broken.json");
    ASSERT_TRUE(text);
    std::string error;
    EXPECT_EQ(platform::parseJson(*text, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

// Remembered lookups answer as fresh ones do after every change of the search paths or the root.
TEST_F(SearchPathTest, RememberedLookupsFollowEveryChangeOfTheSearchPaths)
{
    TempDir otherAssets;
    otherAssets.write("hd/pic.txt", "other root");
    // The steps run in order on the same object and build on each other: "content removed" undoes
    // the step before it, and "another root" changes the paths and the root together.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"as set up", [] {}},
        {"content added in front", [&] { files.addSearchPath(content / "hd", true); }},
        {"content removed", [&] { files.removeSearchPath(content / "hd/"); }},
        {"paths replaced", [&] { files.setSearchPaths({"scene"}); }},
        {"paths emptied", [&] { files.setSearchPaths({}); }},
        {"only the content", [&] { files.setSearchPaths({content / "hd"}); }},
        {"another root", [&] { files.setSearchPaths({"hd"}), files.setResourceRoot(otherAssets.path()); }},
        {"another writable folder", [&] { files.setWritablePath(content.path()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        for (const std::string name : {"pic.txt", "only-scene.txt", "root.json", "absent.json"}) {
            // The first call after a change may have to search and the second may answer from
            // memory, so the same comparison is made twice. An answer kept from before the change
            // would differ from the plain lookup. The absent name covers remembered misses too.
            EXPECT_EQ(files.fullPathForPackagedFile(name), files.fullPathForFilename(name)) << name;
            EXPECT_EQ(files.fullPathForPackagedFile(name), files.fullPathForFilename(name)) << name << ", again";
        }
        // This full path is inside the known roots only while the content folder is a search path
        // or, in the last step, the writable folder. A remembered answer must therefore appear and
        // disappear with it.
        const std::string inContent = content / "hd/pic.txt";
        EXPECT_EQ(files.fullPathForPackagedFile(inContent), files.fullPathForFilename(inContent));
    }
}

TEST_F(SearchPathTest, AFloodOfNamesStillResolves)
{
    // Thousands of different misses must not disturb later answers, neither for a file that exists
    // nor for a name asked near the start.
    for (int i = 0; i < 10000; ++i) {
        files.fullPathForPackagedFile("absent" + std::to_string(i) + ".txt");
    }
    EXPECT_EQ(files.fullPathForPackagedFile("pic.txt"), assets / "hd/pic.txt");
    EXPECT_EQ(files.fullPathForPackagedFile("absent1.txt"), std::nullopt);
}

TEST_F(SearchPathTest, BytesAndSizesComeBackExactly)
{
    // The explicit length keeps the bytes after the NUL. The line ending, the NUL and 0xff would
    // each expose text-mode or C-string handling.
    const std::string bytes("a\r\nb\0c\xff", 7);
    assets.write("hd/bytes.bin", bytes);
    EXPECT_EQ(files.getDataFromFile("bytes.bin"), bytes);
    EXPECT_EQ(files.getFileSize("bytes.bin"), 7u);
    assets.write("hd/empty.txt", "");
    // An empty file gives an empty string, while a missing one gives no value at all.
    EXPECT_EQ(files.getDataFromFile("empty.txt"), "");
}

// Levels, scripts and settings may be named on the command line: only a regular file of bounded
// size is read, and a pipe or a device neither blocks nor grows memory without end.
TEST(BoundedReadTest, OnlyRegularFilesWithinTheCapAreRead)
{
    TempDir dir;
    const std::string small = dir.write("small.json", "{}");
    // One byte above the 1024-byte cap used below.
    const std::string big = dir.write("big.json", std::string(1025, 'x'));
    const std::string pipe = dir / "pipe";
    // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
    // test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool read;
        const char* reason;
    };
    const Case cases[] = {
        {small, true, ""},
        {big, false, "larger than 1024 bytes"},
        {pipe, false, "not a regular file"},
        {"/dev/zero", false, "not a regular file"},
        {dir.path(), false, "not a regular file"},
        {dir / "absent", false, "cannot open"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto bytes = FileUtils::readRegularFile(c.path, 1024, &error);
        EXPECT_EQ(bytes.has_value(), c.read) << c.path;
        // The reason need only occur somewhere in the message. The empty reason of the successful
        // case is found in any text, so that row checks nothing about the message.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
    // The cap is inclusive: 1025 bytes fit a cap of 1025.
    EXPECT_EQ(FileUtils::readRegularFile(big, 1025), std::string(1025, 'x'));
}

TEST_F(SearchPathTest, DataFilesLargerThanTheCapAreNotRead)
{
    // 100 spaces and two braces make 102 bytes, so a cap of 50 refuses the file and a cap of 102
    // just admits it.
    assets.write("hd/level.json", std::string(100, ' ') + "{}");
    EXPECT_EQ(files.getDataFromFile("level.json", 50), std::nullopt);
    EXPECT_TRUE(files.getDataFromFile("level.json", 102));
}

class AtomicWriteTest : public testing::Test {
protected:
    TempDir dir;
    // Declared after dir because its initializer writes into that folder, and members are built in
    // order of declaration.
    std::string target = dir.write("save.json", "old contents");
};

TEST_F(AtomicWriteTest, ReplacesTheFileAndLeavesNoTemporary)
{
    EXPECT_TRUE(FileUtils::writeFileAtomically(target, "new contents"));
    EXPECT_EQ(TempDir::read(target), "new contents");
    EXPECT_EQ(TempDir::entries(dir.path()), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicWriteTest, FailedWriteKeepsTheOldFile)
{
    // A file-size limit makes the write fail part-way, as a full disk would.
    struct sigaction ignore {};
    struct sigaction previous {};
    // By default SIGXFSZ ends the process. When it is ignored, the oversized write returns an
    // error that the code under test can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, since a process may raise that again up to its hard limit
    // without privileges.
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = FileUtils::writeFileAtomically(target, std::string(4096, 'x'));
    // The limit and the signal handler are restored before the checks, so that later output and
    // other tests do not run under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(written);
    EXPECT_EQ(TempDir::read(target), "old contents");
    EXPECT_EQ(TempDir::entries(dir.path()), std::vector<std::string>{"save.json"});
}

TEST_F(AtomicWriteTest, FailedRenameLeavesNoTemporary)
{
    dir.write("busy/inside.txt", "x"); // a non-empty folder cannot be replaced by a file
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir / "busy", "data"));
    EXPECT_EQ(TempDir::entries(dir.path()), (std::vector<std::string>{"busy", "save.json"}));
    // The parent folder does not exist and is not created for the caller, so the write fails.
    EXPECT_FALSE(FileUtils::writeFileAtomically(dir / "missing/save.json", "data"));
}

TEST_F(AtomicWriteTest, RenameReplacesAnExistingTarget)
{
    const std::string temp = dir.write("save.json.tmp", "fresh");
    EXPECT_TRUE(FileUtils::renameFile(temp, target));
    EXPECT_EQ(TempDir::read(target), "fresh");
    // A rename whose source is missing must leave the target as it was.
    EXPECT_FALSE(FileUtils::renameFile(dir / "absent", target));
    EXPECT_EQ(TempDir::read(target), "fresh");
}

TEST_F(AtomicWriteTest, PlainWriteTruncatesAndReportsFailure)
{
    // The new text is shorter than "old contents", so any missing truncation would leave old bytes
    // after "ab".
    EXPECT_TRUE(FileUtils::writeFile(target, "ab"));
    EXPECT_EQ(TempDir::read(target), "ab");
    EXPECT_FALSE(FileUtils::writeFile(dir / "missing/x.txt", "ab"));
}

TEST(FileListTest, ListsFileNamesOfTheWholeTree)
{
    TempDir dir;
    dir.write("b.json", "");
    dir.write("a/c.png", "");
    dir.write("a/deep/d.txt", "");
    std::filesystem::create_directories(dir / "empty");
    // Only bare file names are returned, in the order of their paths: a/c.png, a/deep/d.txt,
    // b.json. The empty folder adds nothing.
    EXPECT_EQ(FileUtils::listFiles(dir.path()), (std::vector<std::string>{"c.png", "d.txt", "b.json"}));
    EXPECT_TRUE(FileUtils::listFiles(dir / "absent").empty());
}

class RemoveDirectoryTest : public testing::Test {
protected:
    void SetUp() override { files.setWritablePath(writable.path()); }
    TempDir writable;
    TempDir outside;
    FileUtils files;
};

TEST_F(RemoveDirectoryTest, DeletesAFolderInsideTheWritableDirectory)
{
    writable.write("package/hd/a.png", "x");
    EXPECT_TRUE(files.removeDirectory(writable / "package"));
    EXPECT_FALSE(std::filesystem::exists(writable / "package"));
}

TEST_F(RemoveDirectoryTest, RefusesEverythingElse)
{
    const std::string kept = outside.write("keep/a.txt", "x");
    // The link lies inside the writable folder but leads out of it. The spelling "link/." below
    // resolves to the outside folder, so comparing path text alone would let it through.
    std::filesystem::create_directory_symlink(outside / "keep", writable / "link");
    const std::string outsideName = std::filesystem::path(outside.path()).filename().string();
    // The refused paths are a folder elsewhere, the writable folder itself with and without a
    // further slash, a climb out of it, and the link.
    for (const std::string& path : {outside / "keep", writable.path(), writable.path() + "/",
                                    writable / ("../" + outsideName + "/keep"), writable / "link/."}) {
        EXPECT_FALSE(files.removeDirectory(path)) << path;
    }
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(writable.path()));
}

TEST(WritablePathTest, AlwaysEndsWithASeparatorAndExists)
{
    TempDir dir;
    FileUtils files;
    // The folder does not exist yet and is given without a slash; setting it must create it and
    // add the separator, so that callers can append a file name directly.
    files.setWritablePath(dir / "data");
    EXPECT_EQ(files.getWritablePath(), dir / "data/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
}

} // namespace
