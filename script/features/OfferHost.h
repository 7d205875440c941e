#pragma once

// What the last-chance offers use of the level scene: the moves, and the steps that let play go
// on after a purchase or end the level after a refusal.
class OfferHost {
public:
    virtual ~OfferHost() = default;

    virtual int moveTimes() const = 0;
    virtual void changeMoveTimes(int change, bool animate) = 0;
    // The tally of bought moves that the result log keeps.
    virtual void addReviveMoveTimes(int moves) = 0;
    virtual void changeAllGingerToNormal() = 0;
    virtual bool generateGingerMan() = 0;
    virtual void resetBoomToMax() = 0;
    virtual void setBasicMoves() = 0;
    virtual void continueGame() = 0;
    virtual void findCanExplosionBoom() = 0;
    virtual void gameOver() = 0;
};
