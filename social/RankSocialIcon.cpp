/*
 * Builds a rank entry by copying the layout's template part by part, and fills it for a given
 * place. create() reads positions, anchors and z-orders from the template's objects, so it needs
 * the layout to be loaded. setInfo() may be called again and again on the same entry, which lets
 * RankDialog reuse its entries for different levels.
 */
#include "social/RankSocialIcon.h"

#include "engine/CommonTexture.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NodeUtil.h"
#include "social/SocialHelper.h"
#include "social/SocialLayout.h"

namespace {

StrokeTTFFontPtr labelCopy(const std::string& name) {
    StrokeTTFFontPtr copy = SocialLayout::label(name)->clone();
    copy->setVisible(SocialLayout::label(name)->isVisible());
    return copy;
}

// The name as the strip shows it: the first word, shortened.
std::string shownName(const std::string& name) {
    // "Anna Maria" is cut to "Anna" before shortening; if that yields no value, the name is left
    // blank.
    return SocialHelper::resetNameString(SocialHelper::splitstring(name, " ").front()).value_or("");
}

}  // namespace

std::shared_ptr<RankSocialIcon> RankSocialIcon::create() {
    const platform::NodePtr source = SocialLayout::node(TEMPLATE);
    auto view = std::make_shared<RankSocialIcon>();
    view->setAnchorPoint(source->getAnchorPoint());
    view->setContentSize(source->getContentSize());
    view->setPosition(source->getPosition());
    view->setLocalZOrder(source->getLocalZOrder());

    view->icon_ = SocialIcon::createForRankDialog();
    const platform::NodePtr holder = SocialLayout::node(SocialIcon::RANK_HOLDER);
    view->icon_->setPosition(holder->getPosition());
    view->addChild(view->icon_, holder->getLocalZOrder());

    view->rankLable_ = labelCopy("RankLabel");
    view->scoreLable_ = labelCopy("RankScoreLabel");
    view->nameLabel_ = labelCopy("RankNameLable");
    for (const auto& label : {view->rankLable_, view->scoreLable_, view->nameLabel_}) {
        view->addChild(label, label->getLocalZOrder());
    }
    const platform::SpritePtr plate = NodeUtil::cloneSprite(*SocialLayout::sprite("RankNamePanal"));
    plate->setAnchorPoint(SocialLayout::sprite("RankNamePanal")->getAnchorPoint());
    view->addChild(plate, plate->getLocalZOrder());

    const platform::NodePtr cupHolder = SocialLayout::node("cupHolder");
    // The cup gets no parent here; setInfo() adds it only for the first three places. The holder's
    // size is kept because setInfo() needs it for each new frame.
    view->cupIcon_ = platform::Sprite::create();
    view->cupIcon_->setAnchorPoint(cupHolder->getAnchorPoint());
    view->cupIcon_->setPosition(cupHolder->getPosition());
    view->cupIcon_->setLocalZOrder(cupHolder->getLocalZOrder());
    view->cupSize_ = cupHolder->getContentSize();
    return view;
}

void RankSocialIcon::setInfo(int rank, const RankInfo& info) {
    // Taken off first, so filling the entry again doesn't add the cup twice and a place after the
    // third shows none.
    cupIcon_->removeFromParent(false);
    if (rank > 3) {
        rankLable_->setVisible(true);
        rankLable_->setNumber(rank);
    } else if (rank >= 1) {
        // Place 1 uses index 0 and place 3 index 2. The frame is set before the size, so the cup
        // fits the holder whatever size its picture has.
        cupIcon_->setSpriteFrame(Common::getSpriteFrameByName(CUP_FRAMES[rank - 1]));
        Common::setSpriteSize(*cupIcon_, cupSize_.width, cupSize_.height);
        addChild(cupIcon_, cupIcon_->getLocalZOrder());
    }
    scoreLable_->setNumber(static_cast<double>(info.score));
    // A row without an id, such as the player's while logged out, gets no picture.
    icon_->setPicture(info.sid ? SocialHelper::GetSocialIconTexture(*info.sid) : nullptr);
    nameLabel_->setString(shownName(info.name));
}
