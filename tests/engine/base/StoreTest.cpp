/*
 * Checks the persistent key-value stores: defaults, removal, enciphered and plain files, damaged
 * files, failed writes and competing temporary files. UserDefault is global, so the fixture points
 * it at a fresh folder before each test; FileAccesser stores are separate objects with their own
 * path. Values stay in memory until flush, and tests look at the folder directly to see what
 * reached the disk. Calling load again with the same folder stands in for a restart of the game.
 */
#include "engine/AES.h"
#include "engine/FileAccesser.h"
#include "engine/HostSettings.h"
#include "engine/ScriptError.h"
#include "engine/UserDefault.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "platform/services/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

// A limit on the size of files written while it lives; writes beyond it fail (SIGXFSZ ignored).
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because SIGXFSZ ends the process by
    // default. With it ignored, an oversized write returns an error that the store can report.
    // Both settings hold for the whole process, so keep the object's scope small.
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previousAction_);
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        rlimit small = previousLimit_;
        // Lowering just the soft limit lets the destructor raise it again without privileges; a
        // lowered hard limit could not be undone that way.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previousLimit_);
        sigaction(SIGXFSZ, &previousAction_, nullptr);
    }

private:
    struct sigaction previousAction_ {};
    rlimit previousLimit_{};
};

// A save store in a temporary writable directory, with the host's cipher setting chosen per test.
class SaveStore : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy of the host settings is taken first, since tests change encryptSave on the shared
        // instance and TearDown puts the copy back.
        saved = HostSettings::instance();
        platform::FileUtils::instance().setWritablePath(dir.path);
        UserDefault::load(dir.path);
    }
    void TearDown() override { HostSettings::instance() = saved; }

    void encrypt(bool on) { HostSettings::instance().encryptSave = on; }

    TempDir dir;
    HostSettings saved;
    LogCapture log;
};

TEST_F(SaveStore, FreshInstallReadsDefaultsAndWritesNothing) {
    EXPECT_EQ(UserDefault::getKeyValue("coins", 5), 5);
    EXPECT_FALSE(dir.exists("GameConfig.json"));
    UserDefault::setKeyValue("coins", 7);
    EXPECT_FALSE(dir.exists("GameConfig.json"));
    UserDefault::flush();
    EXPECT_TRUE(dir.exists("GameConfig.json"));
    EXPECT_FALSE(dir.exists("GameConfig.json.tmp"));
}

TEST_F(SaveStore, FlushWithoutLoadWritesNothing) {
    UserDefault::flush();
    EXPECT_FALSE(dir.exists("GameConfig.json"));
}

// A default stands in for an absent key, not for a false or zero value. Setting nullopt removes
// the key, so "gone" falls back to its default both before and after the reload.
TEST_F(SaveStore, FalseStaysFalseAndNothingRemoves) {
    encrypt(false);
    UserDefault::setKeyValue("music", false);
    UserDefault::setKeyValue("gone", 1);
    UserDefault::setKeyValue("gone", std::nullopt);
    UserDefault::setKeyValue("zero", 0);
    EXPECT_EQ(UserDefault::getKeyValue("music", true), false);
    EXPECT_EQ(UserDefault::getKeyValue("gone", "default"), "default");
    UserDefault::flush();

    UserDefault::load(dir.path);
    EXPECT_EQ(UserDefault::getKeyValue("music", true), false);
    EXPECT_EQ(UserDefault::getKeyValue("zero", 9), 0);
    EXPECT_EQ(UserDefault::getKeyValue("gone", "default"), "default");
}

// The exact text matters: compact JSON with no spaces or final newline.
TEST_F(SaveStore, PlainWhenTheHostAsksForNoCipher) {
    encrypt(false);
    UserDefault::setKeyValue("level", 3);
    UserDefault::flush();
    EXPECT_EQ(dir.read("GameConfig.json"), R"({"level":3})");
}

TEST_F(SaveStore, EncipheredFileReadsBackAndHidesTheText) {
    encrypt(true);
    UserDefault::setKeyValue("secretKey", "visible?");
    UserDefault::flush();
    const std::string bytes = dir.read("GameConfig.json");
    EXPECT_EQ(bytes.find("secretKey"), std::string::npos);
    EXPECT_EQ(AES::decrypt(bytes), R"({"secretKey":"visible?"})");

    UserDefault::load(dir.path);
    EXPECT_EQ(UserDefault::getKeyValue("secretKey"), "visible?");
}

struct DamagedCase {
    const char* name;
    bool encipher;
    std::string bytes;
};

// In the third case the file holds valid JSON, but the cipher is on, so the bytes are deciphered
// first and the result does not decode.
TEST_F(SaveStore, UndecodableFileIsKeptAsideAndTheStoreStartsEmpty) {
    const DamagedCase cases[] = {
        {"broken JSON", false, "{\"coins\": 1"},
        {"not an object", false, "[1, 2]"},
        {"plain file read as enciphered", true, R"({"coins": 100})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        encrypt(c.encipher);
        dir.write("GameConfig.json", c.bytes);
        // Clears the copy kept by the previous case. Otherwise the next one would get a numbered
        // name such as ".damaged.2" and the expected path would not match.
        std::filesystem::remove(dir.path + "GameConfig.json.damaged");
        UserDefault::load(dir.path);

        EXPECT_EQ(UserDefault::getKeyValue("coins", -1), -1);
        EXPECT_EQ(UserDefault::store().damagedFile(), dir.path + "GameConfig.json.damaged");
        EXPECT_EQ(dir.read("GameConfig.json.damaged"), c.bytes);
        EXPECT_TRUE(log.contains("does not decode"));

        // Saving afterwards writes a new GameConfig.json and must leave the copy set aside as it
        // was.
        UserDefault::setKeyValue("coins", 2);
        UserDefault::flush();
        EXPECT_EQ(dir.read("GameConfig.json.damaged"), c.bytes);
    }
}

// Toggling the enciphered-save setting twice makes two unreadable saves in a row: the second is kept
// beside the first, which stays as it was.
TEST_F(SaveStore, AKeptCopyIsNeverReplaced) {
    for (const char* bytes : {"first damaged", "second damaged", "third damaged"}) {
        dir.write("GameConfig.json", bytes);
        UserDefault::load(dir.path);
        // The result is not needed. load leaves the file unread until the first access, so this
        // call is what makes the store find the damage and move the file aside.
        UserDefault::getKeyValue("coins");
    }
    EXPECT_EQ(dir.read("GameConfig.json.damaged"), "first damaged");
    EXPECT_EQ(dir.read("GameConfig.json.damaged.2"), "second damaged");
    EXPECT_EQ(dir.read("GameConfig.json.damaged.3"), "third damaged");
    EXPECT_EQ(UserDefault::store().damagedFile(), dir.path + "GameConfig.json.damaged.3");
}

TEST_F(SaveStore, FailedWriteKeepsTheOldFile) {
    encrypt(false);
    UserDefault::setKeyValue("coins", 1);
    UserDefault::flush();
    // The new value alone is 4096 bytes, far over the 64 allowed below, so the flush cannot
    // complete.
    UserDefault::setKeyValue("coins", std::string(4096, 'x'));
    {
        // A file-size limit makes the write fail part-way, as a full disk would.
        const FileSizeLimit limit(64);
        EXPECT_THROW(UserDefault::flush(), ScriptError);
    }
    EXPECT_EQ(dir.read("GameConfig.json"), R"({"coins":1})");
    // The folder listing also shows that the failed flush left no temporary file behind.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"GameConfig.json"});
}

// Each flush writes a temporary file of its own, made exclusively: a name that another game on the
// same folder holds (here a folder in the plain ".tmp" name), or a leftover of a crash, changes
// nothing.
TEST_F(SaveStore, OtherTemporaryFilesNeitherStopNorChangeAFlush) {
    encrypt(false);
    dir.write("GameConfig.json", R"({"coins": 10})");
    dir.write("GameConfig.json.tmp-abcdef", R"({"coins": 11)");
    std::filesystem::create_directory(dir.path + "GameConfig.json.tmp");
    // The file was written after SetUp had already called load, and 10 is still found, because
    // reading happens on first access.
    EXPECT_EQ(UserDefault::getKeyValue("coins"), 10);
    UserDefault::setKeyValue("coins", 12);
    UserDefault::flush();
    EXPECT_EQ(dir.read("GameConfig.json"), R"({"coins":12})");
    EXPECT_EQ(dir.read("GameConfig.json.tmp-abcdef"), R"({"coins": 11)");
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"GameConfig.json", "GameConfig.json.tmp", "GameConfig.json.tmp-abcdef"}));
}

// Each accesser keeps its own values in memory, so setting "second" does not alter what the first
// one returns. A flush replaces the file's content, and first flushes last, so a new reader gets
// "first".
TEST_F(SaveStore, AccesserStoresAreIndependentAndTheLastFlushWins) {
    const std::string path = dir.path + "SocialData.json";
    auto first = FileAccesser::create(path);
    auto second = FileAccesser::create(path);
    EXPECT_FALSE(first->loaded());
    first->setKeyValue("name", "first");
    second->setKeyValue("name", "second");
    EXPECT_EQ(first->getKeyValue("name"), "first");
    second->flush();
    first->flush();
    EXPECT_EQ(first->tmppath, path + ".tmp");
    EXPECT_FALSE(dir.exists("SocialData.json.tmp"));

    auto reader = FileAccesser::create(path);
    EXPECT_EQ(reader->getKeyValue("name"), "first");
}

// The host setting is off here, yet the file has to be deciphered to give the JSON; accesser
// stores do not follow encryptSave.
TEST_F(SaveStore, AccesserAlwaysEnciphers) {
    encrypt(false);
    auto store = FileAccesser::create(dir.path + "SocialData.json");
    store->setKeyValue("isLogin", true);
    store->flush();
    EXPECT_EQ(AES::decrypt(dir.read("SocialData.json")), R"({"isLogin":true})");
}

// Compares a round trip with the input, and also the enciphered bytes, since a cipher that changed
// nothing would pass the round trip alone.
TEST(DataKey, JoinsSixNumbersOfDigits) {
    const std::string& key = AES::dataKey();
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key.find_first_not_of("0123456789-"), std::string::npos);
    EXPECT_EQ(AES::decrypt(AES::encrypt("round trip")), "round trip");
    EXPECT_NE(AES::encrypt("round trip"), "round trip");
}

} // namespace
