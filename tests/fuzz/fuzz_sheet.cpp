// Sprite-sheet frame tables: property lists of every packer format, and JSON tables of both shapes.
#include "FuzzSupport.h"

#include "platform/render/FrameTable.h"
#include "platform/render/Plist.h"
#include "platform/services/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    if (const auto plist = platform::Plist::parse(bytes))
        platform::FrameTable::fromPlist(*plist);
    if (const auto table = platform::parseJson(bytes))
        platform::FrameTable::fromJson(*table);
    return 0;
}
