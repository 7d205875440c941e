#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Fetches one content package and puts it in its folder of the writable directory, all or
// nothing: the archive is saved in the downloads folder under a name made from its digest, its
// bytes must match the digest, and it is unpacked into a folder of its own that takes the package
// folder's name only when everything in it passed. A package may not carry the tuning file or the
// desktop's social test answers. One install runs at a time.
class PackageInstaller {
public:
    static constexpr const char* DOWNLOADS_FOLDER = "downloads/";
    static inline double CONNECT_TIMEOUT_SECONDS = 10;
    static inline double TOTAL_TIMEOUT_SECONDS = 300;
    static inline std::uint64_t MAX_PACKAGE_BYTES = 64ull * 1024 * 1024;
    static inline std::uint64_t MAX_UNPACKED_BYTES = 256ull * 1024 * 1024;

    struct Request {
        std::string url;     // http or https
        std::string digest;  // 32 lower-case hexadecimal digits
        bool compressed = false;
    };
    struct Result {
        bool ok = false;
        std::string folder;  // the package folder, ending with '/'
        std::string error;   // why it was refused
    };
    using Done = std::function<void(const Result& result)>;

    // The package folder of a digest: the writable directory + digest + "/".
    static std::string folderFor(const std::string& digest);

    // Done runs on a later frame, once. False (and done never runs) while another install runs.
    static bool install(const Request& request, Done done);
    static bool isUnderWay();
};
