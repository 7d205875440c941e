/*
 * Wires the pause panel's buttons and toggles the panel. A tap goes through settingCallback, which
 * asks the level whether the board takes touches, and then resetSettingModule, which reads the
 * panel's visibility to choose between opening and collapsing. The music and sound buttons change
 * their setting first and refresh afterwards, so each pair follows the new value. Opening hides
 * the booster bar and collapsing shows it again.
 */
#include "script/features/SettingModule.h"

#include "script/features/FeatureLayout.h"

#include "engine/CommonHost.h"
#include "engine/ui/ActionOperator.h"
#include "platform/core/CallFunc.h"
#include "script/shell/Helper.h"
#include "script/shell/MusicButtonUtil.h"

SettingModule::SettingModule(platform::NodePtr screen, Level level)
    : level_(std::move(level)), instruction_(std::move(screen)), panel_(FeatureLayout::node("pauseButtonNode")),
      settingButton_(FeatureLayout::button("settingButton")), settingButtonPic_(FeatureLayout::node("settingButtonPic")),
      musicOn_(FeatureLayout::button("PauseDialogMusicEnableButton")),
      musicOff_(FeatureLayout::button("PauseDialogMusicDisableButton")),
      soundOn_(FeatureLayout::button("PauseDialogSoundEnableButton")),
      soundOff_(FeatureLayout::button("PauseDialogSoundDisableButton")), help_(FeatureLayout::button("helpButton")),
      back_(FeatureLayout::button("settingBack"))
{
    panel_->setVisible(false);
    // The callbacks capture this, so the module has to stay at its address for as long as the
    // buttons can call them.
    settingButton_->setClickupCallback([this](const std::any&, float, float) { settingCallback(); });
    back_->setClickupCallback([this](const std::any&, float, float) { backButtonCallback(); });
    help_->setClickupCallback([this](const std::any&, float, float) { helpCallback(); });
    // The on and off buttons share one handler, since it flips the setting whichever of the two
    // was tapped.
    const auto flipMusic = [this](const std::any&, float, float) {
        MusicButtonUtil::resetMusic();
        refreshMusic();
    };
    const auto flipSound = [this](const std::any&, float, float) {
        MusicButtonUtil::resetSound();
        refreshSound();
    };
    musicOn_->setClickupCallback(flipMusic);
    musicOff_->setClickupCallback(flipMusic);
    soundOn_->setClickupCallback(flipSound);
    soundOff_->setClickupCallback(flipSound);
    refreshMusic();
    refreshSound();
    buttonContainer_ = {FeatureLayout::node("soundNode"), FeatureLayout::node("musicNode"), help_, back_};
    for (const platform::NodePtr& inner : buttonContainer_)
        inner->setVisible(false);
    // Above the advert banner, where the host shows one.
    const float banner = static_cast<float>(Common::getADHeight());
    panel_->setPositionY(panel_->getPositionY() + banner);
    settingButton_->setPositionY(settingButton_->getPositionY() + banner);
}

void SettingModule::settingCallback()
{
    if (isEnable())
        resetSettingModule();
}

// A plain toggle without the enable check; a caller that only wants to collapse the panel must
// test isOpen first, as reset does.
void SettingModule::resetSettingModule()
{
    refreshMusic();
    refreshSound();
    ActionOperator& actions = ActionOperator::instance();
    actions.playActionByName(*settingButtonPic_, "settingButtonAction", 0);
    // This class sets the panel's visibility itself only in the constructor; after that isOpen
    // relies on the actions played on the panel.
    if (!isOpen()) {
        if (level_.showAllBooster)
            level_.showAllBooster(false);
        actions.playActionByName(*panel_, "settingScaleToBig", 0, platform::CallFunc::create([this] {
                                     for (const platform::NodePtr& inner : buttonContainer_) {
                                         // Scale 0 comes before showing, or the button would
                                         // appear at its old size until its own action starts.
                                         inner->setScale(0);
                                         inner->setVisible(true);
                                         ActionOperator::instance().playActionByName(*inner, "innerButtonScale", 0);
                                     }
                                 }));
        return;
    }
    if (level_.showAllBooster)
        level_.showAllBooster(true);
    for (const platform::NodePtr& inner : buttonContainer_)
        inner->setVisible(false);
    actions.playActionByName(*panel_, "settingButtonScaleToSmall", 0);
}

void SettingModule::backButtonCallback()
{
    // Only the toggle is subject to the enable check; the map is entered either way.
    settingCallback();
    Helper::enterMapScene();
}

void SettingModule::helpCallback()
{
    if (isEnable())
        instruction_.show();
}

void SettingModule::reset()
{
    // Without this test a closed panel would open.
    if (isOpen())
        resetSettingModule();
}

void SettingModule::refreshMusic()
{
    MusicButtonUtil::setMusicButtonEnable(*musicOn_, *musicOff_);
}

void SettingModule::refreshSound()
{
    MusicButtonUtil::setSoundButtonEnable(*soundOn_, *soundOff_);
}
