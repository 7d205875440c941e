#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

struct UnzipLimits {
    std::size_t maxEntries = 20000;
    std::uint64_t maxTotalBytes = 512ull * 1024 * 1024;
};

struct UnzipResult {
    bool ok = false;
    std::string error;           // why it failed; empty on success
    std::size_t fileCount = 0;   // regular files written
    std::uint64_t totalBytes = 0;
};

// Zip unpacking for downloaded content.
class Archive {
public:
    // Unpacks the zip into a fresh folder beside destDir, then renames it into place (replacing an
    // existing destDir). Refuses the whole archive on an absolute or ".." entry name, a link or
    // device entry, a file entry neither stored nor deflated, or a limit exceeded; then destDir is
    // left as it was.
    static UnzipResult unzipSafely(const std::string& zipPath, const std::string& destDir,
                                   const UnzipLimits& limits = {});
};

} // namespace platform
