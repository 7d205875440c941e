/*
 * Checks the data folder, and later puts short-lived labels on a parent node. checkDataFolder
 * leaves its result in a process-wide flag, which showIfNeeded reads and clears, so the check has
 * to run first for the folder notice to appear.
 */
#include "script/shell/SaveNotice.h"

#include "engine/XLog.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/render/LabelTTF.h"
#include "platform/services/FileUtils.h"
#include "script/shell/DataHelper.h"

namespace {

bool& unwritableUntold() {
    static bool untold = false;
    return untold;
}

}  // namespace

bool SaveNotice::checkDataFolder(const std::string& folder) {
    const bool writable = platform::FileUtils::isWritableFolder(folder);
    if (!writable) XLog::error("SaveNotice: the data folder cannot be written:", folder);
    // Assigned on every check, so a later check that succeeds cancels a notice still due.
    unwritableUntold() = !writable;
    return writable;
}

void SaveNotice::showIfNeeded(platform::Node& parent) {
    const auto height = platform::Director::instance().getWinSize().height;
    if (const auto keptFile = DataHelper::takeDamagedSaveNotice()) {
        XLog::warn("SaveNotice: the save file was kept as", *keptFile);
        show(parent, NODE_NAME, TEXT, height / 2);
    }
    if (unwritableUntold()) {
        unwritableUntold() = false;
        // At a window height of 1000 this label is centred at 400 and the other at 500, so each
        // has its own place when both are due.
        show(parent, UNWRITABLE_NODE_NAME, UNWRITABLE_TEXT, height * 0.4f);
    }
}

void SaveNotice::show(platform::Node& parent, const char* name, const char* text, float height) {
    const auto size = platform::Director::instance().getWinSize();
    auto label = platform::LabelTTF::create(text, "arial", 40);
    label->setName(name);
    label->setDimensions(platform::Size(size.width * 0.8f, 0));
    label->setHorizontalAlignment(platform::TextHAlignment::Center);
    label->enableOutline(platform::Color3B{0, 0, 0}, 2);
    label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    label->setPosition(size.width / 2, height);
    parent.addChild(label, Z_ORDER);
    // The label waits 5 seconds, fades for 0.5 and then removes itself, so no caller has to keep
    // or clear it.
    label->runAction(platform::Sequence::create({platform::DelayTime::create(SHOW_SECONDS),
                                                 platform::FadeOut::create(FADE_SECONDS),
                                                 platform::RemoveSelf::create(true)}));
}
