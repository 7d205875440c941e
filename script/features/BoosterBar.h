#pragma once

#include <memory>

class BoosterActionNode;
class BoosterEffects;
class BoosterHost;
class BoosterTouchController;
class PreLevelBoosterHost;
class ToolBar;

// The level scene's boosters: the in-level bar with its buttons, the armed booster with its glow
// and cell mark, the banner and the five effects, and the pre-level boosters applied when play
// opens. Built once with the scene, from the level screen's layout; the scene calls it from its
// entry, its start of play and its board touches.
class BoosterBar {
public:
    BoosterBar();
    ~BoosterBar();

    // Once, when the scene is built and its layout exists.
    void build(BoosterHost& host, PreLevelBoosterHost& preLevel);
    // When the level scene is entered: the buttons show their boosters, locked or not.
    void initBooster(int level);
    // Every start of play, replays included: nothing stays armed, and the purchase dialog serves
    // the bar.
    void startLevel();
    // When play opens, after the targets panel: the selected pre-level boosters.
    void dispatchBooster();

    bool isHasBooster() const;
    void putLightAnimation(int cell);
    // The release over a cell (-1: off the board, which disarms).
    void removeLightAnimation(int cell);
    void resetBooster();

    // Whether the bar was made (a screen without its pictures has none).
    bool isBuilt() const { return toolbar_ != nullptr; }
    ToolBar& toolbar() { return *toolbar_; }
    BoosterTouchController& controller() { return *controller_; }
    BoosterEffects& effects() { return *effects_; }
    BoosterActionNode& banner() { return *banner_; }

private:
    PreLevelBoosterHost* preLevel_ = nullptr;
    std::unique_ptr<BoosterActionNode> banner_;
    std::unique_ptr<BoosterEffects> effects_;
    std::unique_ptr<BoosterTouchController> controller_;
    std::unique_ptr<ToolBar> toolbar_;
};
