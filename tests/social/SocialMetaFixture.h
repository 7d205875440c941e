/*
 * Sets up the meta game for a test with the social layer installed, and clears the shared social
 * state again at the end. The host lookup sends server addresses to the local test server, while
 * the desktop's log in answers come from a JSON file that the test writes. Replies need the HTTP
 * client pumped and frames run, so a test sends something, waits in pumpUntil or settle, and then
 * checks what the server recorded or the screens show.
 */
#pragma once

#include "tests/script/meta/MetaFixture.h"

#include "engine/HostSettings.h"
#include "platform/render/Renderer.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Json.h"
#include "script/features/LevelServices.h"
#include "script/features/RankStripHost.h"
#include "script/meta/ConnectFailedDialog.h"
#include "script/meta/ConnectingNode.h"
#include "script/meta/LogoutDialog.h"
#include "script/online/ServerUrl.h"
#include "social/RankDialog.h"
#include "social/SocialAndroid.h"
#include "social/SocialCallback.h"
#include "social/SocialHelper.h"
#include "social/SocialSeams.h"
#include "social/SocialTestConfig.h"
#include "social/SocialUserDefault.h"
#include "tests/social/PackagedRoot.h"
#include "tools/testserver/TestServer.h"

#include <chrono>
#include <filesystem>
#include <thread>

// The meta game's real screens with the social layer installed as the game installs it, the
// desktop's test answers written by the test, and a local server for the app server. The network
// is on.
class SocialMetaTest : public MetaTest {
protected:
    void SetUp() override
    {
        MetaTest::SetUp();
        HostSettings::instance().networkConnected = true;
        // Comes before the answers are written: they go to packaged/hd under this path, and an
        // ofstream makes no folders.
        usePackagedRootIn(std::filesystem::path(context->writablePath()));
        writeTestAnswers("{}");
        // The lookup captures this fixture, so TearDown replaces it before the server member is
        // destroyed.
        ServerUrl::setHostLookup([this](const std::string&) { return std::optional<std::string>(server.host()); });
        forgetSocial();
        SocialSeams::install();
    }

    void TearDown() override
    {
        // Requests still in flight finish first, while the server and the handlers they may call
        // are in place.
        settle();
        forgetSocial();
        LevelServices::installSocial({});
        RankStripHost::install(nullptr);
        RankDialog::setLoginSuccessHandler({});
        ServerUrl::setHostLookup({});
        MetaTest::TearDown();
    }

    // This state is static and outlives a test, so it is cleared at both ends.
    static void forgetSocial()
    {
        SocialUserDefault::reset();
        SocialAndroid::reset();
        SocialCallback::reset();
        SocialHelper::reset();
        SocialTestConfig::reset();
        RankDialog::reset();
    }

    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the config is reset.
    void writeTestAnswers(const std::string& text)
    {
        std::ofstream(std::filesystem::path(context->writablePath()) / "packaged" / "hd" / "socialtest.json") << text;
        SocialTestConfig::reset();
    }

    // The limit is ten seconds of real time, whatever game time the frames add. A condition that
    // already holds returns true without running a frame.
    bool pumpUntil(const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            platform::HttpClient::instance().pump();
            run(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool settle()
    {
        const bool done = pumpUntil([] { return !platform::HttpClient::instance().hasPending(); });
        // The extra frames let what the last replies started play out.
        run(0.1);
        return done;
    }

    static nlohmann::json formRequest(const testserver::Request& request)
    {
        return platform::parseJson(request.formValue("request").value_or("")).value_or(nlohmann::json());
    }

    // Saves the frame into the test's folder and, when VEMKO_SHOTS names a folder, there too.
    void saveFrame(const std::string& name)
    {
        auto renderer = platform::Renderer::createHeadless(static_cast<int>(window().width), static_cast<int>(window().height));
        ASSERT_TRUE(renderer);
        renderer->attachToDirector();
        run(0.02);
        EXPECT_TRUE(renderer->saveFrame(context->writablePath() + name));
        if (const char* shots = std::getenv("VEMKO_SHOTS"))
            renderer->saveFrame(std::string(shots) + "/" + name);
        renderer->detachFromDirector();
    }

    testserver::TestServer server;
};
