/*
 * Checks the host switches for network, billing and save encryption, and the Common functions that
 * answer questions about the host. The switches start switched on and can be changed by command
 * line flags or a JSON file; refused input leaves them as they were. Common reads the shared
 * HostSettings instance, so a test that alters it has to put the old values back.
 */
#include "engine/CommonHost.h"
#include "engine/HostSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One command line, the expected result of applying it, and the state of the three switches
// afterwards.
struct FlagCase {
    std::vector<std::string> arguments;
    bool ok;
    bool network, billing, encrypt;
};

TEST(HostSettingsFlags, OverrideEachSetting) {
    // Flags other than the three tested here are passed over without an error. In the last row a
    // valid "--network off" comes before a bad value, yet network stays true: the arguments take
    // effect together or not at all.
    const FlagCase cases[] = {
        {{}, true, true, true, true},
        {{"--network", "off"}, true, false, true, true},
        {{"--billing", "off", "--encrypt-save", "off"}, true, true, false, false},
        {{"--seed", "7", "--network", "off", "--assets", "x"}, true, false, true, true},
        {{"--network"}, false, true, true, true},
        {{"--billing", "no"}, false, true, true, true},
        {{"--network", "off", "--billing", "maybe"}, false, true, true, true},
    };
    for (const auto& c : cases) {
        HostSettings settings;
        std::string error;
        EXPECT_EQ(settings.applyArguments(c.arguments, &error), c.ok);
        EXPECT_EQ(settings.networkConnected, c.network);
        EXPECT_EQ(settings.billingSupported, c.billing);
        EXPECT_EQ(settings.encryptSave, c.encrypt);
        // The error text is filled exactly when the arguments are refused.
        EXPECT_EQ(error.empty(), c.ok);
    }
}

TEST(HostSettingsFile, ReadsKnownKeysAndRefusesBadText) {
    TempDir dir;
    HostSettings settings;
    // A missing file counts as success and leaves the defaults in place.
    EXPECT_TRUE(settings.loadFile(dir.path + "missing.json"));
    EXPECT_TRUE(settings.networkConnected);

    dir.write("host.json", R"({"network": false, "billing": false, "encryptSave": "no"})");
    EXPECT_TRUE(settings.loadFile(dir.path + "host.json"));
    EXPECT_FALSE(settings.networkConnected);
    EXPECT_FALSE(settings.billingSupported);
    EXPECT_TRUE(settings.encryptSave);  // a non-boolean value changes nothing

    dir.write("bad.json", "{network");
    // Broken JSON is reported as a failure but does not bring the defaults back: network keeps the
    // false read from host.json.
    EXPECT_FALSE(settings.loadFile(dir.path + "bad.json"));
    EXPECT_FALSE(settings.networkConnected);
}

TEST(HostSettingsFile, LivesInTheConfigDirectory) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string, because the pointer from getenv may no longer be valid once the
    // variable is changed.
    const std::string restore = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(HostSettings::defaultFilePath(), "/tmp/cfg/vemko/host.json");
    unsetenv("XDG_CONFIG_HOME");
    const auto fallback = HostSettings::defaultFilePath();
    ASSERT_TRUE(fallback.has_value());
    EXPECT_TRUE(fallback->ends_with("/.config/vemko/host.json"));
    // If the variable was not set before, the unsetenv above has already restored the environment.
    if (saved) {
        setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    }
}

TEST(HostBridge, DeviceIdIsTheFixedDigest) {
    const std::string id = Common::getDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The id may not vary between runs or machines, so the exact value is expected and not just
    // its shape.
    EXPECT_EQ(id, "92c92e3af81e3f3113078e6f1cd0179b");
    EXPECT_EQ(Common::getActivityName(), "pc.MainActivity");
}

TEST(HostBridge, FixedDesktopValues) {
    EXPECT_EQ(Common::getADHeight(), 0);
    EXPECT_EQ(Common::getClientMarketType(), "google");
    EXPECT_EQ(Common::getModel(), "PC");
    EXPECT_EQ(Common::getManufacturer(), "PC");
    EXPECT_EQ(Common::getReleaseVersion(), "DesktopOS");
    EXPECT_EQ(Common::getIncreaseVersion(), "Stable");
    EXPECT_EQ(Common::getSDKInt(), 0);
    EXPECT_EQ(Common::getMemoryAvaiable(), -1);
    EXPECT_EQ(Common::getMemoryThreshold(), -1);
    EXPECT_FALSE(Common::isLowMemory());
    EXPECT_TRUE(Common::isSupportETC1());
    EXPECT_EQ(Common::getGcmToken(), "");
    EXPECT_EQ(Common::getThreadId(), -1);
    EXPECT_EQ(Common::getVersionNumber(), 0);
    // nullopt means that the host has no answer, which differs from false; a caller that writes
    // `if (result)` tests for an answer, not for its value.
    EXPECT_EQ(Common::isTextInterstitialADReady(), std::nullopt);
    EXPECT_EQ(Common::isFileExistsInAndroid("a.png"), std::nullopt);
    EXPECT_EQ(Common::callJavaFunction("a/B", "c", {}, "()V"), std::nullopt);
    EXPECT_EQ(Common::getMemoryUsage(), std::nullopt);
    EXPECT_GT(*Common::getTid(), 0);
}

TEST(HostBridge, SettingsAnswerTheHostQuestions) {
    auto& settings = HostSettings::instance();
    // A copy of the whole shared object, written back at the end so that later tests see the
    // settings unchanged.
    const HostSettings saved = settings;
    // The two switches get opposite values, so a mix-up between them would be noticed.
    settings.networkConnected = false;
    settings.billingSupported = true;
    EXPECT_EQ(Common::isNetworkConnect(), false);
    EXPECT_EQ(Common::isBillingSupport(), true);
    settings = saved;
}

TEST(HostBridge, SecureRandomDiffersAtEachCall) {
    const std::string first = Common::secureRandom();
    const std::string second = Common::secureRandom();
    EXPECT_NE(first, second);
    // The function returns text, which has to parse as a number from 0 up to but not including 1.
    const double value = std::stod(first);
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
}

} // namespace
