/*
 * Fills a lost level's panel from the level host and turns its two buttons into a replay or a
 * return to the map. The constructor replaces the layout's placeholder sprites with animated ones
 * and registers this object as the current dialog and its booster row as the over choice. show()
 * writes the reason and the targets before the panel opens, then refreshes the boosters and
 * records the result. Both buttons close the panel through hide(), which calls the rank strip's
 * moveOut once the hide sequence has ended.
 */
#include "script/features/GameOverDialog.h"

#include "script/features/BuyBoosterDialog.h"
#include "script/features/FeatureLayout.h"
#include "script/features/FeatureReports.h"
#include "script/features/MapHub.h"
#include "script/features/RankStripHost.h"
#include "script/features/ResultHost.h"
#include "script/features/ResultRecorder.h"
#include "script/features/UseBooster.h"

#include "engine/ui/CommonPlacement.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <algorithm>

namespace {

// Does not own the dialog: the constructor sets it and the destructor clears it, so it is null
// when no dialog is registered.
GameOverDialog*& current()
{
    static GameOverDialog* dialog = nullptr;
    return dialog;
}

} // namespace

GameOverDialog::GameOverDialog(platform::NodePtr screen, ResultHost& host, FailReason reasons)
    : host_(host), dialog_(FeatureLayout::node("GameOverDialog"), std::move(screen)), reason_(std::move(reasons))
{
    dialog_.node().setVisible(false);
    trayagain_ = FeatureLayout::button("GameOverTryAgainButton");
    map_ = FeatureLayout::button("GameOverMapButton");
    trayagain_->setClickupCallback([this](const std::any&, float, float) { tryAgain(); });
    map_->setClickupCallback([this](const std::any&, float, float) { map(); });
    failureImage_ = FeatureLayout::sprite("failureImage");
    failureFont_ = FeatureLayout::label("failureFont");
    boosterContainer_ = FeatureLayout::node("OverChooseBoosters");
    // Layout names count from 1 and the array from 0, so "failedTarget_1" fills slots_[0]. The
    // placeholder stays hidden and only lends its parent, size, z-order and position.
    for (int i = 1; i <= SLOTS; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i - 1)];
        platform::SpritePtr place = FeatureLayout::sprite("failedTarget_" + std::to_string(i));
        place->setVisible(false);
        slot.parent = place->getParent() ? place->getParent()->shared_from_this() : nullptr;
        slot.size = Common::getSpriteSize(*place);
        slot.zorder = place->getLocalZOrder();
        slot.sprite = platform::AnimationSprite::create();
        slot.sprite->setPosition(place->getPosition());
        slot.label = FeatureLayout::label("failedTargetLabel_" + std::to_string(i));
        slot.done = FeatureLayout::sprite("failedTargetSel_" + std::to_string(i));
    }
    ChartBoosterUtil::installUnlockRule();
    current() = this;
    UseBooster::setOverChoice(&boosters_);
}

GameOverDialog::~GameOverDialog()
{
    // A newer dialog may have registered itself before this one is destroyed; the check keeps its
    // registration intact.
    if (current() == this) {
        current() = nullptr;
        UseBooster::setOverChoice(nullptr);
    }
}

GameOverDialog* GameOverDialog::instance() { return current(); }

void GameOverDialog::show(bool isPlayLoseSound)
{
    // A second call while open would otherwise append another result record for the same loss.
    if (dialog_.isShow())
        return;
    BuyBoosterDialog::setRunningOverDialog();
    resetFailReason();
    Helper::pauseBackgroundMusic();
    resetTarget();
    const int level = host_.level();
    dialog_.open(0, [isPlayLoseSound, level, this] {
        if (isPlayLoseSound)
            Helper::playEffect(SOUND_LOSE);
        RankStripHost::instance().show(dialog_.node().shared_from_this(), level);
    });
    // Runs at once, while the strip's show() waits in the callback for the panel's show sequence
    // to end.
    RankStripHost::instance().detach();
    boosters_.refresh(level, boosterContainer_);
    ResultRecorder::append({level, "failed", host_.originalMoveTimes(), host_.moveTimes(), host_.starScore()[2], 0, 0,
                            host_.boosterAddMoveTimes(), host_.reviveAddMoveTimes()});
}

// The picture keeps the place's shown size whatever the frame's size.
void GameOverDialog::resetFailReason()
{
    // Measured before the frame changes, as a new frame can bring its own size. With no picture
    // name, or when setSpriteFrame returns false, the size is not touched.
    const platform::Size shown = Common::getSpriteSize(*failureImage_);
    if (!reason_.picture().empty() && failureImage_->setSpriteFrame(reason_.picture()))
        Common::setSpriteSize(*failureImage_, shown.width, shown.height);
    failureFont_->setString(reason_.description());
}

// Each target shows collected of required; a target that rose during play (spreading chocolate)
// shows none collected rather than a negative number.
void GameOverDialog::resetTarget()
{
    const nlohmann::json& target = host_.targetData();
    // The setting can lower the number of slots but not raise it above SLOTS: at 3, the fourth
    // slot stays hidden even if the target data has "drop4".
    const int slots = std::min(GameConfig::instance().getInt("DropItemCount"), SLOTS);
    // Runs over all the slots, not just those in use, so that one shown earlier is hidden again
    // when it has no target now.
    for (int i = 1; i <= SLOTS; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i - 1)];
        const auto entry = target.find("drop" + std::to_string(i));
        const bool shown = i <= slots && entry != target.end() && entry->is_object();
        slot.sprite->setVisible(shown);
        slot.label->setVisible(shown);
        slot.done->setVisible(false);
        if (!shown)
            continue;
        const int id = entry->value("id", 0);
        const int required = entry->value("count", 0);
        slot.sprite->setAnimation(std::to_string(id), false, false);
        // Attached on the first show that needs it; later shows find a parent and reuse the
        // sprite.
        if (!slot.sprite->getParent() && slot.parent)
            slot.parent->addChild(slot.sprite, slot.zorder);
        Common::setSpriteSize(*slot.sprite, slot.size.width, slot.size.height);
        const std::optional<int> remaining = host_.remainingCount(id);
        if (!remaining)
            continue;
        // With 20 required, 5 remaining gives "15/20" and 23 remaining gives 20 - 23 = -3, clamped
        // to "0/20". A remaining count of 0 or below makes left 0, and the done mark replaces the
        // label.
        const int left = std::max(*remaining, 0);
        slot.label->setString(std::to_string(std::clamp(required - left, 0, required)) + "/" + std::to_string(required));
        slot.done->setVisible(left == 0);
        slot.label->setVisible(left != 0);
    }
}

void GameOverDialog::hide()
{
    if (!dialog_.node().isVisible() || !dialog_.isShow())
        return;
    dialog_.close([] { RankStripHost::instance().moveOut(); });
}

void GameOverDialog::tryAgain()
{
    MapHub& mapHub = MapHub::instance();
    // Without a life nothing is replayed: the panel gives way to the life purchase, which gets a
    // callback that reopens it without the lose sound.
    if (mapHub.getLifeCount() <= 0) {
        hide();
        const bool opened = mapHub.showBuyLife(dialog_.screen(), [this] { show(false); });
        if (opened && DataHelper::getLifeCount() < DataHelper::MAX_LIFE_COUNT)
            FeatureReports::instance().postEvent("BuyLifeDialogShow");
        return;
    }
    if (Helper::isMusicEnable())
        Helper::resumeBackgroundMusic();
    hide();
    host_.replay();
    mapHub.changeLife(-1);
}

void GameOverDialog::map()
{
    // Try again leaves the selection alone so that the next start can apply it.
    boosters_.removeBoosterSelector();
    hide();
    Helper::enterMapScene();
}
