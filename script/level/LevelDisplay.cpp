/*
 * Passes the play's display requests on to the head-up display, the target tasks and the sound
 * groups. It keeps no score or move count itself, only references to the parts that show them.
 */
#include "script/level/LevelDisplay.h"

#include "script/level/TargetTasks.h"

#include "script/features/HeadUpDisplay.h"
#include "script/shell/Helper.h"
#include "script/shell/SoundGroup.h"
#include "script/shell/SrcPicKeyToValue.h"

// The four references are kept but not owned, so those objects must outlive this one; the two
// sound groups are created here.
LevelDisplay::LevelDisplay(HeadUpDisplay& hud, TargetTasks& tasks, platform::Node& boardLayer,
                           platform::Node& moveLabel)
    : hud_(hud), tasks_(tasks), boardLayer_(boardLayer), moveLabel_(moveLabel),
      landSound_(SoundGroup::create(SOUND_LAND)), removeSound_(SoundGroup::create(SOUND_REMOVE))
{
}

void LevelDisplay::resetSounds()
{
    landSound_->reset();
    removeSound_->reset();
}

void LevelDisplay::playSound(std::string_view file)
{
    Helper::playEffect(file);
}

void LevelDisplay::playRemoveSound()
{
    removeSound_->play();
}

void LevelDisplay::playLandSound()
{
    landSound_->play();
}

void LevelDisplay::updateScore(int points)
{
    hud_.updateScore(points);
}

void LevelDisplay::raiseTarget(int pieceId)
{
    tasks_.raiseTarget(pieceId);
}

void LevelDisplay::updateMoveTimes(int moves, bool animate)
{
    hud_.setMoves(moves, animate);
}

// The label and the board may sit under different parents, so the position goes through world
// space. It is given in the label's parent's space, hence the conversion starts from that parent,
// which must exist.
void LevelDisplay::getMoveLabelInBoard(double& x, double& y)
{
    const platform::Vec2 world = moveLabel_.getParent()->convertToWorldSpace(moveLabel_.getPosition());
    const platform::Vec2 local = boardLayer_.convertToNodeSpace(world);
    x = local.x;
    y = local.y;
}
