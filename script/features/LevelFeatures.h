#pragma once

#include "script/features/BoosterBar.h"
#include "script/features/Cartoon.h"
#include "script/features/EndCartoon.h"
#include "script/features/HeadUpDisplay.h"
#include "script/features/LevelDialogs.h"
#include "script/features/LevelServices.h"
#include "script/features/LevelTutorial.h"
#include "script/features/SettingModule.h"

#include <functional>
#include <memory>

class BoosterHost;
class LevelScreen;
class LevelTarget;
class OfferHost;
class PreLevelBoosterHost;
class ResultHost;
class TutorialBoard;

// The features around the board, one member each. The level scene holds one LevelFeatures for
// its whole life and drives it in two steps:
// - build(hosts), once, when the scene is built and its layout, board geometry and effect pools
//   exist: each feature adopts its layout objects and keeps the hosts it needs.
// - startLevel(start), at every start of play after the level files are loaded: each feature
//   goes back to its state at the start of a level.
// Between the two the scene calls the features by member (features.hud.updateScore(...)); the
// last-chance offers and the result dialogs act on the scene through the hosts they were given.
// What a feature gets of the scene is an interface declared here in script/features and
// implemented by the scene or one of its parts: every feature gets LevelScreen; a feature that
// acts on the board (boosters) or on the turn declares its own small host interface, adds it to
// Hosts, and the scene passes the part that implements it.
class LevelFeatures {
public:
    struct Hosts {
        LevelScreen& screen;
        BoosterHost& boosters;
        PreLevelBoosterHost& preLevelBoosters;
        OfferHost& offers;
        ResultHost& results;
        // Whether the board takes a new action now (the settings and help buttons wait for it).
        std::function<bool()> acceptsTouches;
        std::shared_ptr<TutorialBoard> tutorial;
    };
    struct LevelStart {
        int level;
        const LevelTarget& target;
        int moves;
        int targetSlots;  // how many of the display's target slots the level screen uses
    };

    void build(Hosts hosts);
    void startLevel(const LevelStart& start);

    HeadUpDisplay hud;                        // score gauge, target slots, labels, jewel counter
    BoosterBar boosters;                      // in-level booster bar, placement and effects; pre-level boosters
    LevelDialogs dialogs;                     // last-chance offers, failed and complete dialogs
    std::unique_ptr<Cartoon> cartoon;         // the mascot of the head-up display
    std::unique_ptr<EndCartoon> endCartoon;   // the end-of-level animations
    std::unique_ptr<SettingModule> settings;  // settings panel and help
    LevelServices services;  // lives, reports, social network, tutorial: the world outside the level
    LevelTutorial tutorial;  // the tutorial's mask on this screen and its reach into the board
};
