// Pictures: the fast decoder of the kind the game ships (the general one is the system's).
#include "FuzzSupport.h"

#include "platform/render/PngDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SDL_FreeSurface(platform::PngDecoder::decode(fuzz::bytesOf(data, size)));
    return 0;
}
