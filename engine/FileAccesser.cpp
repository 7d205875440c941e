#include "engine/FileAccesser.h"

#include "engine/CommonCipher.h"
#include "engine/CommonFiles.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Writes and syncs the bytes, so the rename that follows never exposes a half-written file.
bool writeSynced(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

std::shared_ptr<FileAccesser> FileAccesser::create(const std::string& path) {
    return std::make_shared<FileAccesser>(path, Cipher::Always);
}

FileAccesser::FileAccesser(std::string filePath, Cipher cipher)
    : path(std::move(filePath)), tmppath(path + ".tmp"), cipher_(cipher) {}

bool FileAccesser::enciphered() const { return cipher_ == Cipher::Always || Common::isEncryptData(); }

std::optional<std::string> FileAccesser::readText() const {
    if (cipher_ == Cipher::Always) {
        return Common::readFile(path);
    }
    return platform::FileUtils::instance().getDataFromFile(path);
}

void FileAccesser::setAside(const std::string& reason) {
    const std::string aside = path + ".damaged";
    std::string error;
    if (!Common::renameFile(path, aside, &error)) {
        throw ScriptError("store " + path + " does not decode and cannot be kept aside: " + error);
    }
    XLog::error("store", path, "does not decode (" + reason + "); kept as", aside, "and started empty");
    damagedFile_ = aside;
}

void FileAccesser::lazyLoadFile() {
    if (loaded_) {
        return;
    }
    const auto text = readText();
    nlohmann::json document = nlohmann::json::object();
    if (text && !text->empty()) {
        std::string error;
        auto decoded = platform::parseJson(enciphered() ? Common::Decrypt(*text) : *text, &error);
        if (decoded && decoded->is_object()) {
            document = std::move(*decoded);
        } else {
            setAside(decoded ? "not an object" : error);
        }
    }
    content_ = std::move(document);
    loaded_ = true;
}

nlohmann::json FileAccesser::getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    lazyLoadFile();
    const auto found = content_.find(key);
    return found == content_.end() ? fallback : *found;
}

void FileAccesser::setKeyValue(const std::string& key, const std::optional<nlohmann::json>& value) {
    lazyLoadFile();
    if (!value || value->is_null()) {
        content_.erase(key);
        return;
    }
    content_[key] = *value;
}

void FileAccesser::flush() {
    if (!loaded_) {
        return;
    }
    const auto text = platform::dumpJson(content_);
    if (!text) {
        throw ScriptError("store " + path + " holds text that cannot be written as JSON");
    }
    const std::string bytes = enciphered() ? Common::Encrypt(*text) : *text;
    if (!writeSynced(tmppath, bytes)) {
        std::remove(tmppath.c_str());
        throw ScriptError("store " + path + ": cannot write " + tmppath);
    }
    std::string error;
    if (!Common::renameFile(tmppath, path, &error)) {
        std::remove(tmppath.c_str());
        throw ScriptError("store " + path + ": " + error);
    }
}
