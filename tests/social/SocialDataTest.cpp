/*
 * Checks what the social data keeps on disk and which texts it takes in. The tests write through
 * the SocialUserDefault setters, then either look at the raw file or restart and read the values
 * back. The restart resets the static state, so what is read after it has come from the file. A
 * shared helper stores a logged-in player with a profile, two friends and one picture as the
 * starting point.
 */
#include "SocialFixture.h"

#include "engine/CommonCipher.h"
#include "script/shell/Helper.h"
#include "social/Social.h"

#include <iterator>

namespace {

class SocialData : public SocialTest {
protected:
    std::string fileBytes() const {
        std::ifstream in(dir / SocialUserDefault::FILE_NAME, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    void storeLoggedInPlayer() {
        SocialUserDefault::setFacebookLogin(true);
        // A fatal check in a helper leaves only the helper; the calling test goes on and fails at
        // its own checks.
        ASSERT_TRUE(SocialUserDefault::setFacebookInfo(R"({"sid": "p-1", "name": "Ada"})"));
        ASSERT_TRUE(SocialUserDefault::setFacebookFriendsInfo(R"([{"sid": "f-1"}, {"sid": "f-2"}])"));
        ASSERT_TRUE(SocialUserDefault::saveUserIcon("f-1", "aWNvbg=="));
    }
};

TEST_F(SocialData, EveryChangeIsOnDiskEncipheredAtOnce) {
    // The desktop's save file is plain here; the social data is enciphered all the same.
    storeLoggedInPlayer();
    const std::string bytes = fileBytes();
    // The searches below would also succeed on an empty text, so the file must hold something
    // first.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("p-1"), std::string::npos);
    EXPECT_EQ(bytes.find("facebookislogin"), std::string::npos);
    const auto decoded = platform::parseJson(Helper::decryptString(bytes));
    ASSERT_TRUE(decoded);
    EXPECT_EQ((*decoded)["facebookislogin"], true);
    // The two literals join into one key: a picture is stored under a fixed prefix followed by the
    // friend's id.
    EXPECT_EQ((*decoded)["playerfacebookicon" "f-1"], "aWNvbg==");

    restart();
    EXPECT_TRUE(SocialUserDefault::isFacebookLogin());
    EXPECT_EQ(SocialUserDefault::getFacebookId(), "p-1");
    EXPECT_EQ(SocialUserDefault::getFacebookFriendsInfo().size(), 2u);
    EXPECT_EQ(SocialUserDefault::getUserIcon("f-1"), "aWNvbg==");
}

TEST_F(SocialData, LogOutForgetsTheLogInAndTheProfileOnly) {
    storeLoggedInPlayer();
    Social::facebookLogout([] {});
    restart();
    EXPECT_FALSE(SocialUserDefault::isFacebookLogin());
    EXPECT_FALSE(SocialUserDefault::getFacebookInfo());
    EXPECT_FALSE(Social::getPlayerFacebookId());
    // Friends and pictures outlive the log-out; only the flag and the profile go.
    EXPECT_EQ(SocialUserDefault::getFacebookFriendsInfo().size(), 2u);
    EXPECT_EQ(SocialUserDefault::getUserIcon("f-1"), "aWNvbg==");
}

TEST_F(SocialData, ANewProfileGivesItsIdAtTheNextRead) {
    SocialUserDefault::setFacebookLogin(true);
    SocialUserDefault::setFacebookInfo(R"({"sid": "first"})");
    EXPECT_EQ(SocialUserDefault::getFacebookId(), "first");
    // Reading twice makes sure that an id already read once gives the same result again before the
    // profile changes.
    EXPECT_EQ(SocialUserDefault::getFacebookId(), "first");
    SocialUserDefault::setFacebookInfo(R"({"sid": "second"})");
    EXPECT_EQ(SocialUserDefault::getFacebookId(), "second");
    // This goes past setFacebookInfo and writes the stored text directly, and the id must follow
    // that change as well.
    SocialUserDefault::setKeyValue(SocialUserDefault::PROFILE_KEY, R"({"sid": "third"})");
    EXPECT_EQ(SocialUserDefault::getFacebookId(), "third");
}

TEST_F(SocialData, ProfilesGiveAnIdOnlyWhenItIsAUsableText) {
    struct Case {
        const char* profile;
        std::optional<std::string> sid;
    };
    // Each profile is accepted and stored; only the id read from it differs. A number turns into
    // its digits, while an empty text, a list, a null or a missing id gives none.
    const Case cases[] = {
        {R"({"sid": "10203"})", "10203"},
        {R"({"sid": 10203})", "10203"},
        {R"({"name": "no id"})", std::nullopt},
        {R"({"sid": ""})", std::nullopt},
        {R"({"sid": ["list"]})", std::nullopt},
        {R"({"sid": null})", std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SocialUserDefault::setFacebookInfo(c.profile)) << c.profile;
        EXPECT_EQ(SocialUserDefault::getFacebookId(), c.sid) << c.profile;
    }
    // One digit over the limit is the shortest id that is too long.
    const std::string longSid = R"({"sid": ")" + std::string(SocialUserDefault::MAX_SID_BYTES + 1, '7') + R"("})";
    SocialUserDefault::setFacebookInfo(longSid);
    EXPECT_FALSE(SocialUserDefault::getFacebookId());
}

TEST_F(SocialData, HostTextsBeyondTheirBoundsAreNotStored) {
    storeLoggedInPlayer();
    const std::string before = fileBytes();
    EXPECT_FALSE(SocialUserDefault::setFacebookInfo("[1, 2]"));
    EXPECT_FALSE(SocialUserDefault::setFacebookInfo("not json"));
    // This is valid JSON with an id, so only its length can rule it out: the x's alone fill the
    // limit and the text around them exceeds it.
    EXPECT_FALSE(SocialUserDefault::setFacebookInfo(R"({"sid": ")" + std::string(SocialUserDefault::MAX_PROFILE_BYTES, 'x') + R"("})"));
    EXPECT_FALSE(SocialUserDefault::setFacebookFriendsInfo(R"({"sid": "not a list"})"));
    nlohmann::json many = nlohmann::json::array();
    // Counting from 0 up to and including MAX_FRIENDS gives one friend too many.
    for (std::size_t i = 0; i <= SocialUserDefault::MAX_FRIENDS; ++i) many.push_back({{"sid", std::to_string(i)}});
    EXPECT_FALSE(SocialUserDefault::setFacebookFriendsInfo(many.dump()));
    EXPECT_FALSE(SocialUserDefault::saveUserIcon("f-2", std::string(SocialUserDefault::MAX_ICON_BYTES + 1, 'A')));
    // Equal bytes show that none of the refused texts changed the file, not even in part.
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(SocialUserDefault::getFacebookId(), "p-1");
}

TEST_F(SocialData, AFileThatDoesNotDecipherIsKeptAsideAndTheDataStartsEmpty) {
    // The text is valid JSON but not enciphered. The temporary stream closes at the end of the
    // statement, so the file is complete before the next line reads the data for the first time.
    std::ofstream(dir / SocialUserDefault::FILE_NAME, std::ios::binary) << R"({"facebookislogin": true})";
    EXPECT_FALSE(SocialUserDefault::isFacebookLogin());
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string(SocialUserDefault::FILE_NAME) + ".damaged")));
}

}  // namespace
