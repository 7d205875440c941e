#pragma once

#include "script/features/FailReason.h"
#include "script/features/FeatureLayout.h"
#include "script/features/LevelDialog.h"
#include "script/features/PreLevelBoosterRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

#include <array>

class ResultHost;

// The dialog that closes a lost level: why it was lost, how far each target got, the pre-level
// boosters for the next try. Try again plays the level again for a life (or offers lives when
// none is left); map returns to the world map.
class GameOverDialog {
public:
    static constexpr int SLOTS = 4;

    // Adopts the layout node "GameOverDialog" of the level screen; throws std::runtime_error when
    // an object is missing. While it exists, its row of pre-level boosters is the one applied at
    // the next start of play.
    GameOverDialog(platform::NodePtr screen, ResultHost& host, FailReason reasons);
    ~GameOverDialog();
    GameOverDialog(const GameOverDialog&) = delete;
    GameOverDialog& operator=(const GameOverDialog&) = delete;

    // The level screen's failed dialog, null while there is none: the booster purchase dialog
    // hides, reopens and selects in it.
    static GameOverDialog* instance();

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
    // The row of pre-level boosters in "OverChooseBoosters", brought up to date at each show for
    // the level played; map drops its selection.
    PreLevelBoosterRow& boosters() { return boosters_; }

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
    PreLevelBoosterRow boosters_{&ChartBoosterUtil::getOverBooster, &FeatureLayout::node};
    ButtonPtr trayagain_;
    ButtonPtr map_;
    platform::SpritePtr failureImage_;
    StrokeTTFFontPtr failureFont_;
    platform::NodePtr boosterContainer_;
    std::array<Slot, SLOTS> slots_;
};
