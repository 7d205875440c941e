#pragma once

#include "script/level/play/PlayDisplayHost.h"

#include "platform/core/Node.h"

#include <memory>

class HeadUpDisplay;
class SoundGroup;
class TargetTasks;

// The level's sounds and what the board's play shows on the head-up display: the effect
// sounds, the landing and removal sound groups that climb through their notes in a turn, the
// score, the target slots and the moves left.
class LevelDisplay : public PlayDisplayHost {
public:
    LevelDisplay(HeadUpDisplay& hud, TargetTasks& tasks, platform::Node& boardLayer, platform::Node& moveLabel);

    // A turn ends, or a level starts: the sound groups start from their first note.
    void resetSounds();

    // ---- PlayDisplayHost ----
    void playSound(std::string_view file) override;
    void playRemoveSound() override;
    void playLandSound() override;
    void updateScore(int points) override;
    void raiseTarget(int pieceId) override;
    void updateMoveTimes(int moves, bool animate) override;
    void getMoveLabelInBoard(double& x, double& y) override;

private:
    HeadUpDisplay& hud_;
    TargetTasks& tasks_;
    platform::Node& boardLayer_;
    platform::Node& moveLabel_;
    std::shared_ptr<SoundGroup> landSound_;
    std::shared_ptr<SoundGroup> removeSound_;
};
