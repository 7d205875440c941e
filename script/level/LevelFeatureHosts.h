/*
 * Joins two interfaces in one object that reaches the level scene through a single reference, so
 * offers and result dialogs depend on the interfaces and not on the scene.
 */
#pragma once

#include "script/features/OfferHost.h"
#include "script/features/ResultHost.h"

// A forward declaration is enough because only a reference is held here; the bodies that use the
// scene's members are in the source file.
class LevelViewer;

// The level scene's side of the last-chance offers and of the result dialogs.
class LevelFeatureHosts : public OfferHost, public ResultHost {
public:
    // Only binds the reference, so it may be built while the scene is still being constructed.
    explicit LevelFeatureHosts(LevelViewer& scene) : scene_(scene) {}

    // ---- Offers ----
    int moveTimes() const override;
    void changeMoveTimes(int change, bool animate) override;
    void addReviveMoveTimes(int moves) override;
    void changeAllGingerToNormal() override;
    bool generateGingerMan() override;
    void resetBoomToMax() override;
    void setBasicMoves() override;
    void continueGame() override;
    void findCanExplosionBoom() override;
    void gameOver() override;

    // ---- Results ----
    int level() const override;
    int score() const override;
    int getMatch5CoinCount() const override;
    bool isNeedFlyJewelInGameScene() const override;
    int getThisLevelCoin(int stars) const override;
    // Returns a reference and not a copy: do not hold it across a change of the session's target.
    const nlohmann::json& targetData() const override;
    std::optional<int> remainingCount(int pieceId) const override;
    int originalMoveTimes() const override;
    std::array<double, 3> starScore() const override;
    int boosterAddMoveTimes() const override;
    int reviveAddMoveTimes() const override;
    int leftMoveTimes() const override;
    void replay() override;
    void riseLevel() override;

private:
    // Not owned; the scene must outlive this object.
    LevelViewer& scene_;
};
