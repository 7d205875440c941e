#pragma once

#include "engine/ui/Button.h"
#include "script/features/BoosterFace.h"

#include <memory>
#include <string>

// One button of a pre-level booster row (the level start dialog's and the level failed
// dialog's): the booster's picture on its background, its lock, a selection frame and the owned
// count. A press selects or unselects the booster, or opens the purchase dialog when none is owned.
class Booster {
public:
    static constexpr const char* SAMPLE_BUTTON = "BoosterButton";

    // A button named after its holder, not yet enabled, at (x, y) under the parent when one is
    // given. The sample is hidden and leaves its layout parent the first time.
    static std::shared_ptr<Booster> create(float x, float y, const platform::NodePtr& parent,
                                           const std::string& holderName);

    explicit Booster(ButtonPtr button);

    void initContent(const std::string& boosterName);
    void setEnable(bool enable);
    void showBuyDialog();
    // The frame shows while selected, the count badge while not.
    void setSelect(bool select);
    // Hides the frame, keeping the selection.
    void hideSelector();
    void toggleSelect() { setSelect(!isSelect_); }
    // One fewer owned, stored at once.
    void used();
    // Shows a count already stored.
    void showCount(int count);
    void clickupCallback();

    const std::string& name() const { return name_; }
    int count() const { return count_; }
    bool isEnable() const { return isEnable_; }
    bool isSelect() const { return isSelect_; }
    const ButtonPtr& button() const { return button_; }
    const BoosterFace& face() const { return face_; }
    const platform::SpritePtr& selector() const { return selector_; }

private:
    ButtonPtr button_;
    platform::SpritePtr background_;
    BoosterFace face_;
    platform::SpritePtr selector_;
    std::string name_;
    int count_ = 0;
    bool isEnable_ = false;
    bool isSelect_ = false;
};
