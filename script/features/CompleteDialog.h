#pragma once

#include "script/features/LevelDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Scheduler.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

#include <array>
#include <functional>
#include <memory>

class Firework;
class LevelStarBar;
class ResultHost;

// The dialog that closes a won level: the score and the best score with a new-best mark, one to
// three stars, the level's coins and the jewel coins made in play, which fly to the coin counter
// and are credited there. Replay plays the level again for a life; next returns to the map.
class CompleteDialog {
public:
    static constexpr double FIREWORK_INTERVAL = 0.4;
    static constexpr double JEWEL_FLY_TIME = 0.8;

    // Adopts the layout node "GameCompleteDialog" of the level screen; leaveToMap is the settings
    // panel's way back to the map, taken after the last level. Throws std::runtime_error when an
    // object is missing.
    CompleteDialog(platform::NodePtr screen, ResultHost& host, std::function<void()> leaveToMap);
    ~CompleteDialog();
    CompleteDialog(const CompleteDialog&) = delete;
    CompleteDialog& operator=(const CompleteDialog&) = delete;

    // Shows the won level with `star` stars, reading the saved best from before this win.
    void show(int star);
    void hide();
    bool isShow() const { return dialog_.isShow(); }
    void replay();
    void next();
    void resetTotalCoin();
    // The end of the last firework.
    static double getFireworkTotalTime();

    const Button& replayButton() const { return *replay_; }
    const Button& nextButton() const { return *next_; }
    const StrokeTTFFont& scoreLabel() const { return *curScore_; }
    const StrokeTTFFont& bestLabel() const { return *bestScore_; }
    const StrokeTTFFont& coinLabel() const { return *completeCoin_; }
    const StrokeTTFFont& jewelLabel() const { return *match5Count_; }
    const platform::Sprite& newHighScoreMark() const { return *newHighScore_; }
    const platform::Node& jewelNode() const { return *jewelNode_; }
    const LevelStarBar& stars() const { return *levelStar_; }
    bool isJewelFlying() const { return jewelTimer_ != 0 || (flyJewelIcon_ && flyJewelIcon_->getParent()); }

private:
    void onShown();
    void launchFireworks();
    void startParticles();
    void startJewelFlight();
    void landJewel();

    ResultHost& host_;
    LevelDialog dialog_;
    std::function<void()> leaveToMap_;
    std::weak_ptr<platform::Node> parent_;  // the screen, weakly: it owns the scene that owns the dialog
    ButtonPtr next_;
    ButtonPtr replay_;
    std::unique_ptr<LevelStarBar> levelStar_;
    StrokeTTFFontPtr curScore_;
    StrokeTTFFontPtr bestScore_;
    StrokeTTFFontPtr completeCoin_;
    StrokeTTFFontPtr match5Count_;
    platform::SpritePtr newHighScore_;
    platform::NodePtr jewelNode_;
    platform::SpritePtr jewelIcon_;
    platform::SpritePtr flyJewelIcon_;
    std::array<std::unique_ptr<Firework>, 3> fireworks_;
    platform::ParticleSystemPtr particleFullScreen_;
    std::array<platform::ParticleSystemPtr, 4> delayParticles_;
    std::array<platform::NodePtr, 2> lights_;
    std::array<platform::ActionPtr, 2> lightActions_;
    platform::TimerId jewelTimer_ = 0;
    int jewelCoins_ = 0;
    bool isNewBest_ = false;
};
