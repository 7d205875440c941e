#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// File access for the game: ordered search paths over the packaged data, the writable directory and
// the plain file operations the stores need. One game thread; no locking.
//
// Lookup rule: a relative name must be safe (isSafeRelativeName) and is tried in each search path in
// order, then in the resource root itself; a relative search path is taken under the resource root
// ("" is the root). An absolute name is used as given only when it has no ".." component and lies
// inside a search path, the resource root or the writable directory, so a name read from a data
// file can never reach elsewhere.
class FileUtils {
public:
    // Larger than any packaged or downloaded data file (the biggest picture is a few megabytes).
    static constexpr std::uint64_t kMaxDataFileBytes = 64ull * 1024 * 1024;

    FileUtils();

    static FileUtils& instance();

    // Folder that relative search paths hang from (the packaged assets); kept ending with '/'.
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const;

    // Each stored search path ends with '/'. Adding a path that is already listed moves it.
    void addSearchPath(const std::string& path, bool front = false);
    void removeSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const;

    // Non-empty, relative, no ".." component, no NUL byte.
    static bool isSafeRelativeName(std::string_view name);

    // Full path of the first regular file found for the name, or nullopt.
    std::optional<std::string> fullPathForFilename(const std::string& name) const;
    // The same, remembered (found or not) until the search paths or the root change: for packaged
    // files a screen looks up over and over (fonts, particle definitions), each lookup a file
    // system call per search path. Not for files the game writes or downloads into a listed folder.
    std::optional<std::string> fullPathForPackagedFile(const std::string& name) const;

    // Whole contents, as bytes, of the file found for the name, when it is at most maxBytes long.
    std::optional<std::string> getDataFromFile(const std::string& name,
                                               std::uint64_t maxBytes = kMaxDataFileBytes) const;
    bool isFileExist(const std::string& name) const;
    std::optional<std::uint64_t> getFileSize(const std::string& name) const;

    // Whole contents of the file at the path when it is a regular file of at most maxBytes. A device,
    // a pipe or a folder is refused without reading (and without waiting on a pipe's writer), as is a
    // file that is or grows larger. On refusal `error`, when given, says why.
    static std::optional<std::string> readRegularFile(const std::string& path, std::uint64_t maxBytes,
                                                      std::string* error = nullptr);

    // Plain write of the bytes to the path (created or truncated). False when it cannot be written.
    static bool writeFile(const std::string& path, std::string_view bytes);
    // Writes a temporary file beside the path, syncs it and renames it over the path. On any failure
    // the file at the path keeps its old contents and no temporary file remains.
    static bool writeFileAtomically(const std::string& path, std::string_view bytes);
    // POSIX rename: an existing target is replaced in one step, never deleted first.
    static bool renameFile(const std::string& from, const std::string& to);
    // Rename that never replaces: false (errno EEXIST) when the target exists.
    static bool renameWithoutReplacing(const std::string& from, const std::string& to);
    // Whether a file can be made in the folder (tried with a temporary file, removed at once).
    static bool isWritableFolder(const std::string& folder);

    // Names (no folders) of every regular file under the root, depth first, sub-folders included.
    // An absent root gives an empty list; an unreadable folder adds nothing.
    static std::vector<std::string> listFiles(const std::string& root);

    // Deletes the folder and everything in it, only when it lies strictly inside the writable
    // directory. False when refused or when something could not be deleted.
    bool removeDirectory(const std::string& path);

    // Defaults to the per-user data directory (created on first use); always ends with '/'.
    const std::string& getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    bool isInsideAllowedRoot(const std::string& absolutePath) const;
    std::string rootedSearchPath(const std::string& path) const;

    void forgetPackagedPaths();

    // Beyond any screen's fonts and effects; a flood of names empties it rather than grow it.
    static constexpr std::size_t kMaxRememberedPaths = 4096;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::optional<std::string>> packagedPaths_;
    mutable std::string writablePath_; // filled on first use
};

} // namespace platform
