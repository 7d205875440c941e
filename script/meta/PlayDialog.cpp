/*
 * Runs the dialog that shows a level's targets and boosters and starts the level. show fills the
 * dialog and plays its entry sequence; hide undoes this and close adds the sound. The play button
 * takes a life, sends a life icon flying to the button's energy mark and, on arrival, closes the
 * dialog and enters the loading scene. The counter, 0 or 1, tells whether the dialog counts as
 * open, which differs from its visibility while the hide sequence runs. Callbacks look the dialog
 * up again, as it may have been reset meanwhile.
 */
#include "script/meta/PlayDialog.h"

#include "engine/EventCenter.h"
#include "engine/XLog.h"
#include "engine/ScriptError.h"
#include "engine/ui/ActionUtil.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/XParticleSystemQuad.h"
#include "platform/services/Json.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/features/RankStripHost.h"
#include "script/features/UseBooster.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/DialogParent.h"
#include "script/meta/LayoutObject.h"
#include "script/meta/LifeBar.h"
#include "script/online/AdUtil.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/ShieldLayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <algorithm>

namespace {

std::unique_ptr<PlayDialog>& single()
{
    static auto* dialog = new std::unique_ptr<PlayDialog>;
    return *dialog;
}

const std::string kOwner = "level start dialog";

void showTopPanel(bool show)
{
    BuyCoinDialog::showSpareWidgets(show);
}

// The centre of a node's box in world space.
platform::Vec2 worldCentre(const platform::Node& node)
{
    const platform::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

// Needs the map's layout to be parsed already, since the dialog and its buttons are looked up
// there by name.
PlayDialog& PlayDialog::create()
{
    if (single())
        return *single();
    std::unique_ptr<PlayDialog> dialog(new PlayDialog);
    dialog->dialog_ = layoutObject(LAYOUT_NAME, kOwner);
    dialog->dialog_->setVisible(false);
    dialog->close_ = layoutObject<Button>("playDiaCloseButton", kOwner);
    // Only the close button also removes the booster selector; close by itself, as used on
    // arrival, leaves it.
    dialog->close_->setClickupCallback([](const std::any&, float, float) {
        close();
        if (PlayDialog* self = instance())
            self->removeBoosterSelector();
    });
    dialog->play_ = layoutObject<Button>("PlayDialogPlayButton", kOwner);
    dialog->play_->setClickupCallback([](const std::any&, float, float) { play(); });
    // Stored before the parts below are built. If one of them throws, the unfinished dialog stays
    // here until resetInstance, which MapScene::create runs when a build fails.
    single() = std::move(dialog);
    single()->buildFlyIcon();
    single()->buildTargetSlots();
    single()->playParticle_ = XParticleSystemQuad::create(PLAY_PARTICLE);
    // The particle rests until play attaches it to the button and restarts it.
    if (single()->playParticle_)
        single()->playParticle_->stopSystem();
    ChartBoosterUtil::installUnlockRule();
    // Hands out a pointer into this object, which resetInstance has to withdraw before the dialog
    // is destroyed.
    UseBooster::setStartChoice(&single()->booster_);
    return *single();
}

void PlayDialog::buildFlyIcon()
{
    const auto energy = layoutObject<platform::Sprite>("energyIcon", kOwner);
    destination_ = layoutObject("playDialogEnergy", kOwner);
    flyIcon_ = platform::Sprite::createWithSpriteFrame(energy->getSpriteFrame());
    const platform::Size size = Common::getSpriteSize(*destination_);
    Common::setSpriteSize(*flyIcon_, size.width, size.height);
    flyIcon_->setVisible(false);
    // A child of the map root and not of the dialog, so its flight does not depend on the dialog's
    // own actions. Without a root it has no parent, and flyLifeIcon skips the placing.
    if (platform::NodePtr map = DialogParent::mapRoot())
        map->addChild(flyIcon_, FLY_ICON_ZORDER);
}

void PlayDialog::buildTargetSlots()
{
    for (int i = 1; i <= TARGET_SLOTS; ++i) {
        TargetSlot& slot = slots_.at(i - 1);
        slot.holder = layoutObject("playDialogTar_" + std::to_string(i), kOwner);
        // The holder only marks place, size and order; the animation is drawn in its stead. Layout
        // names count from 1 and the slots from 0, so "playDialogTar_1" belongs to slot 0.
        slot.holder->setVisible(false);
        slot.label = layoutObject<StrokeTTFFont>("playDialogTarLabel_" + std::to_string(i), kOwner);
        slot.animation = platform::AnimationSprite::create();
        slot.animation->setPosition(slot.holder->getPosition());
        slot.animation->setAnchorPoint(slot.holder->getAnchorPoint());
    }
}

PlayDialog* PlayDialog::instance() { return single().get(); }

// Goes by visibility, so it can still be true after hide, until the dialog is made invisible.
bool PlayDialog::isShow() { return single() && single()->dialog_->isVisible(); }

void PlayDialog::show(int level)
{
    // Ignored while a shop is open or the dialog already counts as open. After hide the counter is
    // 0 again, so a new show is accepted even during the hide sequence.
    if (BuyCoinDialog::isShow() || BuyLifeDialog::isShow() || referenceCounter_ > 0)
        return;
    referenceCounter_ = 1;
    dialog_->setVisible(true);
    showTopPanel(false);
    if (ModalLayerPtr mask = ModalLayer::shared(); mask && DialogParent::mapLayer())
        mask->addToParentNode(DialogParent::mapLayer());
    BuyBoosterDialog::setRuningPlayDialog();
    Helper::playEffect(SOUND_PANEL_IN);
    // Set before resetTarget and initAllChartBooster, which take the level from here.
    level_ = level;
    resetLevelLabel(level);
    // A hide still running must not hide the dialog again after this show.
    dialog_->stopAllActions();
    // The strip is taken off now and shown for the new level only when the entry sequence ends.
    RankStripHost::instance().detach();
    SequencePlayer::play(*dialog_, SHOW_ACTION, SHOW_DELAY, [level] {
        EventCenter::instance().postEvent("DialogShow", 0,
                                          {level, std::string("PlayDialog"), DialogParent::mapRoot()});
        if (PlayDialog* self = instance())
            RankStripHost::instance().show(self->dialog_, level);
    });
    // Targets and boosters are filled in right away and do not wait for the sequence.
    resetTarget();
    initAllChartBooster();
}

platform::NodePtr PlayDialog::boosterHolder(const std::string& name) { return layoutObject(name, kOwner); }

void PlayDialog::initAllChartBooster() { booster_.refresh(level_, layoutObject("ChooseBoosters", kOwner)); }

void PlayDialog::hide()
{
    // The counter stops a second hide while the first one's sequence still leaves the dialog
    // visible.
    if (!dialog_->isVisible() || referenceCounter_ == 0)
        return;
    referenceCounter_ = 0;
    ShieldLayer::removeShieldLayer();
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->removeFromParent();
    // Taken off the button but kept, because play uses the same particle each time.
    if (playParticle_ && playParticle_->getParent())
        playParticle_->removeFromParent(false);
    showTopPanel(true);
    // The rank strip moves out only after the dialog's own sequence has ended.
    SequencePlayer::play(*dialog_, HIDE_ACTION, 0, [] { RankStripHost::instance().moveOut(); });
}

void PlayDialog::close()
{
    Helper::playEffect(SOUND_PANEL_OUT);
    if (PlayDialog* self = instance())
        self->hide();
}

void PlayDialog::resetLevelLabel(int level)
{
    layoutObject<StrokeTTFFont>("playDialogLevel", kOwner)->setString("Level " + std::to_string(level));
}

void PlayDialog::resetTarget()
{
    try {
        data_ = DataHelper::getLevelTarget(level_);
    } catch (const ScriptError& error) {
        // A level without a readable target file shows no targets; its level scene reports it.
        XLog::error("level start dialog:", error.what());
        data_ = nlohmann::json::object();
    }
    // Neither the configured number nor the slots may be exceeded: a DropItemCount of 2 leaves
    // slots from 3 up hidden, even if the level names a "drop3".
    const int shown = std::min(GameConfig::instance().getInt("DropItemCount"), TARGET_SLOTS);
    for (int i = 1; i <= TARGET_SLOTS; ++i) {
        TargetSlot& slot = slots_.at(i - 1);
        auto drop = data_.find("drop" + std::to_string(i));
        // A target needs both an id and a count; an entry lacking one hides its slot and the
        // remaining slots are still filled.
        const bool present = i <= shown && drop != data_.end() && drop->is_object() && drop->contains("id")
                             && drop->contains("count");
        // Set both ways, because the slots still show what the previous level left in them.
        slot.animation->setVisible(present);
        slot.label->setVisible(present);
        if (!present)
            continue;
        const nlohmann::json& id = drop->at("id");
        const std::string name = id.is_string() ? id.get<std::string>() : platform::describeJson(id);
        if (!slot.animation->setAnimation(name, false, false))
            XLog::error("level start dialog: no animation", name);
        // Attached at the first use only; later shows find the parent already set.
        if (!slot.animation->getParent() && slot.holder->getParent())
            slot.holder->getParent()->addChild(slot.animation, slot.holder->getLocalZOrder());
        // Sized after setAnimation and on every show, since another level may put a different
        // animation into the slot.
        const platform::Size size = Common::getSpriteSize(*slot.holder);
        Common::setSpriteSize(*slot.animation, size.width, size.height);
        const nlohmann::json& count = drop->at("count");
        // A count that is not a whole number (which the level refuses) is shown as written: cast, a
        // float beyond the range of integers would be undefined.
        slot.label->setString(count.is_number_integer() ? std::to_string(count.get<long long>()) : platform::describeJson(count));
    }
}

void PlayDialog::play()
{
    PlayDialog* self = instance();
    if (!self)
        return;
    EventCenter::instance().postEvent("ClickButton", 0,
                                      {self->level_, std::string("PlayDialogPlayButton"), DialogParent::mapRoot()});
    // The life is taken at the press, before the icon flies and the level loads.
    if (LifeBar* lives = LifeBar::instance())
        lives->changeLife(-1);
    if (self->playParticle_) {
        self->playParticle_->removeFromParent(false);
        const platform::Size size = self->play_->getContentSize();
        // The middle of the button in its own coordinates: a button of 200 by 80 puts the particle
        // at 100, 40.
        self->playParticle_->setPosition(size.width / 2, size.height / 2);
        self->play_->addChild(self->playParticle_);
        self->playParticle_->resetSystem();
    }
    self->flyLifeIcon();
}

void PlayDialog::flyLifeIcon()
{
    const auto energy = layoutObject("energyIcon", kOwner);
    // The icon and its starting point have different parents, so the place goes through world
    // space.
    if (platform::Node* parent = flyIcon_->getParent())
        flyIcon_->setPosition(parent->convertToNodeSpace(worldCentre(*energy)));
    // Both buttons stay off until arrived; a second press during the flight would take another
    // life.
    play_->setEnable(false);
    close_->setEnable(false);
    flyIcon_->setVisible(true);
    ShieldLayer::addShieldLayer(DialogParent::mapLayer(), false);
    isFlyingIcon_ = true;
    ActionUtil::NodeFlyToNode(*flyIcon_, *destination_, FLY_TIME, [] {
        if (PlayDialog* self = instance())
            self->arrived();
    }, ARRIVAL_DELAY);
}

void PlayDialog::arrived()
{
    // Undoes what flyLifeIcon set up, in time for the next show.
    flyIcon_->setVisible(false);
    play_->setEnable(true);
    close_->setEnable(true);
    isFlyingIcon_ = false;
    close();
    // Gone at once: the loading scene comes next, not the hide sequence's end.
    dialog_->setVisible(false);
    // hide removes the shield too, but returns early if the dialog was already closed during the
    // flight.
    ShieldLayer::removeShieldLayer();
    // Set before the loading scene is entered. The level is copied, so the callback does not
    // depend on this dialog.
    LoadingScene::setLoadingCallback([level = level_] {
        AdUtil::showFullScreenAD("MapScene");
        Helper::enterGameScene(level);
    });
    Helper::enterLoadingScene();
}

void PlayDialog::resetInstance()
{
    UseBooster::setStartChoice(nullptr);
    // The map root holds the icon as a child, so it would stay on the map after the dialog is
    // gone.
    if (single() && single()->flyIcon_)
        single()->flyIcon_->removeFromParent(false);
    single().reset();
}
