/*
 * Takes score views from a pool, shows them on the board and keeps the score box in step with what
 * is on screen: playAnimation enters the view, and leaveBoard strikes it out when it leaves the
 * scene tree.
 */
#include "script/level/play/ScoreSprite.h"

#include "engine/ui/ActionOperator.h"
#include "script/shell/ChessLayer.h"

// Each view clones the label, because a node can have only one parent.
std::shared_ptr<ScoreSprite> ScoreSprite::create(const StrokeTTFFont& source)
{
    return std::make_shared<ScoreSprite>(source.clone());
}

ScoreSprite::ScoreSprite(StrokeTTFFontPtr label) : label_(std::move(label))
{
    label_->setPosition(0, 0);
    addChild(label_);
}

std::shared_ptr<ScoreSprite> ScoreSprite::playAnimation(Pool& pool, platform::Node& board, ScoreBox& box, int score,
                                                        float x, float y, PlayState::PopColor color)
{
    std::shared_ptr<ScoreSprite> view = pool.get();
    // The view keeps a plain pointer to the box, so the box must outlive the showing.
    view->box_ = &box;
    box.insert(view.get());
    board.addChild(view, CHESSLAYER_TOP);
    view->setPosition(x, y);
    view->label_->setNumber(score);
    ActionOperator::instance().playActionByName(*view, SEQUENCE, 0);
    view->label_->setFontColor(color.r, color.g, color.b);
    return view;
}

void ScoreSprite::leaveBoard()
{
    if (box_)
        box_->erase(this);
    box_ = nullptr;
}
