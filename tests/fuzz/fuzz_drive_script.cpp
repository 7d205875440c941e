// Drive scripts ("vemko --drive"): every step read and checked.
#include "FuzzSupport.h"

#include "app/drive/DriveError.h"
#include "app/drive/DriveScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        DriveScript::parse(std::string(fuzz::bytesOf(data, size)));
    } catch (const DriveError&) {
    }
    return 0;
}
