#pragma once

#include "script/level/BoardView.h"
#include "script/level/CropHole.h"
#include "script/level/ObstacleView.h"
#include "script/level/play/BoardViewPool.h"
#include "script/level/play/CellAnimationView.h"
#include "script/level/play/Lock.h"
#include "script/level/play/LockHost.h"
#include "script/level/play/ObstacleViewHost.h"
#include "script/level/play/SwallowSprite.h"
#include "script/level/play/TransporterEnd.h"

#include "platform/render/ClippingNode.h"
#include "script/board/Board.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The board's obstacle views (locks, random-change markers, swallow cells, ice, grass,
// chocolate, chocolate makers, exit holes, transporter ends) and the holes of gap cells: their
// pools, made once with the level scene, and the boxes of the views on the board by cell index.
// A level load places the views its cells ask for; hits take them off and replace them; every
// view goes back to its pool once per stay on the board.
class ObstacleViews : public LockHost, public ObstacleViewHost {
public:
    // Where the views go: the board layer, its clipping node and the ornament batch inside it.
    struct Layers {
        platform::Node& board;
        platform::ClippingNode& crop;
        platform::Node& ornament;
    };
    // A named particle burst at a point of the board layer.
    using ShowParticle = ObstacleView::ShowParticle;
    // One unit of a target that a removed view reports.
    // The unit flies from the view's place on the screen.
    using ReportTask = std::function<void(int targetId, platform::Vec2 world)>;

    template <class View>
    using PoolOf = std::shared_ptr<BoardViewPool<BoardView<View>>>;
    template <class View>
    using BoxOf = std::map<int, std::shared_ptr<BoardView<View>>>;

    ObstacleViews(Layers layers, int columns, int rows, float cellWidth, float cellHeight, ShowParticle showParticle,
                  ReportTask reportTask, std::function<void(platform::Vec2 world)> iceToTarget);

    // The views of a freshly loaded board; the boxes must be empty (see empty()).
    void placeLevel(const Board& board);
    // Takes every view off the board and out of its box; each goes back to its pool.
    void empty();

    // ---- ObstacleViewHost ----
    void removeLockView(int cell) override;
    bool hasIceView(int cell) override { return IceBox.contains(cell); }
    void removeIceView(int cell) override;
    void placeOneLayerIce(int cell) override;
    void flyIceToTarget(int cell) override;
    bool hasGrassView(int cell) override { return GrassBox.contains(cell); }
    void removeGrassView(int cell) override;
    void placeOneLayerGrass(int cell) override;
    bool hasChocolateView(int cell) override { return ChocolateBox.contains(cell); }
    void removeChocolateView(int cell) override;
    void placeGrowingChocolate(int cell) override;
    void showTransporterAnimation(int sender, int receiver) override;
    // Shows and runs the swallow cell's eating animation, hidden again when it ends; answers its
    // length. Without an animation to run, onEnd runs on a later frame.
    double runSwallowAnimation(int cell, std::function<void()> onEnd) override;
    // The stage picture "700<counter>.png", or hidden with no counter.
    void setSwallowStage(int cell, std::optional<int> counter) override;

    // ---- LockHost ----
    void showLockRemove(float x, float y) override;
    void doTask(int targetId, platform::Node& view, platform::NodePtr flyIcon) override;

    // ---- Pools, made once ----
    PoolOf<Lock> LockPool;
    PoolOf<CellAnimationView> RandomChangePool;
    PoolOf<SwallowSprite> SwallowSpritePool;
    PoolOf<CellAnimationView> SwallowAnimationPool;
    PoolOf<ObstacleView> IcePool;
    PoolOf<ObstacleView> Ice2LayerPool;
    PoolOf<ObstacleView> ChocolatePool;
    PoolOf<ObstacleView> GrassPool;
    PoolOf<ObstacleView> Grass2LayerPool;
    PoolOf<ObstacleView> ChocolateMakerPool;
    PoolOf<ObstacleView> DropHolePool;
    PoolOf<CropHole> HolePool;
    PoolOf<TransporterEnd> TransporterPool;
    PoolOf<TransporterEnd> TransportReceiverPool;

    // ---- Views on the board, by cell index ----
    BoxOf<Lock> LockBox;
    BoxOf<CellAnimationView> randomChangeBox;
    BoxOf<ObstacleView> IceBox;
    BoxOf<ObstacleView> ChocolateBox;
    BoxOf<ObstacleView> ChocolateMakerBox;
    BoxOf<ObstacleView> GrassBox;
    BoxOf<ObstacleView> DropHoleBox;
    BoxOf<TransporterEnd> TransporterBox;
    BoxOf<TransporterEnd> TransportReceiverBox;
    BoxOf<CropHole> HoleBox;
    BoxOf<SwallowSprite> topSwallowSpriteBox;
    BoxOf<CellAnimationView> swallowAnimationBox;

private:
    void makePools();
    PoolOf<ObstacleView> makeObstaclePool(const ObstacleView::Kind& kind, int count);
    void placeCellViews(int index, const Grid& cell);
    // Puts a view from the pool on a layer of a parent at the cell's centre, into the box.
    template <class View>
    std::shared_ptr<BoardView<View>> place(const PoolOf<View>& pool, BoxOf<View>& box, int index,
                                           platform::Node& parent, int layer);
    platform::Vec2 cellCentre(int index) const;

    Layers layers_;
    int columns_;
    int rows_;
    float cellWidth_;
    float cellHeight_;
    ShowParticle showParticle_;
    ReportTask reportTask_;
    // A copy of the ice flies to its counter, whose board slot the play has lowered.
    std::function<void(platform::Vec2 world)> iceToTarget_;
};
