/*
 * Holds the view of each piece on the board, filed by cell index, and turns the play's requests by
 * cell into calls on that view. Views come from a pool, are placed from the board's cells at level
 * load, and change index as pieces move or swap. Most requests alter only the picture;
 * setChessItem() also writes the piece into the board's cell. In the other direction the views
 * call this object as their host, and it passes target units, collected pieces and bursts on to
 * the tasks and effects.
 */
#include "script/level/PieceViews.h"

#include "script/level/BoardEffects.h"
#include "script/level/ObstacleViews.h"
#include "script/level/TargetTasks.h"

#include "engine/ui/XCustomAction.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/SpriteBatchNode.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelRun.h"
#include "script/shell/ChessLayer.h"
#include "script/shell/Helper.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <cmath>

namespace {

// A cell without a view is skipped silently, so callers needn't check first. The action gets a
// plain reference and the box may hold the last owner, so an action must not erase the cell's
// entry; the methods that take views out hold their own pointer instead.
template <class Action>
void withView(std::map<int, std::shared_ptr<Chess>>& views, int cell, Action action)
{
    auto found = views.find(cell);
    if (found != views.end())
        action(*found->second);
}

// One run of the named animation in seconds; 0 when the cache lacks it.
double animationDuration(const std::string& name)
{
    // A throwaway sprite is loaded just to read the length; it is never added to a scene.
    auto sprite = platform::AnimationSprite::create();
    return sprite->setAnimation(name, false, false) ? sprite->getDuration() : 0.0;
}

platform::Vec2 cellCentre(int index)
{
    return platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))};
}

} // namespace

PieceViews::PieceViews(platform::ClippingNode& crop, Board& board, const Chess::Sizes& sizes, BoardEffects& effects,
                       TargetTasks& tasks, ObstacleViews& obstacles, const LevelRun& run)
    : crop_(crop), board_(board), effects_(effects), tasks_(tasks), obstacles_(obstacles), run_(run)
{
    // Batches go in before any view is made, because spriteParentFor() answers a batch only when
    // it hangs in crop_.
    addPieceBatches();
    const GridModel& model = GridModel::instance();
    chessPool = std::make_shared<ObjectPool<Chess>>([this, sizes] {
        std::shared_ptr<Chess> view = Chess::create(*this, sizes);
        view->setReturnToPool([this](const std::shared_ptr<Chess>& chess) {
            // reset() clears the pointer before the pool itself is destroyed, so a view handed
            // back during the teardown finds null here and is dropped instead of being put into a
            // dying pool.
            if (chessPool)
                chessPool->put(chess);
        });
        return view;
    });
    // Half as many views again as there are cells, rounded up: 9 by 9 gives 121.5 and so 122. The
    // spare ones cover views that have left their cell but not yet come back.
    chessPool->increase(static_cast<int>(std::ceil(model.Column * model.Row * 1.5)));
    // Both lengths are measured once here, so later uses needn't load an animation to learn them.
    gingerClimbTime_ = animationDuration(std::to_string(ChessList[0]) + "-2");
    mouseMoveTime_ = animationDuration(std::to_string(CHESSID_MOUSE_MOVE));
}

PieceViews::~PieceViews()
{
    chessPool.reset();
}

// Every animation group draws in its own batch, at the group's layer of the clipping node.
void PieceViews::addPieceBatches()
{
    for (const auto& [animation, batch] : Helper::getChessBatches()) {
        if (!batch.batch || batch.batch->getParent() == &crop_)
            continue;
        // Passing false moves the batch without the cleanup that would stop its running actions.
        batch.batch->removeFromParent(false);
        crop_.addChild(batch.batch, batch.zorder);
    }
}

platform::Node& PieceViews::spriteParentFor(const std::string& animation)
{
    const std::optional<Helper::ChessBatch> batch = Helper::chessBatch(animation);
    // A batch that hangs elsewhere counts as none, so a sprite never ends up outside this clipping
    // node.
    if (batch && batch->batch && batch->batch->getParent() == &crop_)
        return *batch->batch;
    return crop_;
}

platform::Node& PieceViews::removalBatch()
{
    // Dereferenced without a check, so the effects must have their batch before a removal asks for
    // it.
    return *effects_.removeAnimationBatch;
}

// ---- Placing and emptying ----

// Every playable cell with a piece gets its view, with the look its cell holds.
void PieceViews::placeLevel()
{
    for (int index = 1; index <= board_.cellCount(); ++index) {
        const Grid& cell = *board_.at(index);
        if (cell.isEmpty || cell.bubble == 0)
            continue;
        std::shared_ptr<Chess> view = placeChessIntoView(index, cell.bubble);
        // Zero is a valid count and still shows the bomb; a negative count means the piece has
        // none.
        if (cell.boomCount >= 0)
            view->setBoom(cell.boomCount);
        // At most one of these three looks is set, with the row first: a cell marked both
        // isMatch4H and isMatchL shows the row look. The gingerbread look is tested apart and can
        // come on top.
        if (cell.isMatch4H)
            view->setRemoveRow(true);
        else if (cell.isMatch4V)
            view->setRemoveColumn(true);
        else if (cell.isMatchL)
            view->setRemoveMatrix(true);
        if (cell.isGingerbread)
            view->setGingerbread(true);
    }
}

void PieceViews::empty()
{
    std::map<int, std::shared_ptr<Chess>> views;
    // The box is emptied before the views leave, so a call back into this object during
    // topRemove() meets an empty box and can't upset the loop.
    views.swap(ChessBox);
    for (auto& [index, view] : views)
        view->topRemove();
}

std::shared_ptr<Chess> PieceViews::placeChessIntoView(int index, int item)
{
    std::shared_ptr<Chess> view = chessPool->get();
    // The entry has to exist before setChessItem(), which looks the view up in the box and does
    // nothing without it. The view joins the scene last, with its item and position already set.
    ChessBox[index] = view;
    setChessItem(index, item);
    if (!view->getParent())
        crop_.addChild(view, CHESSLAYER_BUBBLE + 1);
    return view;
}

// The pointer is borrowed from the box, so it shouldn't be kept across calls that remove or move
// pieces.
Chess* PieceViews::view(int cell)
{
    auto found = ChessBox.find(cell);
    return found == ChessBox.end() ? nullptr : found->second.get();
}

// ---- What the play asks ----

void PieceViews::setChessItem(int index, int item)
{
    auto found = ChessBox.find(index);
    if (found == ChessBox.end())
        return;
    found->second->setItem(item);
    const platform::Vec2 centre = cellCentre(index);
    found->second->setLuaPosition(centre.x, centre.y);
    if (Grid* cell = board_.at(index)) {
        // The board stores 16 bits, so an item has to fit in 0 to 65535; 65536 would wrap to 0.
        cell->bubble = static_cast<std::uint16_t>(item);
        cell->nodata = false;
        cell->isEmpty = false;
    }
}

// Changes the picture alone and leaves the board's cell as it is, unlike setChessItem().
void PieceViews::setChessViewItem(int cell, int pieceId)
{
    withView(ChessBox, cell, [pieceId](Chess& view) { view.setItem(pieceId); });
}

void PieceViews::removeChessView(int cell, double time, std::optional<int> removalType)
{
    auto found = ChessBox.find(cell);
    if (found == ChessBox.end())
        return;
    std::shared_ptr<Chess> view = found->second;
    // The view is still in the box while remove() runs, unlike in topRemoveChess(). Erasing by key
    // afterwards stays valid even if the call has changed the box, where the iterator might not.
    view->remove(time, cell, removalType);
    ChessBox.erase(cell);
}

void PieceViews::topRemoveChess(int cell)
{
    auto found = ChessBox.find(cell);
    if (found == ChessBox.end())
        return;
    std::shared_ptr<Chess> view = found->second;
    ChessBox.erase(found);
    view->topRemove();
}

// Only the index changes; the view stays where it is on the screen until it is moved. A view
// already filed under the target cell loses its entry, so that cell should be free.
void PieceViews::moveChessView(int from, int to)
{
    auto found = ChessBox.find(from);
    if (found == ChessBox.end())
        return;
    std::shared_ptr<Chess> view = found->second;
    ChessBox.erase(found);
    ChessBox[to] = view;
}

void PieceViews::swapChessViews(int first, int second)
{
    auto a = ChessBox.find(first);
    auto b = ChessBox.find(second);
    // Nothing is exchanged unless both cells have a view; a piece going to a free cell needs
    // moveChessView().
    if (a != ChessBox.end() && b != ChessBox.end())
        std::swap(a->second, b->second);
}

void PieceViews::setBelongToTarget(int cell, bool belongs)
{
    withView(ChessBox, cell, [belongs](Chess& view) { view.setBelongToTarget(belongs); });
}

bool PieceViews::isMatchLxL(int cell)
{
    auto found = ChessBox.find(cell);
    return found != ChessBox.end() && found->second->isMatchLxL();
}

void PieceViews::setMatchLxL(int cell, bool marked)
{
    withView(ChessBox, cell, [marked](Chess& view) { view.setMatchLxL(marked); });
}

void PieceViews::queueMoveTo(int cell, double x, double y, double time)
{
    withView(ChessBox, cell, [=](Chess& view) { view.moveTo(static_cast<float>(x), static_cast<float>(y), time); });
}

void PieceViews::queueDropPop(int cell)
{
    withView(ChessBox, cell, [this](Chess& view) {
        // The queued call keeps only a weak pointer, so it neither holds the sprite alive nor
        // touches one that is gone.
        std::weak_ptr<platform::Node> sprite = view.sprite().shared_from_this();
        view.pushAction(XCallFunc::create(run_.guard([sprite] {
            if (auto node = sprite.lock())
                SequencePlayer::play(*node, "ChessDropPop");
        })));
    });
}

void PieceViews::clearChessEvents(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.clearEvent(); });
}

void PieceViews::setChessPosition(int cell, double x, double y)
{
    withView(ChessBox, cell, [=](Chess& view) { view.setLuaPosition(static_cast<float>(x), static_cast<float>(y)); });
}

void PieceViews::getChessPosition(int cell, double& x, double& y)
{
    // The cell's centre is the answer when there is no view. Otherwise the view's own position
    // replaces it, which differs from the centre while the piece is on its way.
    x = GridUtil::getPosX(cell);
    y = GridUtil::getPosY(cell);
    withView(ChessBox, cell, [&](Chess& view) {
        x = view.getPositionX();
        y = view.getPositionY();
    });
}

void PieceViews::setChessLook(int cell, ChessLook look, bool on)
{
    withView(ChessBox, cell, [look, on](Chess& view) {
        switch (look) {
        case ChessLook::RemoveRow: view.setRemoveRow(on); break;
        case ChessLook::RemoveColumn: view.setRemoveColumn(on); break;
        case ChessLook::RemoveMatrix: view.setRemoveMatrix(on); break;
        case ChessLook::Gingerbread: view.setGingerbread(on); break;
        case ChessLook::FirstCollectJewel: view.setFirstCollectJewel(on); break;
        }
    });
}

void PieceViews::removeBoomFont(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.removeBoomFont(); });
}

void PieceViews::setChessVisible(int cell, bool visible)
{
    withView(ChessBox, cell, [visible](Chess& view) { visible ? view.show() : view.hide(); });
}

void PieceViews::flipChessX(int cell, bool flipped)
{
    withView(ChessBox, cell, [flipped](Chess& view) { view.flipX(flipped); });
}

std::string PieceViews::getCurAnimationName(int cell)
{
    auto found = ChessBox.find(cell);
    return found == ChessBox.end() ? std::string() : found->second->getCurAnimationName();
}

void PieceViews::runClimbGinger(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.runClimbGinger(); });
}

void PieceViews::runMouseMove(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.runMouseMove(); });
}

void PieceViews::randomChangeView(int cell, int newId)
{
    auto marker = obstacles_.randomChangeBox.find(cell);
    CellAnimationView* markerView = marker == obstacles_.randomChangeBox.end() ? nullptr : marker->second.get();
    // The board's cell is dereferenced only when a view exists, so a view's index must be a real
    // cell. The marker may be null, and the sound plays in either case.
    withView(ChessBox, cell, [&](Chess& view) { view.randomChange(newId, markerView, *board_.at(cell)); });
    Helper::playEffect(SOUND_RANDOM_CHANGE_CHESS);
}

void PieceViews::hintChess(int cell, bool on)
{
    withView(ChessBox, cell, [on](Chess& view) { view.hint(on); });
}

void PieceViews::combineMoveToTarget(int cell, double time, double x, double y)
{
    withView(ChessBox, cell,
             [=](Chess& view) { view.combineMoveToTarget(time, static_cast<float>(x), static_cast<float>(y)); });
}

void PieceViews::queueSpriteScale(int cell, double delay, double time, bool grow)
{
    withView(ChessBox, cell, [=](Chess& view) {
        CustomSprite& sprite = view.sprite();
        // The wait is queued ahead of the scaling, so the sprite holds its size for the delay
        // first. Growing ends at the sprite's original scales, not at 1.
        sprite.pushAction(XDelayTime::create(delay));
        sprite.pushAction(grow ? XScaleTo::create(time, sprite.originalX, sprite.originalY)
                               : XScaleTo::create(time, 0, 0));
    });
}

// Prepares a grow-in: the sprite stays invisible until something scales it up, such as
// queueSpriteScale() with grow set.
void PieceViews::setSpriteScaleZero(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.sprite().setScale(0); });
}

// ---- What the views ask ----

void PieceViews::doTask(int targetId, Chess& view, platform::NodePtr)
{
    // The unit starts from the view's place on the screen, worked out at the moment of this call.
    tasks_.countUnit(targetId, TargetTasks::placeOnScreen(view));
}

void PieceViews::addColorLine(int cell, int direction)
{
    effects_.addColorLine(cell, direction);
}

void PieceViews::collectRemovedPiece(int cell, Chess& view)
{
    tasks_.collectRemovedPiece(cell, view);
}

void PieceViews::showParticle(const std::string& name, platform::Vec2 at)
{
    effects_.showParticle(name, at);
}
