#pragma once

#include "script/features/Instruction.h"

#include "engine/ui/Button.h"

#include <array>
#include <functional>
#include <memory>

// The settings button of the head-up display and the panel it pops out: music and sound
// switches, help, and back to the world map. The panel collapses on a second tap, on any touch
// of the board, at every level start and at a win; while it is open the booster bar hides.
class SettingModule {
public:
    // What the panel needs of the level: whether the board takes touches now, and the booster
    // bar to hide and show again.
    struct Level {
        std::function<bool()> isEnable;
        std::function<void(bool show)> showAllBooster;
    };

    // Adopts the layout node "pauseButtonNode" and the settings button "settingButton"; throws
    // std::runtime_error when an object is missing.
    SettingModule(platform::NodePtr screen, Level level);

    bool isEnable() const { return level_.isEnable && level_.isEnable(); }
    // The settings button: toggles the panel while the board takes touches.
    void settingCallback();
    void resetSettingModule();
    // The back button; also the complete dialog's way out after the last level.
    void backButtonCallback();
    void helpCallback();
    // Collapses the panel when it is open.
    void reset();

    bool isOpen() const { return panel_->isVisible(); }
    const Button& settingButton() const { return *settingButton_; }
    const Button& musicOn() const { return *musicOn_; }
    const Button& musicOff() const { return *musicOff_; }
    const Button& soundOn() const { return *soundOn_; }
    const Button& soundOff() const { return *soundOff_; }
    const Button& helpButton() const { return *help_; }
    const Button& backButton() const { return *back_; }
    Instruction& instruction() { return instruction_; }

private:
    void refreshMusic();
    void refreshSound();

    Level level_;
    Instruction instruction_;
    platform::NodePtr panel_;
    ButtonPtr settingButton_;
    platform::NodePtr settingButtonPic_;
    ButtonPtr musicOn_;
    ButtonPtr musicOff_;
    ButtonPtr soundOn_;
    ButtonPtr soundOff_;
    ButtonPtr help_;
    ButtonPtr back_;
    std::array<platform::NodePtr, 4> buttonContainer_;
};
