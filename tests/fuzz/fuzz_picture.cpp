// Pictures, as a texture is made from them: the fast decoder of the kind the game ships, then the
// general one (the system's) for every other kind; and the fast decoder's rows undone straight
// into a texture's memory, as pictures first shown together are.
#include "FuzzSupport.h"

#include "platform/render/PngDecoder.h"
#include "platform/render/Texture.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    platform::Texture::fromEncoded(bytes);
    if (const auto picture = platform::PngDecoder::inflate(bytes)) {
        const int pitch = picture->width * 4;
        std::vector<unsigned char> pixels(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(picture->height));
        platform::PngDecoder::undoAsArgb(*picture, pixels.data(), pitch);
    }
    return 0;
}
