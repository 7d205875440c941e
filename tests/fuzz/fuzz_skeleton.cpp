// Skeleton animations: read, then every movement posed on a node through its frames.
#include "FuzzSupport.h"

#include "platform/render/SkeletonData.h"
#include "platform/render/SkeletonNode.h"
#include "platform/services/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = platform::parseJson(fuzz::bytesOf(data, size));
    // Bytes that are no JSON or hold no skeleton end the run below with nothing posed.
    auto skeleton = document ? platform::SkeletonData::fromJson(*document) : std::nullopt;
    if (!skeleton)
        return 0;
    const auto node = platform::SkeletonNode::create();
    // Counted before the move on the next line, after which skeleton's own list can't be relied
    // on.
    const std::size_t movements = skeleton->movements.size();
    node->setData(std::make_shared<const platform::SkeletonData>(std::move(*skeleton)));
    // At most 8 movements of 30 steps of 0.1 seconds, so one input costs no more than 240 updates.
    for (std::size_t i = 0; i < movements && i < 8; ++i) {
        node->playWithIndex(static_cast<int>(i));
        for (int frame = 0; frame < 30; ++frame)
            node->update(1.0 / 10);
    }
    return 0;
}
