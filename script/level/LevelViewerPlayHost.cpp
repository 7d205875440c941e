/*
 * Answers the board's play from the scene: rule calls are passed on to the parts of play_, and
 * display calls act on the piece view that ChessBox holds for a cell. Moving or swapping pieces
 * between cells means changing the map, while their place on screen is set by separate calls.
 * Offers return at once and give their result later through offerClosed().
 */
#include "script/level/LevelViewer.h"
#include "engine/ui/XCustomAction.h"

#include "script/shell/SequencePlayer.h"

#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/shell/Helper.h"
#include "script/shell/SoundGroup.h"

// The scene's side of the board's play: the play decides, the scene shows it on its views.
// Every call names a cell; a cell without that view is left alone.

namespace {

// The action gets a plain reference and runs while the map still holds the view. An action that
// erased its own cell could destroy the view it is working on, so removals are written out by hand
// below.
template <class Views, class Action>
void withView(Views& views, int cell, Action action)
{
    auto found = views.find(cell);
    if (found != views.end())
        action(*found->second);
}

} // namespace

// ---- The rules' calls, handed to the play ----

void LevelViewer::removeOneChess(int cell, Board&, int removalType)
{
    play_->removal().removeOneChess(cell, removalType, false);
}

void LevelViewer::changeToSpecial(int cell, SpecialKind kind, Board&)
{
    play_->specials().changeToSpecial(cell, kind);
}

void LevelViewer::changeToNormal(int cell, Board&)
{
    play_->specials().changeToNormal(cell);
}

void LevelViewer::combineMoveToOneChess(int target, const Cells& cells)
{
    play_->specials().combineMoveToOneChess(target, cells);
}

bool LevelViewer::postHintFound()
{
    return play_->hint().postHint();
}

void LevelViewer::cancelHint()
{
    // Unlike the other calls passed to the play, this one also works while play_ is null, when
    // there is no hint to cancel.
    if (play_)
        play_->hint().cancelHint();
}

void LevelViewer::setMatchLxL(int cell, bool marked)
{
    withView(ChessBox, cell, [marked](Chess& view) { view.setMatchLxL(marked); });
}

bool LevelViewer::isMatchLxL(int cell)
{
    auto found = ChessBox.find(cell);
    // A cell without a view counts as not marked; the end() test has to come first because the
    // iterator is dereferenced after it.
    return found != ChessBox.end() && found->second->isMatchLxL();
}

void LevelViewer::playEffectSound(std::string_view file)
{
    Helper::playEffect(file);
}

void LevelViewer::sendMovechessEvent(double delay)
{
    play_->fall().sendMovechessEvent(delay);
}

bool LevelViewer::tryRemoveExistsSpecialItem()
{
    return play_->bonus().tryRemoveExistsSpecialItem();
}

void LevelViewer::bounceTime()
{
    play_->bonus().bounceTime();
}

// ---- Piece views ----

void LevelViewer::setChessViewItem(int cell, int pieceId)
{
    withView(ChessBox, cell, [pieceId](Chess& view) { view.setItem(pieceId); });
}

void LevelViewer::removeChessView(int cell, double time, std::optional<int> removalType)
{
    auto found = ChessBox.find(cell);
    if (found == ChessBox.end())
        return;
    // This copy keeps the view alive past the erase. The view is told to go while it is still in
    // the map, and the erase is by key, so it doesn't depend on the iterator staying valid through
    // remove().
    std::shared_ptr<Chess> view = found->second;
    view->remove(time, cell, removalType);
    ChessBox.erase(cell);
}

void LevelViewer::topRemoveChess(int cell)
{
    auto found = ChessBox.find(cell);
    if (found == ChessBox.end())
        return;
    std::shared_ptr<Chess> view = found->second;
    // The cell is emptied before topRemove() runs, the reverse of removeChessView(), so code
    // reached from there already finds the cell without a view. The local shared pointer keeps the
    // piece alive meanwhile.
    ChessBox.erase(found);
    view->topRemove();
}

void LevelViewer::moveChessView(int from, int to)
{
    auto found = ChessBox.find(from);
    if (found == ChessBox.end())
        return;
    std::shared_ptr<Chess> view = found->second;
    ChessBox.erase(found);
    // Any view already stored at the target cell is replaced. Just the map changes here; the piece
    // is moved on screen by queueMoveTo() or setChessPosition().
    ChessBox[to] = view;
}

void LevelViewer::swapChessViews(int first, int second)
{
    // Both cells must have a view, otherwise neither changes. The swap exchanges the pointers and
    // leaves both pieces where they are drawn.
    auto a = ChessBox.find(first);
    auto b = ChessBox.find(second);
    if (a != ChessBox.end() && b != ChessBox.end())
        std::swap(a->second, b->second);
}

void LevelViewer::setBelongToTarget(int cell, bool belongs)
{
    withView(ChessBox, cell, [belongs](Chess& view) { view.setBelongToTarget(belongs); });
}

void LevelViewer::queueMoveTo(int cell, double x, double y, double time)
{
    withView(ChessBox, cell, [=](Chess& view) { view.moveTo(static_cast<float>(x), static_cast<float>(y), time); });
}

void LevelViewer::queueDropPop(int cell)
{
    withView(ChessBox, cell, [this](Chess& view) {
        // A weak pointer, so the stored callback doesn't keep the sprite alive; if the sprite has
        // gone by the time the action runs, nothing is played.
        std::weak_ptr<platform::Node> sprite = view.sprite().shared_from_this();
        view.pushAction(XCallFunc::create(forThisLevel([sprite] {
            if (auto node = sprite.lock())
                SequencePlayer::play(*node, "ChessDropPop");
        })));
    });
}

void LevelViewer::clearChessEvents(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.clearEvent(); });
}

void LevelViewer::setChessPosition(int cell, double x, double y)
{
    withView(ChessBox, cell, [=](Chess& view) { view.setLuaPosition(static_cast<float>(x), static_cast<float>(y)); });
}

void LevelViewer::getChessPosition(int cell, double& x, double& y)
{
    // The cell's own grid position is the answer when it has no view. With a view, the view's
    // present position replaces it, which may lie between cells while a piece moves.
    x = GridUtil::getPosX(cell);
    y = GridUtil::getPosY(cell);
    withView(ChessBox, cell, [&](Chess& view) {
        x = view.getPositionX();
        y = view.getPositionY();
    });
}

void LevelViewer::setChessLook(int cell, ChessLook look, bool on)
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

void LevelViewer::removeBoomFont(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.removeBoomFont(); });
}

void LevelViewer::setChessVisible(int cell, bool visible)
{
    withView(ChessBox, cell, [visible](Chess& view) { visible ? view.show() : view.hide(); });
}

void LevelViewer::flipChessX(int cell, bool flipped)
{
    withView(ChessBox, cell, [flipped](Chess& view) { view.flipX(flipped); });
}

std::string LevelViewer::getCurAnimationName(int cell)
{
    auto found = ChessBox.find(cell);
    return found == ChessBox.end() ? std::string() : found->second->getCurAnimationName();
}

void LevelViewer::runClimbGinger(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.runClimbGinger(); });
}

void LevelViewer::runMouseMove(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.runMouseMove(); });
}

void LevelViewer::randomChangeView(int cell, int newId)
{
    auto marker = obstacleViews->randomChangeBox.find(cell);
    // Null when the cell has no marker view, so randomChange() must accept a null marker.
    CellAnimationView* markerView = marker == obstacleViews->randomChangeBox.end() ? nullptr : marker->second.get();
    // The grid cell is dereferenced inside the action, so it has to exist just when a piece view
    // does. The sound below plays in either case.
    withView(ChessBox, cell, [&](Chess& view) { view.randomChange(newId, markerView, *leveldata().at(cell)); });
    Helper::playEffect(SOUND_RANDOM_CHANGE_CHESS);
}

void LevelViewer::hintChess(int cell, bool on)
{
    withView(ChessBox, cell, [on](Chess& view) { view.hint(on); });
}

void LevelViewer::combineMoveToTarget(int cell, double time, double x, double y)
{
    withView(ChessBox, cell,
             [=](Chess& view) { view.combineMoveToTarget(time, static_cast<float>(x), static_cast<float>(y)); });
}

void LevelViewer::queueSpriteScale(int cell, double delay, double time, bool grow)
{
    withView(ChessBox, cell, [=](Chess& view) {
        CustomSprite& sprite = view.sprite();
        // The delay is queued on the sprite ahead of the scaling. Growing ends at the sprite's own
        // original scale, not at 1, so a sprite drawn at 0.8 returns to 0.8; shrinking ends at 0.
        sprite.pushAction(XDelayTime::create(delay));
        sprite.pushAction(grow ? XScaleTo::create(time, sprite.originalX, sprite.originalY)
                               : XScaleTo::create(time, 0, 0));
    });
}

void LevelViewer::setSpriteScaleZero(int cell)
{
    withView(ChessBox, cell, [](Chess& view) { view.sprite().setScale(0); });
}

// ---- Sounds and the head-up display ----

void LevelViewer::getMoveLabelInBoard(double& x, double& y)
{
    const platform::Node& label = *layoutObject("MoveTimesLabel");
    // The label's position is relative to its parent, so it goes through world space before it can
    // be expressed in this node's coordinates.
    const platform::Vec2 world = label.getParent()->convertToWorldSpace(label.getPosition());
    const platform::Vec2 local = convertToNodeSpace(world);
    x = local.x;
    y = local.y;
}

void LevelViewer::playRemoveSound()
{
    // The resolver resets this group and the landing one when it hands touch back to the player.
    removeSound_->play();
}

void LevelViewer::playLandSound()
{
    landSound_->play();
}

void LevelViewer::raiseTarget(int pieceId)
{
    features.hud.raiseTarget(pieceId);
}

void LevelViewer::playShuffleNotice(std::function<void()> onEnd)
{
    platform::Node& notice = *layoutObject("shufflePicture");
    notice.setVisible(true);
    // The notice is hidden before onEnd runs, so whatever onEnd starts is not covered by it. onEnd
    // is called unchecked and must therefore hold a function.
    SequencePlayer::play(notice, "MatchCompletePopAnimation", 0, forThisLevel([&notice, onEnd = std::move(onEnd)] {
        notice.setVisible(false);
        onEnd();
    }));
}

bool LevelViewer::showBuyMoves()
{
    // True says that the offer was opened, not that it was bought. The answer reaches afterOffer()
    // through the callback.
    features.dialogs.openOffer(LevelDialogs::Offer::BuyMoves, offerClosed(LevelDialogs::Offer::BuyMoves));
    return true;
}

bool LevelViewer::showBuyGinger(const std::string& animationName)
{
    // Stored before the offer opens, because gameOver() keeps this animation when the failure is a
    // ginger one and would otherwise put "cartoonFail" in its place.
    features.mascot.cartoonAnimation = animationName;
    features.dialogs.openOffer(LevelDialogs::Offer::BuyGinger, offerClosed(LevelDialogs::Offer::BuyGinger));
    return true;
}

bool LevelViewer::showBuyCancelBoom()
{
    features.dialogs.openOffer(LevelDialogs::Offer::BuyCancelBoom, offerClosed(LevelDialogs::Offer::BuyCancelBoom));
    return true;
}
