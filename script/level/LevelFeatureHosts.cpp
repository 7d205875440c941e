/*
 * Answers the offers and the result dialogs by forwarding each call to the part of the scene that
 * does the work. Plain numbers come from the session, while changes to the board or the turn go
 * through the play, the resolver or the timing. Nothing is cached, so a caller sees the scene's
 * state at the moment of the call.
 */
#include "script/level/LevelFeatureHosts.h"

#include "script/level/LevelViewer.h"

int LevelFeatureHosts::moveTimes() const
{
    return scene_.session.moveTimes;
}

void LevelFeatureHosts::changeMoveTimes(int change, bool animate)
{
    scene_.play_->bonus().changeMoveTimes(change, animate);
}

void LevelFeatureHosts::addReviveMoveTimes(int moves)
{
    // Adds to the tally of revive moves only; the moves left on the board change through
    // changeMoveTimes().
    scene_.session.reviveAddMoveTimes += moves;
}

void LevelFeatureHosts::changeAllGingerToNormal()
{
    scene_.play_->specials().changeAllGingerToNormal();
}

bool LevelFeatureHosts::generateGingerMan()
{
    return scene_.timing->generateGingerMan();
}

void LevelFeatureHosts::resetBoomToMax()
{
    scene_.resolver->resetBoomToMax();
}

void LevelFeatureHosts::setBasicMoves()
{
    scene_.play_->bonus().setBasicMoves();
}

void LevelFeatureHosts::continueGame()
{
    scene_.play_->bonus().continueGame();
}

void LevelFeatureHosts::findCanExplosionBoom()
{
    scene_.resolver->findCanExplosionBoom();
}

void LevelFeatureHosts::gameOver()
{
    scene_.resolver->gameOver();
}

int LevelFeatureHosts::level() const
{
    return scene_.session.level;
}

int LevelFeatureHosts::score() const
{
    return scene_.features.hud.scoreBar().getScore();
}

int LevelFeatureHosts::getMatch5CoinCount() const
{
    return scene_.tasks->getMatch5CoinCount();
}

bool LevelFeatureHosts::isNeedFlyJewelInGameScene() const
{
    return scene_.tasks->isNeedFlyJewelInGameScene();
}

int LevelFeatureHosts::getThisLevelCoin(int stars) const
{
    return scene_.results->getThisLevelCoin(stars);
}

const nlohmann::json& LevelFeatureHosts::targetData() const
{
    // Static, so that the returned reference stays valid after the call when the session has no
    // target.
    static const nlohmann::json none = nlohmann::json::object();
    return scene_.session.target ? scene_.session.target->document() : none;
}

std::optional<int> LevelFeatureHosts::remainingCount(int pieceId) const
{
    // An empty result means the piece has no slot, which differs from a slot whose count is 0.
    const DropItem* slot = scene_.features.hud.slot(pieceId);
    return slot ? std::optional<int>(slot->count) : std::nullopt;
}

int LevelFeatureHosts::originalMoveTimes() const
{
    return scene_.session.originalMoveTimes;
}

std::array<double, 3> LevelFeatureHosts::starScore() const
{
    return scene_.session.starScore;
}

int LevelFeatureHosts::boosterAddMoveTimes() const
{
    return scene_.session.boosterAddMoveTimes;
}

int LevelFeatureHosts::reviveAddMoveTimes() const
{
    return scene_.session.reviveAddMoveTimes;
}

int LevelFeatureHosts::leftMoveTimes() const
{
    // Reads the session's separate remainMoveTimes, not the running moveTimes that moveTimes()
    // returns.
    return scene_.session.remainMoveTimes;
}

void LevelFeatureHosts::replay()
{
    LevelViewer::play();
}

void LevelFeatureHosts::riseLevel()
{
    // Raises the number in the session and loads nothing; level() returns the new number from here
    // on.
    ++scene_.session.level;
}
