// The host's social answers (profile, friends, a picture) as they reach the stored social data.
#include "FuzzSupport.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "platform/core/Director.h"
#include "platform/services/FileUtils.h"
#include "social/SocialCallback.h"
#include "social/SocialUserDefault.h"

#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    platform::Director::instance().useSimulatedClock();
    EventCenter::instance().init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = fuzz::scratchFolder() / "social";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::FileUtils::instance().setWritablePath(folder.string() + "/");
    SocialUserDefault::reset();
    SocialCallback::reset();
    SocialUserDefault::setFacebookLogin(true);

    const std::string text(fuzz::bytesOf(data, size));
    SocialCallback::GetPlayerInfoComplete(text);
    SocialCallback::GetFacebookAppFriendsInfoComplete(text);
    SocialCallback::GetFacebookIconComplete(text);
    // The picture answer is handled on a timer of its own.
    platform::Director::instance().step(0.01);
    SocialUserDefault::getFacebookId();
    SocialUserDefault::getFacebookFriendsInfo();
    return 0;
}
