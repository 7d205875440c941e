// Pictures from the network: the header read that caps them, then the decoder behind it.
#include "FuzzSupport.h"

#include "engine/XLog.h"
#include "platform/render/ImageHeader.h"
#include "platform/services/Crypto.h"
#include "social/SocialPicture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(fuzz::bytesOf(data, size));
    platform::ImageHeader::read(bytes);
    SocialPicture::decode(platform::Crypto::base64Encode(bytes));
    return 0;
}
