#include "engine/AES.h"
#include "engine/FileAccesser.h"
#include "engine/HostSettings.h"
#include "engine/ScriptError.h"
#include "engine/UserDefault.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "platform/services/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A save store in a temporary writable directory, with the host's cipher setting chosen per test.
class SaveStore : public ::testing::Test {
protected:
    void SetUp() override {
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
        std::filesystem::remove(dir.path + "GameConfig.json.damaged");
        UserDefault::load(dir.path);

        EXPECT_EQ(UserDefault::getKeyValue("coins", -1), -1);
        EXPECT_EQ(UserDefault::store().damagedFile(), dir.path + "GameConfig.json.damaged");
        EXPECT_EQ(dir.read("GameConfig.json.damaged"), c.bytes);
        EXPECT_TRUE(log.contains("does not decode"));

        UserDefault::setKeyValue("coins", 2);
        UserDefault::flush();
        EXPECT_EQ(dir.read("GameConfig.json.damaged"), c.bytes);
    }
}

TEST_F(SaveStore, FailedWriteKeepsTheOldFile) {
    encrypt(false);
    UserDefault::setKeyValue("coins", 1);
    UserDefault::flush();
    UserDefault::setKeyValue("coins", 2);
    // A folder in the temporary file's place makes its write fail.
    std::filesystem::create_directory(dir.path + "GameConfig.json.tmp");
    EXPECT_THROW(UserDefault::flush(), ScriptError);
    EXPECT_EQ(dir.read("GameConfig.json"), R"({"coins":1})");
}

TEST_F(SaveStore, LeftoverTemporaryFileFromACrashChangesNothing) {
    encrypt(false);
    dir.write("GameConfig.json", R"({"coins": 10})");
    dir.write("GameConfig.json.tmp", R"({"coins": 11)");
    EXPECT_EQ(UserDefault::getKeyValue("coins"), 10);
    UserDefault::flush();
    EXPECT_FALSE(dir.exists("GameConfig.json.tmp"));
    EXPECT_EQ(dir.read("GameConfig.json"), R"({"coins":10})");
}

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

TEST_F(SaveStore, AccesserAlwaysEnciphers) {
    encrypt(false);
    auto store = FileAccesser::create(dir.path + "SocialData.json");
    store->setKeyValue("isLogin", true);
    store->flush();
    EXPECT_EQ(AES::decrypt(dir.read("SocialData.json")), R"({"isLogin":true})");
}

TEST(DataKey, JoinsSixNumbersOfDigits) {
    const std::string& key = AES::dataKey();
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key.find_first_not_of("0123456789-"), std::string::npos);
    EXPECT_EQ(AES::decrypt(AES::encrypt("round trip")), "round trip");
    EXPECT_NE(AES::encrypt("round trip"), "round trip");
}

} // namespace
