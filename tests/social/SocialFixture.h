#pragma once

#include "engine/HostSettings.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Json.h"
#include "script/meta/ConnectFailedDialog.h"
#include "script/meta/ConnectingNode.h"
#include "script/meta/LogoutDialog.h"
#include "script/online/ServerUrl.h"
#include "script/shell/DataHelper.h"
#include "social/RankDialog.h"
#include "social/SocialAndroid.h"
#include "social/SocialCallback.h"
#include "social/SocialHelper.h"
#include "social/SocialTestConfig.h"
#include "social/SocialUserDefault.h"
#include "tests/social/PackagedRoot.h"
#include "tests/social/TestPictures.h"
#include "tests/support/GameTestContext.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// A shipped level's score for one, two or three stars (star 0, 1, 2): the virtual players follow the level files.
inline long long shippedStarScore(int level, int star)
{
    return DataHelper::getLevelTarget(level).at("starscore").at(star).get<long long>();
}

// The social layer in the services' test context, over the built game data, with a local server
// for the app server and the desktop's test answers written by the test. The network is on.
class SocialTest : public ::testing::Test {
protected:
    SocialTest() : context(GameTestContext::Setup::packagedGame()) {}

    void SetUp() override {
        savedHost = HostSettings::instance();
        HostSettings::instance().networkConnected = true;
        dir = context.writablePath();
        usePackagedRootIn(dir);
        writeTestAnswers("{}");
        ServerUrl::setHostLookup([this](const std::string&) { return std::optional<std::string>(server.host()); });
        XLog::setSink([this](const std::string& line) { logLines.push_back(line); });
        resetSocial();
    }

    void TearDown() override {
        settle();
        resetSocial();
        XLog::setSink({});
        ServerUrl::setHostLookup({});
        HostSettings::instance() = savedHost;
    }

    static void resetSocial() {
        SocialUserDefault::reset();
        SocialAndroid::reset();
        SocialCallback::reset();
        SocialHelper::reset();
        SocialTestConfig::reset();
        RankDialog::reset();
        RankDialog::setLoginSuccessHandler({});
        ConnectFailedDialog::resetInstance();
        ConnectingNode::resetInstance();
        LogoutDialog::resetInstance();
    }

    void writeTestAnswers(const std::string& text) {
        std::ofstream(dir / "packaged" / "hd" / "socialtest.json") << text;
        SocialTestConfig::reset();
    }

    // Runs frames (HTTP completions and timers) until done() holds; false when it never does.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            platform::HttpClient::instance().pump();
            context.run(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Until every request made so far has completed and its answer was handled.
    bool settle() {
        const bool done = pumpUntil([] { return !platform::HttpClient::instance().hasPending(); });
        context.run(0.1);
        return done;
    }

    // The JSON text of a form post's value "request".
    static nlohmann::json formRequest(const testserver::Request& request) {
        return platform::parseJson(request.formValue("request").value_or("")).value_or(nlohmann::json());
    }

    // A new store over the same folder: what the next start of the game reads.
    void restart() {
        settle();
        context.restartStore();
        resetSocial();
    }

    bool logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    GameTestContext context;
    testserver::TestServer server;
    std::filesystem::path dir;
    std::vector<std::string> logLines;
    HostSettings savedHost;
};
