#pragma once

#include <functional>
#include <optional>

// What the board's play asks of the obstacle views (lock, ice, grass, chocolate, swallow and
// transporter views). Every call names a cell; a cell without that view is left alone.
class ObstacleViewHost {
public:
    virtual ~ObstacleViewHost() = default;

    virtual void removeLockView(int cell) = 0;
    virtual bool hasIceView(int cell) = 0;
    virtual void removeIceView(int cell) = 0;
    virtual void placeOneLayerIce(int cell) = 0;
    // A copy of the ice view flies to its target counter.
    virtual void flyIceToTarget(int cell) = 0;
    virtual bool hasGrassView(int cell) = 0;
    virtual void removeGrassView(int cell) = 0;
    virtual void placeOneLayerGrass(int cell) = 0;
    virtual bool hasChocolateView(int cell) = 0;
    virtual void removeChocolateView(int cell) = 0;
    // A chocolate view that grows in.
    virtual void placeGrowingChocolate(int cell) = 0;
    virtual void showTransporterAnimation(int sender, int receiver) = 0;
    // Shows and runs the swallow cell's eating animation; answers its length.
    virtual double runSwallowAnimation(int cell, std::function<void()> onEnd) = 0;
    // The stage picture "700<counter>.png" sized to its square, or hidden with no counter.
    virtual void setSwallowStage(int cell, std::optional<int> counter) = 0;
};
