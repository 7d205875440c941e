// Frame-animation sets (".a2" and the JSON sets): every record and its loop count.
#include "FuzzSupport.h"

#include "platform/render/AnimationSetFile.h"
#include "platform/services/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = platform::parseJson(fuzz::bytesOf(data, size));
    const auto set = document ? platform::AnimationSetFile::fromJson(*document) : std::nullopt;
    if (!set)
        return 0;
    for (const auto& record : set->animations) {
        record.loops();
        record.frameName(record.frameCount);
    }
    return 0;
}
