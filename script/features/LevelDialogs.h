#pragma once

#include "script/features/BuyCancelBoom.h"
#include "script/features/BuyGingerDialog.h"
#include "script/features/BuyMovesDialog.h"
#include "script/features/CompleteDialog.h"
#include "script/features/GameOverDialog.h"

#include <functional>
#include <memory>

class Cartoon;
class EndCartoon;
class LevelScreen;
class OfferHost;
class ResultHost;

// The level's dialogs: the three last-chance offers, the failed dialog and the complete dialog,
// each built once with the level scene.
class LevelDialogs {
public:
    struct Hosts {
        LevelScreen& screen;
        OfferHost& offers;
        ResultHost& results;
        Cartoon& cartoon;
        EndCartoon& endCartoon;
        // The settings panel's way back to the map, also the complete dialog's after the last level.
        std::function<void()> leaveToMap;
    };

    void build(const Hosts& hosts);
    // Every start of play: every dialog's node out of sight.
    void startLevel();
    // The complete or the failed dialog shows (the music stays paused when the game comes back).
    bool isResultShowing() const;

    std::unique_ptr<GameOverDialog> gameOver;
    std::unique_ptr<CompleteDialog> complete;
    std::unique_ptr<BuyMovesDialog> buyMoves;
    std::unique_ptr<BuyGingerDialog> buyGinger;
    std::unique_ptr<BuyCancelBoom> buyCancelBoom;
};
