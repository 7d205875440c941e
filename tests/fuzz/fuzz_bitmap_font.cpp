// Bitmap-font descriptions (".fnt" text).
#include "FuzzSupport.h"

#include "platform/render/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The result is dropped: the target only checks that parsing returns normally.
    platform::BitmapFont::parse(fuzz::bytesOf(data, size));
    return 0;
}
