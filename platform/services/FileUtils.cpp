/*
 * Turns file names into full paths and does the reading, writing, renaming and deleting behind
 * them. Name lookups meet in fullPathForFilename(), which joins folder and name by plain string
 * addition; that works because stored folders end with '/' unless empty. File contents then come
 * through readRegularFile(), which caps their size. Two pieces of state are filled from const
 * methods: the remembered packaged paths, emptied when the roots or search paths change, and the
 * writable path.
 */
#include "platform/services/FileUtils.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string withTrailingSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// Purely textual clean-up: "." and ".." are folded without looking at the disk, so the folder need
// not exist yet. If the absolute form cannot be found, the path is used as given.
std::string absoluteDir(const std::string& path)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    return withTrailingSlash((ec ? fs::path(path) : absolute).lexically_normal().string());
}

// Looks at whole components, so "a/../b" is caught while "a..b" passes. For "a/.." the pieces are
// "a" (0 to 1) and ".." (2 to 4).
bool hasDotDotComponent(std::string_view name)
{
    std::size_t start = 0;
    // A name ending in '/' leaves start equal to the size, which substr still accepts as an empty
    // piece; one further would throw.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool isRegularFile(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// write() may take only part of the bytes, so the view shrinks by what was taken until nothing is
// left. A call interrupted by a signal is repeated.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Closes the descriptor on every way out of readRegularFile(), including the early refusals.
struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// A rename lives in the folder's own data, so the folder is synced for the new name to survive a
// power loss. This is best effort: a failure here is not reported.
void syncDirectoryOf(const std::string& path)
{
    const std::string dir = fs::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string defaultWritablePath()
{
    // SDL allocates the string, so it is copied and then released with SDL_free. With no such
    // folder, the current directory serves instead.
    if (char* pref = SDL_GetPrefPath("", "vemko")) {
        std::string path = pref;
        SDL_free(pref);
        return withTrailingSlash(path);
    }
    std::error_code ec;
    return absoluteDir(fs::current_path(ec).string());
}

// Entries are gathered and sorted before use, since a directory gives them in no fixed order.
// Files of the same name in different folders are each listed.
void collectFiles(const fs::path& dir, std::vector<std::string>& names)
{
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        // Linked folders are not entered, so a link pointing back up the tree cannot cause endless
        // recursion. A link to a regular file still counts as a file.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            collectFiles(entry.path(), names);
        } else if (entry.is_regular_file(ec)) {
            names.push_back(entry.path().filename().string());
        }
    }
}

} // namespace

FileUtils::FileUtils()
{
#ifdef VEMKO_ASSET_DIR
    resourceRoot_ = absoluteDir(VEMKO_ASSET_DIR);
#endif
}

FileUtils& FileUtils::instance()
{
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoot(const std::string& path)
{
    resourceRoot_ = absoluteDir(path);
    forgetPackagedPaths();
}

const std::string& FileUtils::getResourceRoot() const
{
    return resourceRoot_;
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    // Removal comes first, or it would delete the new entry too; it also empties the remembered
    // paths. Both sides get the slash, so "fonts" and "fonts/" are one entry.
    removeSearchPath(path);
    const std::string entry = withTrailingSlash(path);
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), entry);
}

void FileUtils::removeSearchPath(const std::string& path)
{
    std::erase(searchPaths_, withTrailingSlash(path));
    forgetPackagedPaths();
}

// For a repeated path the last place wins: "a", "b", "a" ends as "b/", "a/".
void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths_.clear();
    forgetPackagedPaths();
    for (const auto& path : paths) {
        addSearchPath(path);
    }
}

const std::vector<std::string>& FileUtils::getSearchPaths() const
{
    return searchPaths_;
}

bool FileUtils::isSafeRelativeName(std::string_view name)
{
    return !name.empty() && name.front() != '/' && name.find('\0') == std::string_view::npos &&
           !hasDotDotComponent(name);
}

std::string FileUtils::rootedSearchPath(const std::string& path) const
{
    return (!path.empty() && path.front() == '/') ? path : resourceRoot_ + path;
}

// Compares text after normalising both sides. The root's closing '/' matters: "/data/app/" does
// not match "/data/application/x". Empty roots and "/" are skipped, since either would let every
// absolute path through.
bool FileUtils::isInsideAllowedRoot(const std::string& absolutePath) const
{
    std::vector<std::string> roots{resourceRoot_, getWritablePath()};
    for (const auto& path : searchPaths_) {
        roots.push_back(rootedSearchPath(path));
    }
    const std::string normal = fs::path(absolutePath).lexically_normal().string();
    return std::any_of(roots.begin(), roots.end(), [&](const std::string& root) {
        return !root.empty() && root != "/" && normal.starts_with(absoluteDir(root));
    });
}

std::optional<std::string> FileUtils::fullPathForFilename(const std::string& name) const
{
    if (!name.empty() && name.front() == '/') {
        // A NUL is refused because system calls stop at it, so the path opened would be shorter
        // than the one checked here.
        const bool allowed = name.find('\0') == std::string::npos && !hasDotDotComponent(name) &&
                             isInsideAllowedRoot(name) && isRegularFile(name);
        return allowed ? std::optional<std::string>(name) : std::nullopt;
    }
    if (!isSafeRelativeName(name)) {
        return std::nullopt;
    }
    for (const auto& path : searchPaths_) {
        std::string candidate = rootedSearchPath(path) + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    // Like the packaged data itself: the resource root always closes the list.
    std::string candidate = resourceRoot_ + name;
    // With no root set the candidate is the bare name, which would be looked up in the current
    // directory.
    if (!resourceRoot_.empty() && isRegularFile(candidate)) {
        return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> FileUtils::fullPathForPackagedFile(const std::string& name) const
{
    // The stored value may itself be nullopt: a file that was missing stays missing here until the
    // memory is emptied, even if it has since appeared.
    if (const auto found = packagedPaths_.find(name); found != packagedPaths_.end()) {
        return found->second;
    }
    // Results are returned by value, so emptying the map does not disturb a path handed out
    // earlier.
    if (packagedPaths_.size() >= kMaxRememberedPaths) {
        packagedPaths_.clear();
    }
    return packagedPaths_.emplace(name, fullPathForFilename(name)).first->second;
}

void FileUtils::forgetPackagedPaths()
{
    packagedPaths_.clear();
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name, std::uint64_t maxBytes) const
{
    const auto path = fullPathForFilename(name);
    return path ? readRegularFile(*path, maxBytes) : std::nullopt;
}

std::optional<std::string> FileUtils::readRegularFile(const std::string& path, std::uint64_t maxBytes,
                                                      std::string* error)
{
    const auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        if (error) {
            *error = why;
        }
        return std::nullopt;
    };
    // Non-blocking, so that opening a pipe never waits for a writer; it is refused just after.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    const int fd = file.fd;
    if (fd < 0) {
        return refuse(std::string("cannot open: ") + std::strerror(errno));
    }
    struct stat info {};
    // The open descriptor is examined rather than the path, so the file checked is the file read
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return refuse("not a regular file");
    }
    // Checked before reserve(), so the size a file claims cannot ask for more than maxBytes of
    // memory.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return refuse("larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(info.st_size));
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n == 0) {
            return data;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return refuse(std::string("cannot read: ") + std::strerror(errno));
        }
        // The file may grow after the size check. With a limit of 100, a file that was 90 bytes
        // and now yields 120 is refused here; exactly 100 is accepted.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            return refuse("larger than " + std::to_string(maxBytes) + " bytes");
        }
        data.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return fullPathForFilename(name).has_value();
}

std::optional<std::uint64_t> FileUtils::getFileSize(const std::string& name) const
{
    const auto path = fullPathForFilename(name);
    if (!path) {
        return std::nullopt;
    }
    std::error_code ec;
    const auto size = fs::file_size(*path, ec);
    return ec ? std::nullopt : std::optional<std::uint64_t>(size);
}

// Truncates before writing, so a failure can leave the file empty or partial;
// writeFileAtomically() keeps the old contents.
bool FileUtils::writeFile(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, bytes);
    // close() comes first in the expression so that it runs even after a failed write. Its result
    // counts because some file systems report a write error only then.
    return (::close(fd) == 0) && written;
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view bytes)
{
    // Placed in the same folder as the target, since rename() cannot cross file systems. mkstemp()
    // fills in the X characters in place.
    std::string temp = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    // The data is synced before the rename; otherwise a crash could leave the final name pointing
    // at contents that never reached the disk.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || !renameFile(temp, path)) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileUtils::renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Only "flag or call not supported" leads to the fallback. Other errors, such as an existing
    // target, return with errno untouched for the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a hard link is made only when the name is free.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

bool FileUtils::isWritableFolder(const std::string& folder)
{
    // The added slash puts the probe inside the folder: "/data" gives "/data/.write-test-XXXXXX",
    // not a file beside it.
    std::string probe = withTrailingSlash(folder) + ".write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::vector<std::string> FileUtils::listFiles(const std::string& root)
{
    std::vector<std::string> names;
    collectFiles(root, names);
    return names;
}

bool FileUtils::removeDirectory(const std::string& path)
{
    std::error_code ec;
    // Links are resolved on both sides, so a link inside the writable directory that leads out of
    // it does not pass the prefix test.
    const std::string base = withTrailingSlash(fs::weakly_canonical(getWritablePath(), ec).string());
    const std::string target = fs::weakly_canonical(fs::absolute(path, ec), ec).string();
    // A base that could not be resolved is empty and one of "/" has size 1, so both are refused.
    // The last test refuses the writable directory itself.
    if (ec || base.size() < 2 || !target.starts_with(base) || withTrailingSlash(target) == base) {
        return false;
    }
    fs::remove_all(target, ec);
    return !ec;
}

const std::string& FileUtils::getWritablePath() const
{
    // The default folder is looked up only while the path is empty, so calling setWritablePath()
    // early avoids creating it.
    if (writablePath_.empty()) {
        writablePath_ = defaultWritablePath();
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path)
{
    writablePath_ = absoluteDir(path);
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    // Absolute names are judged against the writable directory, so remembered answers may no
    // longer hold.
    forgetPackagedPaths();
}

} // namespace platform
