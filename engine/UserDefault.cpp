#include "engine/UserDefault.h"

#include "platform/services/FileUtils.h"

#include <memory>

namespace {

std::unique_ptr<FileAccesser>& current() {
    static std::unique_ptr<FileAccesser> store;
    return store;
}

} // namespace

void UserDefault::load(const std::string& writablePath) {
    current() = std::make_unique<FileAccesser>(writablePath + FILE_NAME, FileAccesser::Cipher::WhenHostAsks);
}

FileAccesser& UserDefault::store() {
    if (!current()) {
        load(platform::FileUtils::instance().getWritablePath());
    }
    return *current();
}

nlohmann::json UserDefault::getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    return store().getKeyValue(key, fallback);
}

void UserDefault::setKeyValue(const std::string& key, const std::optional<nlohmann::json>& value) {
    store().setKeyValue(key, value);
}

void UserDefault::flush() { store().flush(); }
