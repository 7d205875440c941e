// Pictures, as a texture is made from them: the fast decoder of the kind the game ships, then the
// general one (the system's) for every other kind.
#include "FuzzSupport.h"

#include "platform/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::Texture::fromEncoded(fuzz::bytesOf(data, size));
    return 0;
}
