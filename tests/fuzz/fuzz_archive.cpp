// Downloaded content packages: zip archives unpacked into a folder of their own.
#include "FuzzSupport.h"

#include "platform/services/Archive.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path zip = fuzz::scratchFolder() / "package.zip";
    const std::filesystem::path dest = fuzz::scratchFolder() / "package";
    // The temporary stream is closed at the end of this statement, so the archive is fully written
    // before it is opened by path.
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << fuzz::bytesOf(data, size);
    platform::UnzipLimits limits;
    limits.maxTotalBytes = 64ull * 1024 * 1024;
    platform::Archive::unzipSafely(zip.string(), dest.string(), limits);
    // Removed so that the next input starts without this one's files.
    std::filesystem::remove_all(dest);
    return 0;
}
