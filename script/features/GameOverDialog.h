#pragma once

#include "script/features/FailReason.h"
#include "script/features/LevelDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

#include <array>
#include <functional>

class ResultHost;

// The dialog that closes a lost level: why it was lost, how far each target got, the pre-level
// boosters for the next try. Try again plays the level again for a life (or offers lives when
// none is left); map returns to the world map.
class GameOverDialog {
public:
    static constexpr int SLOTS = 4;

    // The pre-level booster buttons of the dialog, which the booster feature fills in: made on the
    // first show in the container "OverChooseBoosters" for the level, and all deselected.
    struct Boosters {
        std::function<void(platform::Node& container, int level)> initAllChartBooster;
        std::function<void()> disableAllBooster;
    };

    // Adopts the layout node "GameOverDialog" of the level screen; throws std::runtime_error when
    // an object is missing.
    GameOverDialog(platform::NodePtr screen, ResultHost& host, FailReason reasons);

    FailReason& reason() { return reason_; }
    const FailReason& reason() const { return reason_; }
    void failNoMoves() { reason_.failNoMoves(); }
    void failGingerClimbTop() { reason_.failGingerClimbTop(); }
    void failBoom() { reason_.failBoom(); }
    void failShuffle() { reason_.failShuffle(); }
    const char* getFailReason() const { return reason_.getFailReason(); }
    bool isFailOfGinger() const { return reason_.isFailOfGinger(); }

    void show(bool isPlayLoseSound);
    void hide();
    bool isShow() const { return dialog_.isShow(); }
    void tryAgain();
    void map();
    void setBoosters(Boosters boosters) { boosters_ = std::move(boosters); }

    const Button& tryAgainButton() const { return *trayagain_; }
    const Button& mapButton() const { return *map_; }
    const platform::Sprite& failureImage() const { return *failureImage_; }
    const StrokeTTFFont& failureText() const { return *failureFont_; }
    const platform::AnimationSprite& targetPicture(int slot) const { return *slot_(slot).sprite; }
    const StrokeTTFFont& targetLabel(int slot) const { return *slot_(slot).label; }
    const platform::Sprite& targetDone(int slot) const { return *slot_(slot).done; }

private:
    struct Slot {
        platform::AnimationSpritePtr sprite;
        StrokeTTFFontPtr label;
        platform::SpritePtr done;
        platform::NodePtr parent;
        platform::Size size;
        int zorder = 0;
    };

    const Slot& slot_(int number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }
    void resetFailReason();
    void resetTarget();

    ResultHost& host_;
    LevelDialog dialog_;
    FailReason reason_;
    Boosters boosters_;
    ButtonPtr trayagain_;
    ButtonPtr map_;
    platform::SpritePtr failureImage_;
    StrokeTTFFontPtr failureFont_;
    platform::NodePtr boosterContainer_;
    std::array<Slot, SLOTS> slots_;
};
