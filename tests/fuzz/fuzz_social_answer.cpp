// Answers of the app server about friends and ranks, and the packaged virtual players.
#include "FuzzSupport.h"

#include "engine/XLog.h"
#include "social/SocialRequests.h"
#include "social/VirtualPlayers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string body(fuzz::bytesOf(data, size));
    SocialRequests::readMaxLevels(body);
    SocialRequests::readRank(body);
    VirtualPlayers::read(body);
    return 0;
}
