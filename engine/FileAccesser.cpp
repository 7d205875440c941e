#include "engine/FileAccesser.h"

#include "engine/CommonCipher.h"
#include "engine/CommonFiles.h"
#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include <cerrno>
#include <cstring>

namespace {

// Enough for every damaged file a player could ever have: beyond, nothing more is kept aside.
constexpr int kMaxKeptCopies = 1000;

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

// The first copy is "<path>.damaged", later ones "<path>.damaged.2", ".3"...: a copy kept aside is
// never replaced, so a second unreadable save cannot wipe the first one.
void FileAccesser::setAside(const std::string& reason) {
    for (int number = 1; number <= kMaxKeptCopies; ++number) {
        const std::string aside = path + ".damaged" + (number == 1 ? "" : "." + std::to_string(number));
        if (platform::FileUtils::renameWithoutReplacing(path, aside)) {
            XLog::error("store", path, "does not decode (" + reason + "); kept as", aside, "and started empty");
            damagedFile_ = aside;
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    throw ScriptError("store " + path + " does not decode and cannot be kept aside: " + std::strerror(errno));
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
    // A temporary file of its own beside the store (made exclusively, so two games on one folder
    // never share it), synced, renamed over the store, and the folder synced after the rename.
    if (!platform::FileUtils::writeFileAtomically(path, bytes)) {
        throw ScriptError("store " + path + ": cannot write " + tmppath + "-*: " + std::strerror(errno));
    }
}
