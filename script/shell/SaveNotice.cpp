#include "script/shell/SaveNotice.h"

#include "engine/XLog.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/render/LabelTTF.h"
#include "script/shell/DataHelper.h"

void SaveNotice::showIfDamaged(platform::Node& parent) {
    const auto keptFile = DataHelper::takeDamagedSaveNotice();
    if (!keptFile) return;
    XLog::warn("SaveNotice: the save file was kept as", *keptFile);
    const auto size = platform::Director::instance().getWinSize();
    auto label = platform::LabelTTF::create(TEXT, "arial", 40);
    label->setName(NODE_NAME);
    label->setDimensions(platform::Size(size.width * 0.8f, 0));
    label->setHorizontalAlignment(platform::TextHAlignment::Center);
    label->enableOutline(platform::Color3B{0, 0, 0}, 2);
    label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    label->setPosition(size.width / 2, size.height / 2);
    parent.addChild(label, Z_ORDER);
    label->runAction(platform::Sequence::create({platform::DelayTime::create(SHOW_SECONDS),
                                                 platform::FadeOut::create(FADE_SECONDS),
                                                 platform::RemoveSelf::create(true)}));
}
