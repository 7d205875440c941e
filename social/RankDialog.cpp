/*
 * Runs the one rank strip that several dialogs share. show() moves the strip to a new parent,
 * starts the level's rows afresh, asks the server for a ranking and draws what is already known;
 * the server's answer later merges into the same table and draws again. A fixed pool of entries is
 * filled from the sorted rows, so drawing creates no nodes. The log-in path registers its
 * callbacks, blocks the button and shows a waiting node, and both outcomes undo that. Asynchronous
 * callbacks find the strip through instance(), so they do nothing once it has been dropped.
 */
#include "social/RankDialog.h"

#include "engine/EventCenter.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/MoveTo.h"
#include "script/shell/GameConfig.h"
#include "script/meta/ConnectFailedDialog.h"
#include "script/meta/ConnectingNode.h"
#include "script/shell/Helper.h"
#include "social/Social.h"
#include "social/SocialConst.h"
#include "social/SocialHelper.h"
#include "social/SocialLayout.h"

namespace {

std::unique_ptr<RankDialog>& single() {
    static std::unique_ptr<RankDialog> strip;
    return strip;
}

// Kept outside the strip, so the handler can be installed before the strip is built and survives
// reset().
std::function<void()>& loginSuccessHandler() {
    static std::function<void()> handler;
    return handler;
}

bool isFirstLogin() { return UserDefault::getKeyValue(RankDialog::FIRST_LOGIN_KEY, true) != false; }

}  // namespace

RankDialog& RankDialog::create() {
    if (!single()) single() = std::make_unique<RankDialog>();
    return *single();
}

RankDialog* RankDialog::instance() { return single().get(); }

void RankDialog::reset() { single().reset(); }

void RankDialog::setLoginSuccessHandler(std::function<void()> handler) { loginSuccessHandler() = std::move(handler); }

RankDialog::RankDialog() : table_(VirtualPlayers::load()) {
    node_ = SocialLayout::node(LAYOUT_OBJECT);
    node_->setVisible(false);
    // The layout's own position is where each slide in show() ends.
    OriX = node_->getPositionX();
    OriY = node_->getPositionY();

    scrolllayer_ = SocialLayout::node(SCROLL_LAYER);
    const platform::Vec2 layerPosition = scrolllayer_->getPosition();
    const int layerZ = scrolllayer_->getLocalZOrder();
    // The layer's position and z-order are read before it leaves the strip, because the scroll
    // view takes over its place and the layer becomes the content inside.
    scrolllayer_->removeFromParent(false);
    const platform::Size layerSize = scrolllayer_->getContentSize();
    // The view's size is the layer's size times the strip's scale: a layer 400 wide in a strip
    // scaled by 0.5 gives a view 200 wide.
    scrollView_ = platform::ScrollView::create(
        {layerSize.width * node_->getScaleX(), layerSize.height * node_->getScaleY()}, scrolllayer_);
    scrollView_->setDirection(platform::ScrollView::Direction::Horizontal);
    scrollView_->setTouchEnabled(false);
    scrollView_->setPosition(layerPosition);
    node_->addChild(scrollView_, layerZ);

    loginButton_ = SocialLayout::button(LOGIN_BUTTON);
    loginButton_->setTouchPriority(LOGIN_BUTTON_PRIORITY);
    loginButton_->setClickupCallback([](const std::any&, float, float) { faceBookLogin(); });

    const int entries = GameConfig::instance().getRankInfoListNumber();
    for (int i = 0; i < entries; ++i) rankIconList_.push_back(RankSocialIcon::create());
    // The template leaves the layout only after the entries have copied it, so just the copies are
    // drawn.
    SocialLayout::node(RankSocialIcon::TEMPLATE)->removeFromParent(false);

    firstLoginMark_ = SocialLayout::node(FIRST_LOGIN_MARK);
}

bool RankDialog::isShown() const { return node_->isVisible() && node_->getParent(); }

void RankDialog::detach() { node_->removeFromParent(false); }

void RankDialog::show(const platform::NodePtr& parent, int level) {
    // There is one node for all the dialogs, so it must leave its last parent before it joins the
    // next.
    detach();
    firstLoginMark_->setVisible(isFirstLogin());
    if (isFirstLogin()) ActionOperator::instance().playActionByName(*firstLoginMark_, PULSE_SEQUENCE, 0);
    for (const char* name : PULSED_BUTTONS) {
        if (platform::NodePtr button = ObjectCreator::instance().getObjectByName(name)) {
            ActionOperator::instance().playActionByName(*button, PULSE_SEQUENCE, 0);
        }
    }
    parent->addChild(node_, node_->getLocalZOrder());
    scrollView_->setTouchPriority(static_cast<int>(-Common::getInherientZorder(*scrollView_)));
    scrollView_->setTouchEnabled(true);
    // Scrolls back to the first entry, since the last dialog may have left the strip scrolled
    // sideways; the vertical offset is kept.
    scrollView_->setContentOffset({0, scrollView_->getContentOffset().y});

    // The slide starts at the strip's scaled height: with a height of 200 and a scale of 0.5 it
    // runs from y 100 to OriY.
    node_->setPositionY(node_->getContentSize().height * node_->getScaleY());
    parent_ = parent;
    // Must be set before the request and the drawing below, which both read level_.
    level_ = level;
    node_->setVisible(true);
    loginButton_->setVisible(!Social::isFacebookLogin());

    // This empties the table, so it has to come before the request; otherwise an answer given
    // inside the call would be lost. The drawing afterwards shows the virtual players and "Me"
    // without waiting for the server.
    table_.insertVirtualPlayer(level);
    requestRankInfo();
    UpdateRankInfo();

    // Stops a slide still running from an earlier show, so that two moves don't pull at the node
    // together.
    node_->stopAllActions();
    node_->runAction(platform::MoveTo::create(SLIDE_TIME, {OriX, OriY}));
}

// The level and the table's rows are kept, so UpdateRankInfo() can still draw them again.
void RankDialog::MoveOut() {
    node_->setVisible(false);
    scrollView_->setTouchEnabled(false);
    for (const auto& entry : rankIconList_) entry->removeFromParent(false);
}

void RankDialog::UpdateRankInfo() {
    // There is no level until the first show().
    if (!level_) return;
    if (RankInfoList* list = table_.find(*level_)) {
        table_.sortRankinfolist(*list);
        updateRankList(*list);
    }
}

void RankDialog::requestRankInfo() {
    const auto sid = Social::getPlayerFacebookId();
    // socialGetRank() throws while logged out, so the log-in is checked here and a logged-out
    // player simply gets no request.
    if (!level_ || !sid || !Social::isFacebookLogin()) return;
    Social::socialGetRank(
        *sid, *level_, [](const nlohmann::json& answer) {
            if (RankDialog* strip = instance()) strip->getRankScucessCallBack(answer);
        },
        [](int) {});
}

void RankDialog::getRankScucessCallBack(const nlohmann::json& answer) {
    // An answer for another level, such as one that arrives after the strip moved on, is refused
    // and the drawn rows stay. After an accepted answer the level's list exists and is sorted, so
    // find() can't return null.
    if (!level_ || !table_.addRankAnswer(answer, *level_)) return;
    updateRankList(*table_.find(*level_));
}

void RankDialog::updateRankList(const RankInfoList& list) {
    for (const auto& entry : rankIconList_) entry->removeFromParent(false);
    // The old entries are already off by now, so a list of another level leaves the strip empty.
    if (list.level != level_) return;
    const float gap = static_cast<float>(ENTRY_GAP * UiLayoutParser::MinScale);
    float right = 0;
    // Rows beyond the pool are not drawn: with 10 entries and 13 sorted rows, the three lowest are
    // left out.
    for (std::size_t i = 0; i < list.rank.size() && i < rankIconList_.size(); ++i) {
        const auto& entry = rankIconList_[i];
        entry->setInfo(static_cast<int>(i) + 1, list.rank[i]);
        SocialIcon::setIconFrame(*entry->icon(), list.rank[i].isVirtualInfo);
        // The first entry stays where the template stood and the others line up from it: with the
        // previous one at x 10, 80 wide, and a gap of 10, the next is placed at x 100.
        if (i > 0) {
            const auto& previous = rankIconList_[i - 1];
            entry->setPosition(previous->getPositionX() + previous->getContentSize().width + gap, previous->getPositionY());
        }
        scrolllayer_->addChild(entry, entry->getLocalZOrder());
        right = entry->getBoundingBox().getMaxX();
    }
    // The scrollable width ends at the last entry's right edge, or is 0 when no row was drawn.
    scrollView_->setContentSize({right, scrolllayer_->getContentSize().height});
}

void RankDialog::hideFirstLoginMark() {
    if (RankDialog* strip = instance()) strip->firstLoginMark_->setVisible(false);
}

void RankDialog::clearRankInfoList() {
    if (RankDialog* strip = instance()) strip->table_.clear();
}

void RankDialog::faceBookLogin() {
    RankDialog* strip = instance();
    if (!strip) return;
    // Without a network no log-in starts, so the button stays enabled for another try.
    if (!Social::isNetworkConnect()) {
        if (ConnectFailedDialog* failed = ConnectFailedDialog::instance()) {
            failed->setReason(NO_INTERNET_TEXT);
            failed->show(Helper::runningInstance());
        }
        return;
    }
    strip->startLogin();
}

void RankDialog::startLogin() {
    SocialHelper::registerLoginCallbacks([] { if (RankDialog* strip = instance()) strip->LoginSuccessCallback(); },
                                         [](const SocialAndroid::Reason& reason) {
                                             if (RankDialog* strip = instance()) strip->LoginFailCallback(reason);
                                         });
    const platform::NodePtr layer = Helper::runningInstance();
    // Everything is in place before the log-in starts: the desktop may answer inside the call.
    loginLayer_ = layer;
    loginButton_->setEnable(false);
    if (ConnectingNode* connecting = ConnectingNode::instance(); connecting && layer) connecting->show(layer, layer);
    Social::facebookLogin(SocialConst::TIME_FOR_LOGIN);
}

void RankDialog::LoginSuccessCallback() {
    loginButton_->setVisible(false);
    // Enabled again even though it is now hidden, because show() makes this same button visible
    // after a log-out.
    loginButton_->setEnable(true);
    if (ConnectingNode* connecting = ConnectingNode::instance()) connecting->hide();
    if (loginSuccessHandler()) loginSuccessHandler()();
}

void RankDialog::LoginFailCallback(const SocialAndroid::Reason&) {
    loginButton_->setEnable(true);
    ConnectFailedDialog* failed = ConnectFailedDialog::instance();
    if (failed) failed->setReason(ConnectFailedDialog::FAILED_TEXT);
    if (ConnectingNode* connecting = ConnectingNode::instance()) connecting->hide();
    const platform::NodePtr layer = Helper::runningInstance();
    // The failure is reported only on the layer where the log-in began. If the player has moved to
    // another one, or that layer is gone, the dialog isn't shown.
    if (failed && layer && layer == loginLayer_.lock()) failed->show(layer);
}
