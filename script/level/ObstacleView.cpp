/*
 * Stretches one frame animation over a cell, lets it grow in when asked, and carries out the
 * removal after a hit. The kind table decides animation, burst and target unit, so the code has no
 * branch per obstacle. The scales fitted in the constructor are reused at every entry into the
 * scene.
 */
#include "script/level/ObstacleView.h"

#include "platform/core/ScaleTo.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// Seconds for a grow-in to scale 1; a view fitted at scale 0.5 takes 0.1 seconds.
inline constexpr double GROW_TIME_PER_SCALE = 0.2;

} // namespace

// Views hold a reference to their kind, not a copy, so a kind has to outlive its views, as these
// statics do.
const ObstacleView::Kind ObstacleView::ICE{"6102", false, false, 1.0f, "xbingg.plist", 0};
const ObstacleView::Kind ObstacleView::ICE_2LAYER{"6108", false, false, 1.0f, "xsbingg.plist", 0};
const ObstacleView::Kind ObstacleView::GRASS{"6103", false, false, 1.0f, "xzangai.plist", CHESSID_GRASS};
const ObstacleView::Kind ObstacleView::GRASS_2LAYER{"6109", false, false, 1.0f, "xszangai.plist", 0};
const ObstacleView::Kind ObstacleView::CHOCOLATE{"6105", true, true, 1.0f, "wuranx.plist", CHESSID_CHOLOCATE};
const ObstacleView::Kind ObstacleView::CHOCOLATE_MAKER{"chocolatemaker", true, true, 1.0f, nullptr, 0};
const ObstacleView::Kind ObstacleView::DROP_HOLE{"drop", true, true, 0.9f, nullptr, 0};

std::shared_ptr<ObstacleView> ObstacleView::create(const Kind& kind, float cellWidth, float cellHeight,
                                                   ShowParticle showParticle, ReportTask reportTask)
{
    return std::make_shared<ObstacleView>(kind, cellWidth, cellHeight, std::move(showParticle),
                                          std::move(reportTask));
}

ObstacleView::ObstacleView(const Kind& kind, float cellWidth, float cellHeight, ShowParticle showParticle,
                           ReportTask reportTask)
    : kind_(kind), showParticle_(std::move(showParticle)), reportTask_(std::move(reportTask)),
      sprite_(platform::AnimationSprite::create())
{
    const float width = cellWidth * kind.cellFraction;
    const float height = cellHeight * kind.cellFraction;
    setContentSize({width, height});
    setAnchorPoint({0.5f, 0.5f});
    sprite_->setAnimation(kind.animation, kind.loop, kind.running);
    // An animation the cache lacks has no size to fit; it stays unscaled and shows nothing.
    const platform::Size size = sprite_->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // Each axis is fitted on its own: a cell 80 wide with fraction 0.9 gives 72, and an
        // animation 144 wide then gets 0.5.
        scale_ = width / size.width;
        scaleY_ = height / size.height;
        sprite_->setScale(scale_, scaleY_);
    }
    sprite_->setPosition(width / 2, height / 2);
    addChild(sprite_);
}

void ObstacleView::remove()
{
    // Keeps itself alive through the removal, which hands it back to its pool.
    const platform::NodePtr self = shared_from_this();
    if (kind_.particle && showParticle_)
        showParticle_(kind_.particle, getPositionX(), getPositionY());
    removeFromParent(true);
    if (kind_.taskId != 0 && reportTask_)
        reportTask_(kind_.taskId, *this);
}

void ObstacleView::onNodeEnter()
{
    // A grow-in cut short by the last removal leaves no trace on the next placement.
    if (!shouldPlay_) {
        sprite_->setScale(scale_, scaleY_);
        return;
    }
    sprite_->setScale(0);
    sprite_->runAction(platform::ScaleTo::create(GROW_TIME_PER_SCALE * scale_, scale_));
}
