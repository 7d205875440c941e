/*
 * Keeps a view for each obstacle the board's cells hold, taking it from a pool and filing it in a
 * box under the cell's index. A level load walks the cells and places what their flags ask for;
 * later hits look the view up by index, take it out of its box and either remove it or put a
 * thinner layer in its place. Views report back through callbacks that point at this object, which
 * passes bursts and target units on to the level. The boxes have to be emptied before another
 * level is placed.
 */
#include "script/level/ObstacleViews.h"

#include "engine/CommonTime.h"
#include "platform/render/SpriteFrameCache.h"
#include "script/board/GridUtil.h"
#include "script/shell/ChessLayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <cmath>

namespace {

inline constexpr float DROP_HOLE_DROP = 0.8f;  // cell heights below the cell's centre
inline constexpr const char* LOCK_PARTICLE = "xsul.plist";
// Any frame of the ornament sheet gives the sheet's texture.
inline constexpr const char* ORNAMENT_FRAME = "horizon.png";

// View can't be deduced from the arguments, so callers name it; Make is the factory that builds
// one view for the pool.
template <class View, class Make>
ObstacleViews::PoolOf<View> makePool(int count, Make make)
{
    return BoardViewPool<BoardView<View>>::create(count, std::move(make));
}

// Takes every view of a box off the board; the box is empty before any view leaves, so a view's
// exit finds no box to touch.
template <class Box>
void takeOffAll(Box& box)
{
    Box views;
    views.swap(box);
    for (auto& [index, view] : views)
        view->takeOff();
}

// Takes the box's view of a cell out of the box; none when the cell has no view there.
template <class Box>
typename Box::mapped_type takeOut(Box& box, int index)
{
    auto found = box.find(index);
    if (found == box.end())
        return nullptr;
    // The pointer is moved out before the erase, so the view outlives its box entry and the caller
    // holds it.
    typename Box::mapped_type view = std::move(found->second);
    box.erase(found);
    return view;
}

} // namespace

ObstacleViews::ObstacleViews(Layers layers, int columns, int rows, float cellWidth, float cellHeight,
                             ShowParticle showParticle, ReportTask reportTask, std::function<void(platform::Vec2 world)> iceToTarget)
    : layers_(layers), columns_(columns), rows_(rows), cellWidth_(cellWidth), cellHeight_(cellHeight),
      showParticle_(std::move(showParticle)), reportTask_(std::move(reportTask)), iceToTarget_(std::move(iceToTarget))
{
    makePools();
}

void ObstacleViews::makePools()
{
    const float w = cellWidth_;
    const float h = cellHeight_;
    const int perColumn = columns_ * 3;
    // Rounded up to a whole view: a board of 9 by 9 gives 24.3 and so 25 views, while perColumn
    // gives 27.
    const int perCell = static_cast<int>(std::ceil(columns_ * rows_ * 0.3));
    LockPool = makePool<Lock>(perColumn, [this, w, h] { return std::make_shared<BoardView<Lock>>(*this, w, h); });
    RandomChangePool = makePool<CellAnimationView>(perColumn, [w, h] {
        return std::make_shared<BoardView<CellAnimationView>>(std::to_string(CHESSID_RAND_CHANGE), w, h);
    });
    platform::SpriteFramePtr ornament = platform::SpriteFrameCache::instance().getSpriteFrameByName(ORNAMENT_FRAME);
    // Without the ornament frame the sheet is null, and the swallow sprites are built with that
    // null texture.
    platform::TexturePtr sheet = ornament ? ornament->getTexture() : nullptr;
    SwallowSpritePool = makePool<SwallowSprite>(perColumn, [sheet, w] {
        return std::make_shared<BoardView<SwallowSprite>>(sheet, w);
    });
    SwallowAnimationPool = makePool<CellAnimationView>(perColumn, [w, h] {
        return std::make_shared<BoardView<CellAnimationView>>(std::string(SWALLOW_ANIMATION_NAME), w, h);
    });
    IcePool = makeObstaclePool(ObstacleView::ICE, perCell);
    Ice2LayerPool = makeObstaclePool(ObstacleView::ICE_2LAYER, perCell);
    ChocolatePool = makeObstaclePool(ObstacleView::CHOCOLATE, perColumn);
    GrassPool = makeObstaclePool(ObstacleView::GRASS, perColumn);
    Grass2LayerPool = makeObstaclePool(ObstacleView::GRASS_2LAYER, perColumn);
    ChocolateMakerPool = makeObstaclePool(ObstacleView::CHOCOLATE_MAKER, perColumn);
    DropHolePool = makeObstaclePool(ObstacleView::DROP_HOLE, columns_);
    HolePool = makePool<CropHole>(columns_, [w, h] { return std::make_shared<BoardView<CropHole>>(w, h); });
    // The entrance pool first: the exit takes its size from the entrance's.
    platform::Node& board = layers_.board;
    TransporterPool = makePool<TransporterEnd>(columns_, [&board, w, h] {
        return std::make_shared<BoardView<TransporterEnd>>(TransporterEnd::Kind::Transporter, board, w, h);
    });
    TransportReceiverPool = makePool<TransporterEnd>(columns_, [&board, w, h] {
        return std::make_shared<BoardView<TransporterEnd>>(TransporterEnd::Kind::TransportReceiver, board, w, h);
    });
}

ObstacleViews::PoolOf<ObstacleView> ObstacleViews::makeObstaclePool(const ObstacleView::Kind& kind, int count)
{
    // The factory keeps the kind by reference and the callbacks keep this object, so both have to
    // stay alive as long as the pool can make views and the views can call back.
    return makePool<ObstacleView>(count, [this, &kind] {
        return std::make_shared<BoardView<ObstacleView>>(
            kind, cellWidth_, cellHeight_,
            [this](const std::string& particle, float x, float y) { showParticle_(particle, x, y); },
            [this](int taskId, platform::Node& view) { doTask(taskId, view, nullptr); });
    });
}

// ---- Level load and reset ----

void ObstacleViews::placeLevel(const Board& board)
{
    // Cells are numbered from 1, so the last index is cellCount() itself.
    for (int index = 1; index <= board.cellCount(); ++index)
        placeCellViews(index, *board.at(index));
}

// The flags are tested one by one, not as alternatives, so a single cell can get several views,
// for example ice together with a lock. Each lands in its own box under the same index.
void ObstacleViews::placeCellViews(int index, const Grid& cell)
{
    platform::ClippingNode& crop = layers_.crop;
    // The hole becomes a child of the clipping node's stencil, not of the clipping node, so it
    // shapes where the pieces are drawn.
    if (cell.isEmpty)
        place(HolePool, HoleBox, index, *crop.getStencil(), 0);
    if (cell.hasLock)
        place(LockPool, LockBox, index, crop, CHESSLAYER_LOCK);
    if (cell.isRandChange)
        place(RandomChangePool, randomChangeBox, index, crop, CHESSLAYER_RANDOM_CHANGE);
    if (cell.isSwallow) {
        // place() makes the view visible, so both swallow views are hidden after it. They wait in
        // their boxes until runSwallowAnimation() or setSwallowStage() needs them.
        place(SwallowSpritePool, topSwallowSpriteBox, index, layers_.ornament, CHESSLAYER_TOP)->setVisible(false);
        place(SwallowAnimationPool, swallowAnimationBox, index, crop, CHESSLAYER_TOP)->setVisible(false);
    }
    // Both thicknesses share IceBox, so a hit finds the ice by cell alone; the ice id only selects
    // the pool.
    if (cell.hasIce)
        place(cell.iceId >= TWO_LAYER_ICEID ? Ice2LayerPool : IcePool, IceBox, index, crop, CHESSLAYER_ICE);
    if (cell.isChocolate)
        place(ChocolatePool, ChocolateBox, index, crop, CHESSLAYER_CHOCOLATE)->shouldPlayAnimation(false);
    if (cell.isGrass)
        place(cell.grassId >= 2 ? Grass2LayerPool : GrassPool, GrassBox, index, crop, CHESSLAYER_GRASS);
    if (cell.isChocolateMaker)
        place(ChocolateMakerPool, ChocolateMakerBox, index, crop, 0);
    if (cell.isDropHole) {
        auto hole = place(DropHolePool, DropHoleBox, index, layers_.board, CHESSLAYER_DROPHOLE);
        // place() has just set the position afresh, so the shift doesn't add up when a pooled view
        // is used again. With cells 80 high the hole sits 64 below the centre.
        hole->setPositionY(hole->getPositionY() - DROP_HOLE_DROP * cellHeight_);
    }
    // Pool and box are held as pointers because the loop has to write to the real box, not to a
    // copy. A cell with both flags gets an end from each pool.
    for (auto [flag, pool, box] : {std::tuple{cell.isTransportSender, &TransporterPool, &TransporterBox},
                                   std::tuple{cell.isTransportReceiver, &TransportReceiverPool, &TransportReceiverBox}}) {
        if (!flag)
            continue;
        std::shared_ptr<BoardView<TransporterEnd>> end = (*pool)->get();
        const platform::Vec2 centre = cellCentre(index);
        // The ends bring their own offset and draw layer, which is why they don't go through
        // place().
        end->setViewPosition(centre.x, centre.y + end->offsetFromCellCentre());
        if (!end->getParent())
            layers_.board.addChild(end, end->drawLayer());
        (*box)[index] = end;
    }
}

template <class View>
std::shared_ptr<BoardView<View>> ObstacleViews::place(const PoolOf<View>& pool, BoxOf<View>& box, int index,
                                                      platform::Node& parent, int layer)
{
    std::shared_ptr<BoardView<View>> view = pool->get();
    const platform::Vec2 centre = cellCentre(index);
    view->setPosition(centre.x, centre.y);
    view->setVisible(true);
    // A view that is already a child of this parent isn't added a second time; it keeps the layer
    // it has.
    if (view->getParent() != &parent)
        parent.addChild(view, layer);
    // This overwrites an entry the cell may already have without taking that view off the board,
    // so a caller replacing a view has to take the old one out first.
    box[index] = view;
    return view;
}

void ObstacleViews::empty()
{
    // Every box needs its line here; the views of a box left out would stay on the board into the
    // next level.
    takeOffAll(HoleBox);
    takeOffAll(LockBox);
    takeOffAll(randomChangeBox);
    takeOffAll(IceBox);
    takeOffAll(ChocolateBox);
    takeOffAll(ChocolateMakerBox);
    takeOffAll(GrassBox);
    takeOffAll(DropHoleBox);
    takeOffAll(TransporterBox);
    takeOffAll(TransportReceiverBox);
    takeOffAll(topSwallowSpriteBox);
    takeOffAll(swallowAnimationBox);
}

platform::Vec2 ObstacleViews::cellCentre(int index) const
{
    return platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))};
}

// ---- Hits ----

void ObstacleViews::removeLockView(int cell)
{
    if (auto lock = takeOut(LockBox, cell))
        lock->remove();
}

void ObstacleViews::removeIceView(int cell)
{
    if (auto ice = takeOut(IceBox, cell))
        ice->remove();
}

// The old view leaves by takeOff(), as in empty(), while remove() serves the hits that clear the
// cell. It must go first, since place() would only overwrite its entry.
void ObstacleViews::placeOneLayerIce(int cell)
{
    if (auto old = takeOut(IceBox, cell))
        old->takeOff();
    place(IcePool, IceBox, cell, layers_.crop, CHESSLAYER_ICE);
}

void ObstacleViews::removeGrassView(int cell)
{
    if (auto grass = takeOut(GrassBox, cell))
        grass->remove();
}

// Same order as placeOneLayerIce(): old view out, then the single layer in. The box is shared by
// both thicknesses, so hasGrassView() holds again once this returns.
void ObstacleViews::placeOneLayerGrass(int cell)
{
    if (auto old = takeOut(GrassBox, cell))
        old->takeOff();
    place(GrassPool, GrassBox, cell, layers_.crop, CHESSLAYER_GRASS);
}

void ObstacleViews::removeChocolateView(int cell)
{
    if (auto chocolate = takeOut(ChocolateBox, cell))
        chocolate->remove();
}

// This can't use place(), which adds the view to its parent before returning it. The grow-in flag
// is read when the view enters the scene, so here it is set before addChild().
void ObstacleViews::placeGrowingChocolate(int cell)
{
    if (auto old = takeOut(ChocolateBox, cell))
        old->takeOff();
    std::shared_ptr<BoardView<ObstacleView>> chocolate = ChocolatePool->get();
    chocolate->shouldPlayAnimation(true);
    const platform::Vec2 centre = cellCentre(cell);
    chocolate->setPosition(centre.x, centre.y);
    chocolate->setVisible(true);
    layers_.crop.addChild(chocolate, CHESSLAYER_CHOCOLATE);
    ChocolateBox[cell] = chocolate;
}

void ObstacleViews::showTransporterAnimation(int sender, int receiver)
{
    // The two ends are looked up separately, so a missing one doesn't stop the other from playing.
    if (auto found = TransporterBox.find(sender); found != TransporterBox.end())
        found->second->showAnimation(sender);
    if (auto found = TransportReceiverBox.find(receiver); found != TransportReceiverBox.end())
        found->second->showAnimation(receiver);
}

double ObstacleViews::runSwallowAnimation(int cell, std::function<void()> onEnd)
{
    auto found = swallowAnimationBox.find(cell);
    if (found == swallowAnimationBox.end() || found->second->getDuration() <= 0) {
        Common::delayExecute(std::move(onEnd), 0);
        return 0;
    }
    CellAnimationView& view = *found->second;
    view.setVisible(true);
    // The callback holds the view weakly, so a pending run doesn't keep it alive. onEnd is outside
    // the check and runs even when the view is gone.
    view.runOnce([weak = std::weak_ptr<platform::Node>(view.shared_from_this()), onEnd = std::move(onEnd)] {
        if (auto shown = weak.lock())
            shown->setVisible(false);
        onEnd();
    });
    return view.getDuration();
}

void ObstacleViews::setSwallowStage(int cell, std::optional<int> counter)
{
    auto found = topSwallowSpriteBox.find(cell);
    if (found == topSwallowSpriteBox.end())
        return;
    SwallowSprite& picture = *found->second;
    if (!counter) {
        picture.setVisible(false);
        return;
    }
    // The counter is added to the base number, not appended as text: a base of 100 and a counter
    // of 3 would give "103.png".
    const std::string frame = std::to_string(SWALLOW_BOTTOM + *counter) + ".png";
    // Only the frame's rectangle is handed over, so the stage pictures have to lie on the sheet
    // the sprite was built with. If the frame is missing, the picture stays as it was.
    if (platform::SpriteFramePtr stage = platform::SpriteFrameCache::instance().getSpriteFrameByName(frame))
        picture.showStage(stage->getRect());
}

// ---- Bursts and targets ----

void ObstacleViews::showLockRemove(float x, float y)
{
    showParticle_(LOCK_PARTICLE, x, y);
}

void ObstacleViews::doTask(int targetId, platform::Node& view, platform::NodePtr)
{
    const platform::Node* parent = view.getParent();
    reportTask_(targetId, parent ? parent->convertToWorldSpace(view.getPosition()) : view.getPosition());
}

void ObstacleViews::flyIceToTarget(int cell)
{
    // The start point comes from the cell, not from the ice view, so this works whether or not the
    // view is still in its box.
    iceToTarget_(layers_.board.convertToWorldSpace(cellCentre(cell)));
}
