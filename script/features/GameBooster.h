#pragma once

#include "engine/ui/Button.h"
#include "script/features/BoosterFace.h"

#include <memory>
#include <string>

class BoosterHost;
class BoosterTouchController;

// One button of the in-level booster bar: a copy of the layout's sample button with the
// booster's picture, its lock and its owned count. A press arms the booster, or opens the
// purchase dialog when none is owned.
class GameBooster {
public:
    static constexpr const char* SAMPLE_BUTTON = "GameBoosterButton";

    // A button named after its holder, at (x, y) under the parent. The sample leaves its layout
    // parent the first time and stays alive as the sample.
    static std::shared_ptr<GameBooster> create(const std::string& holderName, float x, float y, platform::Node& parent,
                                               BoosterHost& host, BoosterTouchController& controller);

    GameBooster(ButtonPtr button, BoosterHost& host, BoosterTouchController& controller);

    // The press, as the button runs it after a release inside it.
    void clickupCallback();
    // Adds delta to the stored owned count (written at once) and shows the result.
    void changeBoosterCount(int delta);
    // Shows a count already stored.
    void showCount(int count);

    void initContent(const std::string& boosterName);
    void setEnable(bool enable);
    // Opens the purchase dialog for this booster on the running scene's layer.
    void showBuyDialog();

    const std::string& name() const { return name_; }
    const std::string& holderName() const { return holderName_; }
    int count() const { return count_; }
    bool isEnable() const { return isEnable_; }
    const ButtonPtr& button() const { return button_; }
    const BoosterFace& face() const { return face_; }

private:
    ButtonPtr button_;
    BoosterFace face_;
    BoosterHost& host_;
    BoosterTouchController& controller_;
    std::string name_;
    std::string holderName_;
    int count_ = 0;
    bool isEnable_ = false;
};
