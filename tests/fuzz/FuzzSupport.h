/*
 * Gives the fuzz targets their input as text and a scratch folder for readers that need a path.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

// The view does not own the bytes and is valid only as long as the input.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, emptied at exit, for readers that take a path.
inline const std::filesystem::path& scratchFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            // mkdtemp writes the final name over the trailing X's, so it needs a writable string.
            std::string pattern = (std::filesystem::temp_directory_path() / "vemko-fuzz-XXXXXX").string();
            path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::temp_directory_path();
        }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    // Created on the first call and shared by later ones.
    static const Folder folder;
    return folder.path;
}

} // namespace fuzz
