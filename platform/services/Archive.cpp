/*
 * Unpacks a zip into a temporary folder next to the destination and swaps it in by renaming only
 * when every entry succeeded. unzipSafely prepares the folder, extractInto opens the reader, and
 * Extractor walks the entries, stopping at the first failure. Entry counts and unpacked bytes add
 * up over the whole archive, so the limits bound the total and not single files. On failure the
 * temporary folder is deleted.
 */
#include "platform/services/Archive.h"

#include "platform/services/FileUtils.h"

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

using ArchivePtr = std::unique_ptr<struct archive, decltype(&archive_read_free)>;

// A lone "/" is kept, so the root does not turn into an empty path: "a/b//" becomes "a/b", and "/"
// stays "/".
std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Reads one zip entry by entry into an empty folder, checking every entry before it is written.
class Extractor {
public:
    // The reader is borrowed, so it must outlive this object. The root must end in a slash,
    // because entry names are appended to it directly.
    Extractor(struct archive* reader, std::string root, const UnzipLimits& limits)
        : reader_(reader), root_(std::move(root)), limits_(limits)
    {
    }

    UnzipResult run()
    {
        std::size_t entries = 0;
        struct archive_entry* entry = nullptr;
        for (;;) {
            const int status = archive_read_next_header(reader_, &entry);
            if (status == ARCHIVE_EOF) {
                result_.ok = true;
                return result_;
            }
            // Warnings are let through because libarchive still delivers a usable entry with them;
            // only the more severe codes, which are lower numbers, stop the run.
            if (status < ARCHIVE_WARN) {
                return fail(std::string("unreadable archive: ") + errorText());
            }
            // Folders count too. With a limit of 2, the third header fails before anything of that
            // entry is written.
            if (++entries > limits_.maxEntries) {
                return fail("too many entries");
            }
            if (!extract(entry)) {
                return result_;
            }
        }
    }

private:
    bool extract(struct archive_entry* entry)
    {
        const char* rawName = archive_entry_pathname(entry);
        // A missing name becomes an empty string, since a std::string cannot be built from a null
        // pointer.
        const std::string name = rawName ? rawName : "";
        if (!FileUtils::isSafeRelativeName(name)) {
            return failed("unsafe entry name: " + name);
        }
        // Links are tested apart from the file type because a hard link entry can present itself
        // as a regular file.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry)) {
            return failed("link entry: " + name);
        }
        const std::string target = root_ + withoutTrailingSlashes(name);
        switch (archive_entry_filetype(entry)) {
        case AE_IFDIR: return makeDirectory(target);
        case AE_IFREG:
            if (!isStoredOrDeflated())
                return failed("unsupported compression (only stored and deflated entries): " + name);
            // A zip need not list a folder before the files in it, so the parent is created on
            // demand.
            return makeDirectory(fs::path(target).parent_path().string()) && writeFile(target);
        default: return failed("special file entry: " + name);
        }
    }

    // The zip reader names the current entry's method in the format name. The LZMA and XZ decoders
    // reserve whatever dictionary an entry's header asks for, gigabytes from a few bytes, and no
    // packer of ours writes anything but stored or deflated entries.
    bool isStoredOrDeflated() const
    {
        const char* format = archive_format_name(reader_);
        const std::string_view method = format ? format : "";
        return method.ends_with("(uncompressed)") || method.ends_with("(deflation)");
    }

    bool makeDirectory(const std::string& path)
    {
        std::error_code ec;
        fs::create_directories(path, ec);
        // A folder that already exists sets no error, so repeated folder entries pass.
        return !ec || failed("cannot create folder " + path + ": " + ec.message());
    }

    bool writeFile(const std::string& path)
    {
        // O_NOFOLLOW refuses a symbolic link as the last path component. O_TRUNC lets a later
        // entry of the same name replace the earlier one. The fixed mode means permissions stored
        // in the archive are not applied.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            return failed("cannot create " + path);
        }
        const bool copied = copyData(fd, path);
        // The close comes first in the expression so that the descriptor is released even when
        // copying failed, and its result counts because some write errors only surface there.
        return (::close(fd) == 0 || failed("cannot write " + path)) && copied;
    }

    bool copyData(int fd, const std::string& path)
    {
        std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const la_ssize_t n = archive_read_data(reader_, buffer.data(), buffer.size());
            if (n == 0) {
                ++result_.fileCount;
                return true;
            }
            if (n < 0) {
                return failed(std::string("unreadable entry data: ") + errorText());
            }
            result_.totalBytes += static_cast<std::uint64_t>(n);
            // Checked after each block is read and before it is written, so the block that crosses
            // the limit never reaches the disk. The count is of bytes actually unpacked, not of
            // the size an entry declares.
            if (result_.totalBytes > limits_.maxTotalBytes) {
                return failed("unpacked size over the limit");
            }
            if (::write(fd, buffer.data(), static_cast<std::size_t>(n)) != n) {
                return failed("cannot write " + path);
            }
        }
    }

    const char* errorText() const
    {
        const char* text = archive_error_string(reader_);
        return text ? text : "unknown error";
    }

    // Returns false so that a check can record its error and leave in a single return statement.
    bool failed(std::string error)
    {
        fail(std::move(error));
        return false;
    }

    UnzipResult fail(std::string error)
    {
        result_.ok = false;
        result_.error = std::move(error);
        return result_;
    }

    struct archive* reader_;
    std::string root_;
    UnzipLimits limits_;
    UnzipResult result_;
};

UnzipResult extractInto(const std::string& zipPath, const std::string& folder, const UnzipLimits& limits)
{
    ArchivePtr reader(archive_read_new(), &archive_read_free);
    if (!reader) {
        return {false, "out of memory"};
    }
    // Only the zip format is registered, so other archive types are not recognised;
    // isStoredOrDeflated relies on the zip reader's format names.
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_filename(reader.get(), zipPath.c_str(), 64 * 1024) != ARCHIVE_OK) {
        const char* text = archive_error_string(reader.get());
        return {false, std::string("cannot open archive: ") + (text ? text : zipPath)};
    }
    return Extractor(reader.get(), folder + "/", limits).run();
}

// Puts the unpacked folder where the old one was, keeping the old one until the swap succeeded.
bool moveIntoPlace(const std::string& unpacked, const std::string& dest)
{
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link at the destination still counts
    // as something in the way.
    if (!fs::exists(fs::symlink_status(dest, ec))) {
        return std::rename(unpacked.c_str(), dest.c_str()) == 0;
    }
    std::string aside = dest + ".old-XXXXXX";
    if (!::mkdtemp(aside.data())) {
        return false;
    }
    // Renaming a folder onto an empty one replaces it, so the folder just made by mkdtemp serves
    // as a reserved, unique name.
    if (std::rename(dest.c_str(), aside.c_str()) != 0) {
        ::rmdir(aside.c_str());
        return false;
    }
    if (std::rename(unpacked.c_str(), dest.c_str()) != 0) {
        // Puts the old folder back under its own name when the new one could not take its place.
        std::rename(aside.c_str(), dest.c_str());
        return false;
    }
    // The swap is already done here, so trouble deleting the old copy does not turn success into
    // failure.
    fs::remove_all(aside, ec);
    return true;
}

} // namespace

UnzipResult Archive::unzipSafely(const std::string& zipPath, const std::string& destDir, const UnzipLimits& limits)
{
    // Without this, "content/" would put the temporary folder inside the destination instead of
    // beside it.
    const std::string dest = withoutTrailingSlashes(destDir);
    if (dest.empty() || dest == "/") {
        return {false, "no destination folder"};
    }
    std::error_code ec;
    const fs::path parent = fs::path(dest).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
    }
    // Being a sibling of the destination normally keeps both on one file system, which rename
    // requires. mkdtemp fills in the six X characters in place.
    std::string unpacked = dest + ".unpack-XXXXXX";
    if (!::mkdtemp(unpacked.data())) {
        return {false, "cannot create a folder beside " + dest};
    }
    UnzipResult result = extractInto(zipPath, unpacked, limits);
    if (result.ok && !moveIntoPlace(unpacked, dest)) {
        result = {false, "cannot move the unpacked folder to " + dest};
    }
    if (!result.ok) {
        fs::remove_all(unpacked, ec);
    }
    return result;
}

} // namespace platform
