#include "script/level/Chess.h"
#include "engine/ui/XCustomAction.h"

#include "script/level/ChessParticle.h"
#include "script/level/LevelConstants.h"
#include "script/level/play/CellAnimationView.h"

#include "engine/ui/LayoutMarks.h"
#include "platform/core/CallFunc.h"
#include "platform/core/DelayTime.h"
#include "platform/core/FadeIn.h"
#include "platform/core/FadeOut.h"
#include "platform/core/ScaleTo.h"
#include "platform/core/Sequence.h"
#include "script/board/Grid.h"
#include "script/board/RuleConstants.h"
#include "script/shell/SequencePlayer.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <string>

namespace {

constexpr int kSpriteLayer = 5;
constexpr int kAlertLayer = 3;

// Sequences scale by factors of a node's base scale.
void setBaseScale(platform::Node& node, float scaleX, float scaleY)
{
    LayoutMarks& marks = LayoutMarks::of(node);
    marks.originalX = scaleX;
    marks.originalY = scaleY;
}

} // namespace

std::shared_ptr<Chess> Chess::create(ChessHost& host, const Sizes& sizes)
{
    CellWidth = sizes.cellWidth;
    CellHeight = sizes.cellHeight;
    Width = sizes.cellWidth * sizes.chessScale;
    Height = sizes.cellHeight * sizes.chessScale;
    BarrierWidth = sizes.cellWidth * sizes.barrierScale;
    BarrierHeight = sizes.cellHeight * sizes.barrierScale;
    BoomAlertValue = sizes.boomAlertValue;

    auto chess = std::make_shared<Chess>(host);
    chess->setAnchorPoint(platform::Vec2{0.5f, 0.5f});
    chess->setNodeEventEnabled(true);
    chess->sprite_ = CustomSprite::create(Width, Height);
    chess->removeAnimation_ = platform::AnimationSprite::create();
    chess->removeAnimation_->setAnimation("remove", false, false);
    chess->effect_ = platform::AnimationSprite::create();
    chess->boomLook_ = sizes.boom;
    return chess;
}

void Chess::setReturnToPool(std::function<void(const std::shared_ptr<Chess>&)> returnToPool)
{
    returnToPool_ = std::move(returnToPool);
}

void Chess::attachSprite()
{
    sprite_->setPosition(getPosition());
    host_.spriteParentFor(sprite_->getAnimationName()).addChild(sprite_, kSpriteLayer);
}

// The sprite keeps its queue while it moves into the batch of its new animation.
void Chess::changeAnimation(const std::string& name, bool loop)
{
    ActionQueue::State queue = sprite_->getAction();
    sprite_->removeFromParent(false);
    sprite_->setCustomAnimation(name, loop, true);
    sprite_->originalX = sprite_->getScaleX();
    sprite_->originalY = sprite_->getScaleY();
    setBaseScale(*sprite_, sprite_->originalX, sprite_->originalY);
    attachSprite();
    sprite_->setAction(std::move(queue));
}

void Chess::setItem(int item)
{
    effect_->removeFromParent(true);
    sprite_->setFlippedX(false);
    sprite_->removeFromParent(true);
    sprite_->reset();
    item_ = item;
    const bool block = item == CHESSID_MOVEBARRIER;
    const float width = block ? BarrierWidth : Width;
    const float height = block ? BarrierHeight : Height;
    sprite_->setDisplaySize(width, height);
    setContentSize(platform::Size{width, height});
    sprite_->setScale(1);
    sprite_->setCustomAnimation(std::to_string(item), true, true);
    sprite_->originalX = sprite_->getScaleX();
    sprite_->originalY = sprite_->getScaleY();
    setBaseScale(*sprite_, sprite_->originalX, sprite_->originalY);
    attachSprite();
}

void Chess::setLuaPosition(float x, float y)
{
    setPosition(x, y);
    sprite_->setPosition(x, y);
}

void Chess::moveTo(float posX, float posY, double time)
{
    queue_.push(XMoveTo::create(time, posX, posY));
}

void Chess::showOverlay(const std::string& name, int flag)
{
    effect_->removeFromParent(true);
    effect_->setAnimation(name, true, true);
    effect_->setVisible(true);
    effect_->setScale(sprite_->getScaleX(), sprite_->getScaleY());
    effect_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(effect_);
    effect_->run();
    state_ |= flag;
}

void Chess::clearOverlay(int flag)
{
    effect_->removeFromParent(true);
    state_ &= ~flag;
}

void Chess::setRemoveRow(bool set)
{
    if (!set)
        return clearOverlay(REMOVEROW);
    showOverlay("removeRow", REMOVEROW);
    changeAnimation(std::to_string(item_), false);
}

void Chess::setRemoveColumn(bool set)
{
    if (!set)
        return clearOverlay(REMOVECOLUMN);
    showOverlay("removeCol", REMOVECOLUMN);
    changeAnimation(std::to_string(item_), false);
}

void Chess::setRemoveMatrix(bool set)
{
    if (!set)
        return clearOverlay(REMOVEMATRIX);
    showOverlay("removeMatrix", REMOVEMATRIX);
}

void Chess::setGingerbread(bool set)
{
    if (set) {
        state_ = GINGERBREAD;
        changeAnimation(std::to_string(item_) + "-1", true);
    } else {
        state_ &= ~GINGERBREAD;
        changeAnimation(std::to_string(item_), true);
    }
}

void Chess::setFirstCollectJewel(bool set)
{
    if (set) {
        item_ = COLLECT_FIRST_JEWEL;
        state_ = FIRSTCOLLECTJEWEL;
    } else {
        state_ &= ~FIRSTCOLLECTJEWEL;
    }
    changeAnimation(std::to_string(item_), true);
}

void Chess::setSecondCollectJewel(bool set)
{
    if (set) {
        item_ = COLLECT_FIRST_JEWEL + 1;
        state_ = SECONDCOLLECTJEWEL;
    } else {
        state_ &= ~SECONDCOLLECTJEWEL;
    }
    changeAnimation(std::to_string(item_), true);
}

void Chess::runClimbGinger()
{
    changeAnimation(std::to_string(item_) + "-2", false);
    sprite_->setCompleteCallback([weak = std::weak_ptr<Chess>(std::static_pointer_cast<Chess>(shared_from_this()))] {
        if (auto self = weak.lock())
            self->changeAnimation(std::to_string(self->item_) + "-1", true);
    });
}

void Chess::runMouseMove()
{
    changeAnimation(std::to_string(CHESSID_MOUSE_MOVE), false);
    sprite_->setCompleteCallback([weak = std::weak_ptr<Chess>(std::static_pointer_cast<Chess>(shared_from_this()))] {
        if (auto self = weak.lock())
            self->changeAnimation(std::to_string(CHESSID_MOUSE), true);
    });
}

void Chess::flipX(bool isFlip)
{
    sprite_->setFlippedX(isFlip);
}

bool Chess::boomShown() const
{
    return boom_ && boom_->getParent() == this && boom_->isVisible();
}

// Made on first use, where the layout's sample label sits on its sample icon, in this view's size.
void Chess::makeBoomLabel()
{
    if (boom_)
        return;
    boom_ = boomLook_.label ? boomLook_.label->clone() : StrokeTTFFont::create(true);
    boom_->setAnchorPoint(platform::Vec2{0.5f, 0.5f});
    const platform::Size icon = boomLook_.iconSize;
    const float ratioX = icon.width > 0 ? CellWidth / icon.width : 1;
    const float ratioY = icon.height > 0 ? CellHeight / icon.height : 1;
    boom_->setPosition(boomLook_.labelPosition.x * ratioX, boomLook_.labelPosition.y * ratioY);
    boomOriScale_ = boom_->getScaleX();
    setBaseScale(*boom_, boomOriScale_, boomOriScale_);
}

void Chess::setBoom(std::optional<int> count)
{
    // A bomb takes its whole cell, not the piece scale.
    setContentSize(platform::Size{CellWidth, CellHeight});
    sprite_->setDisplaySize(CellWidth, CellHeight);
    changeAnimation("boom_" + std::to_string(item_), true);
    makeBoomLabel();
    if (count) {
        boomCount_ = *count;
        boom_->setString(std::to_string(*count));
    }
    if (count && *count == BoomAlertValue)
        showBoomAlert();
    boom_->removeFromParent(false);
    boom_->setScale(boomOriScale_);
    boom_->setOpacity(255);
    boom_->setVisible(true);
    addChild(boom_);
}

void Chess::scaleBoomFont()
{
    if (!boomShown())
        return;
    runAction(platform::Sequence::create({platform::ScaleTo::create(0.2, 2), platform::ScaleTo::create(0.2, 1)}));
}

void Chess::removeBoomFont()
{
    if (boom_)
        boom_->removeFromParent(false);
    if (boomAlert_)
        boomAlert_->removeFromParent(false);
}

// Made on first use: the ring picture, 1.2 cells wide and high.
void Chess::makeBoomAlert()
{
    if (boomAlert_)
        return;
    boomAlert_ = platform::Sprite::createWithSpriteFrameName("boom_alert.png");
    if (!boomAlert_)
        boomAlert_ = platform::Sprite::create();
    const platform::Size size = boomAlert_->getContentSize();
    const float scaleX = size.width > 0 ? 1.2f * CellWidth / size.width : 1;
    const float scaleY = size.height > 0 ? 1.2f * CellHeight / size.height : 1;
    setBaseScale(*boomAlert_, scaleX, scaleY);
}

void Chess::showBoomAlert()
{
    makeBoomAlert();
    makeBoomLabel();
    boomAlert_->removeFromParent(false);
    boomAlert_->setVisible(true);
    boomAlert_->setScale(0);
    const std::optional<BubbleColor> colour = bubbleColor(item_);
    boomAlert_->setColor(colour ? platform::Color3B{colour->r, colour->g, colour->b}
                                : platform::Color3B{255, 255, 255});
    boomAlert_->setPosition(boom_->getPosition());
    addChild(boomAlert_, kAlertLayer);
    SequencePlayer::play(*boomAlert_, "BoomAlert");
}

void Chess::hideBoomAlert()
{
    if (!boomAlert_)
        return;
    boomAlert_->stopAllActions();
    boomAlert_->setVisible(false);
}

bool Chess::isBoomAlertShown() const
{
    return boomAlert_ && boomAlert_->getParent() == this && boomAlert_->isVisible();
}

void Chess::boomExplosion()
{
    hideBoomAlert();
    SequencePlayer::play(*sprite_, "ChessHint");
}

void Chess::hint(bool isToHighLight)
{
    if (isToHighLight) {
        if (state_ & HINT)
            return;
        SequencePlayer::play(*sprite_, "ChessHint");
        state_ |= HINT;
        if (boomShown())
            SequencePlayer::play(*boom_, "ChessHint");
        return;
    }
    state_ &= ~HINT;
    SequencePlayer::stop(*sprite_, "ChessHint");
    sprite_->setScale(sprite_->originalX, sprite_->originalY);
    if (boomShown()) {
        boom_->stopAllActions();
        boom_->setScale(boomOriScale_);
    }
}

// The marker plays once; the piece fades out, turns into the new piece with the look that the
// cell record holds, and fades in again. A bomb's label leaves for the fade and comes back with it.
void Chess::randomChange(int item, CellAnimationView* marker, const Grid& cell)
{
    if (marker)
        marker->runOnce({});
    const std::optional<int> boomCount = cell.boomCount > 0 ? std::optional<int>(cell.boomCount) : std::nullopt;
    if (boomCount && boom_)
        boom_->removeFromParent(false);
    const int look = cell.isMatch4H ? REMOVEROW : cell.isMatch4V ? REMOVECOLUMN : cell.isMatchL ? REMOVEMATRIX : 0;
    auto weak = std::weak_ptr<Chess>(std::static_pointer_cast<Chess>(shared_from_this()));
    sprite_->runAction(platform::FadeOut::create(CHESS_FADEOUT_TIME));
    runAction(platform::Sequence::create({platform::DelayTime::create(CHESS_FADEOUT_TIME),
                                          platform::CallFunc::create([weak, item, look, boomCount] {
                                              if (auto self = weak.lock())
                                                  self->showRandomChange(item, look, boomCount);
                                          })}));
}

void Chess::showRandomChange(int item, int look, std::optional<int> boomCount)
{
    host_.showParticle(ChessParticle::RANDOM_CHANGE_PATICLE_NAME, getPosition());
    setItem(item);
    if (boomCount) {
        setBoom(*boomCount);
        boom_->setOpacity(0);
        boom_->runAction(platform::FadeIn::create(CHESS_FADEIN_TIME));
    } else if (look == REMOVEROW) {
        setRemoveRow(true);
    } else if (look == REMOVECOLUMN) {
        setRemoveColumn(true);
    } else if (look == REMOVEMATRIX) {
        setRemoveMatrix(true);
    }
    sprite_->setOpacity(0);
    sprite_->runAction(platform::FadeIn::create(CHESS_FADEIN_TIME));
}

void Chess::remove(double removeScaleTime, int index, std::optional<int> removeType)
{
    if (isBelongToTarget_) {
        if (state_ & REMOVECOLUMN) {
            host_.doTask(CHESSID_STREAK, *this, nullptr);
            host_.addColorLine(index, RAYDIRECTION_VERTICAL);
        } else if (state_ & REMOVEROW) {
            host_.doTask(CHESSID_STREAK, *this, nullptr);
            host_.addColorLine(index, RAYDIRECTION_HORIZONAL);
        } else if (state_ & REMOVEMATRIX) {
            host_.doTask(CHESSID_MATCHL, *this, nullptr);
        } else if (state_ & GINGERBREAD) {
            host_.doTask(CHESSID_GINGERBREAD, *this, nullptr);
        }
    }
    if (removeType != REMOVETYPE_LINE && sprite_->isVisible()) {
        removeAnimation_->removeFromParent(true);
        removeAnimation_->setPosition(getPosition());
        host_.removalBatch().addChild(removeAnimation_, 1);
        removeAnimation_->run();
    }
    host_.collectRemovedPiece(index, *this);
    isBelongToTarget_ = true;
    if (item_ == CHESSID_MOVEBARRIER)
        host_.showParticle(ChessParticle::REMOVE_MOVE_BARRIER_NAME, getPosition());
    const double shrink = removeScaleTime - 0.05;
    if (boomShown())
        boom_->runAction(platform::ScaleTo::create(shrink, 0));
    auto weak = std::weak_ptr<Chess>(std::static_pointer_cast<Chess>(shared_from_this()));
    queue_.push(XCallFunc::create([weak, shrink] {
        auto self = weak.lock();
        if (!self)
            return;
        self->sprite_->pushAction(XScaleTo::create(shrink, 0, 0));
        self->sprite_->pushAction(XCallFunc::create([weak] {
            if (auto view = weak.lock())
                view->topRemove();
        }));
    }));
}

void Chess::combineMoveToTarget(double moveTime, float posX, float posY)
{
    sprite_->reset();
    moveTo(posX, posY, moveTime);
    auto weak = std::weak_ptr<Chess>(std::static_pointer_cast<Chess>(shared_from_this()));
    queue_.push(XCallFunc::create([weak] {
        if (auto self = weak.lock())
            self->topRemove();
    }));
}

void Chess::topRemove()
{
    auto self = std::static_pointer_cast<Chess>(shared_from_this());
    sprite_->setFlippedX(false);
    const bool running = isRunning();
    removeFromParent(true);
    // A view off the running tree gets no exit; it leaves the board all the same.
    if (!running)
        leaveBoard();
}

void Chess::hide()
{
    sprite_->setVisible(false);
    effect_->setVisible(false);
}

void Chess::show()
{
    sprite_->setVisible(true);
}

void Chess::leaveBoard()
{
    setScheduleUpdateEnable(false);
    sprite_->removeFromParent(true);
    sprite_->setVisible(true);
    sprite_->setOpacity(255);
    sprite_->reset();
    queue_.clear();
    state_ = NONE;
    setScale(1);
    stopAllActions();
    removeAnimation_->removeFromParent(true);
    removeAnimation_->setAnimation("remove", false, false);
    effect_->removeFromParent(true);
    removeBoomFont();
    if (returnToPool_)
        returnToPool_(std::static_pointer_cast<Chess>(shared_from_this()));
}

void Chess::onUpdate(double dt)
{
    if (queue_.isIdle())
        return;
    if (queue_.step(dt))
        sprite_->setPosition(getPosition());
}
