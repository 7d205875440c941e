#pragma once

#include "engine/CommonHttp.h"
#include "engine/HostSettings.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Json.h"
#include "script/online/AdUtil.h"
#include "script/online/AssetManager.h"
#include "script/online/OnlineClock.h"
#include "script/online/ServerUrl.h"
#include "script/online/UserReport.h"
#include "script/shell/Helper.h"
#include "tests/support/GameTestContext.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The online services against a real local server, in the services' test context: all three
// servers' hosts name the server, the network is on, and the online clock stands still unless the
// test moves it. Log lines are kept.
class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedHost = HostSettings::instance();
        HostSettings::instance().networkConnected = true;
        dir = context.writablePath();
        ServerUrl::setHostLookup([this](const std::string&) { return std::optional<std::string>(server.host()); });
        OnlineClock::set([this] { return now; });
        UserReport::reset();
        AdUtil::reset();
        AssetManager::reset();
        XLog::setSink([this](const std::string& line) { logLines.push_back(line); });
    }

    void TearDown() override {
        settle();
        XLog::setSink({});
        ServerUrl::setHostLookup({});
        OnlineClock::set({});
        Common::setNetworkTimeout(5, 10);
        UserReport::reset();
        HostSettings::instance() = savedHost;
    }

    // Runs the HTTP completions until done() holds; false when it never does.
    bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            platform::HttpClient::instance().pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Until every request made so far has completed.
    bool settle() { return pumpUntil([] { return !platform::HttpClient::instance().hasPending(); }); }

    // A new store over the same folder: what the next start of the game reads.
    void restart() {
        settle();
        context.restartStore();
        UserReport::reset();
        AdUtil::reset();
        AssetManager::reset();
    }

    // The report JSON that a raw report post carried after "info=".
    static nlohmann::json reportBody(const testserver::Request& request) {
        EXPECT_TRUE(request.body.starts_with("info=")) << request.body;
        return platform::parseJson(request.body.substr(5)).value_or(nlohmann::json());
    }

    // The JSON text of a form post's value "request".
    static nlohmann::json formRequest(const testserver::Request& request) {
        return platform::parseJson(request.formValue("request").value_or("")).value_or(nlohmann::json());
    }

    bool logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    GameTestContext context;
    testserver::TestServer server;
    std::filesystem::path dir;
    double now = 1'000'000;
    std::vector<std::string> logLines;
    HostSettings savedHost;
};
