/*
 * Keeps one process-wide save store, created on load or first use, and passes reads and writes to
 * it. A counter of open groups decides whether a flush reaches the file at once or is only noted
 * for a later commit.
 */
#include "engine/UserDefault.h"

#include "platform/services/FileUtils.h"

#include <memory>

namespace {

std::unique_ptr<FileAccesser>& current() {
    static std::unique_ptr<FileAccesser> store;
    return store;
}

int openGroups = 0;
bool writeDue = false;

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

void UserDefault::flush() {
    if (openGroups > 0) {
        writeDue = true;
        return;
    }
    store().flush();
}

UserDefault::FlushGroup::FlushGroup() { ++openGroups; }

UserDefault::FlushGroup::~FlushGroup() {
    // After commit the count is already lowered, so only an abandoned group lowers it here.
    if (open_) --openGroups;
}

void UserDefault::FlushGroup::commit() {
    if (!open_) return;
    open_ = false;
    --openGroups;
    // With nested groups only the last one to close writes, and only if a flush was asked for
    // meanwhile.
    if (openGroups == 0 && writeDue) {
        writeDue = false;
        store().flush();
    }
}
