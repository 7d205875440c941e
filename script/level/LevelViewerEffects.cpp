/*
 * Shows the short-lived effects on the board: match animations, particles, score numbers, rays and
 * flying stars. createEffectPools has to run first, because the other methods borrow from the
 * pools it makes. Match animations go back to their pool from their end callback, and clearEffects
 * takes down what is still showing. Continuations of multi-cell effects and star flights pass
 * through forThisLevel, which ties them to the current level's run.
 */
#include "script/level/LevelViewer.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/ObjectCreator.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <cmath>

namespace {

constexpr const char* SCORE_LABEL_SAMPLE = "PopScoreLabel";
constexpr const char* STAR_SAMPLE = "BounceStar";
constexpr const char* SCORE_FONT = "arial.ttf";
constexpr double RAY_GROWTH_TIME = 0.3;
constexpr int RAY_REPEAT_GUARD_MS = 300;

// The layout's sample, taken out of the screen: it only serves as the model of its copies.
platform::NodePtr detachSample(const char* name)
{
    // Null when the layout has no such object, which both users of the result allow for. The
    // returned pointer keeps the node alive once it has left its parent.
    platform::NodePtr sample = ObjectCreator::instance().getObjectByName(name);
    if (sample)
        sample->removeFromParent(true);
    return sample;
}

// The score label to copy: the layout's own when it is a label, else a bitmap label of the
// sample's height.
StrokeTTFFontPtr scoreLabelFrom(const platform::NodePtr& sample)
{
    // The cast also gives null for a missing sample, so that case falls through to the bitmap
    // label.
    if (auto label = std::dynamic_pointer_cast<StrokeTTFFont>(sample))
        return label;
    StrokeTTFFontPtr label = StrokeTTFFont::create(true);
    label->setFontName(SCORE_FONT);
    // A height of zero would ask for a font of size zero, so the new label then keeps its own
    // size. A sample 40 high at scale 0.5 gives size 20.
    if (sample && sample->getContentSize().height > 0)
        label->setFontSize(sample->getContentSize().height * sample->getScaleY());
    return label;
}

platform::Size starSizeFrom(const platform::NodePtr& sample)
{
    if (sample)
        return {sample->getContentSize().width * sample->getScaleX(),
                sample->getContentSize().height * sample->getScaleY()};
    // Without a sample the star is a square of 80 times the layout scale, so 40 at a scale of 0.5.
    // A scale of zero or less counts as 1, which keeps the star from having no size.
    const float scale = UiLayoutParser::MinScale > 0 ? static_cast<float>(UiLayoutParser::MinScale) : 1.0f;
    return {80 * scale, 80 * scale};
}

} // namespace

// ---- Pools ----

void LevelViewer::createEffectPools()
{
    const GridModel& model = GridModel::instance();
    scoreLabelSample_ = scoreLabelFrom(detachSample(SCORE_LABEL_SAMPLE));
    // One and a half labels for each cell, rounded up: a board of 9 by 9 gives 121.5, so 122.
    scoreSpritePool = ScoreSprite::Pool::create(static_cast<int>(std::ceil(model.Column * model.Row * 1.5)),
                                                [sample = scoreLabelSample_] { return ScoreSprite::create(*sample); });
    rayAnimationXPool = BoardViewPool<RayAnimationX>::create(model.Column, [] { return RayAnimationX::create(); });
    // The size is worked out once and captured by value, so the pool does not need the sample
    // afterwards.
    const platform::Size starSize = starSizeFrom(detachSample(STAR_SAMPLE));
    bounceStarPool = BoardViewPool<BounceStar>::create(tuning.bouncePoolCount,
                                                       [starSize] { return BounceStar::create(starSize); });
    particle = std::make_unique<ChessParticle>();
    effect = std::make_unique<EffectPool>(*this, static_cast<float>(model.GridWidth));
}

void LevelViewer::clearEffects()
{
    // The pointer checks let this run before the pools have been made.
    if (effect)
        effect->recycleLent();
    // The loop walks a copy, so it stays valid if removing a label changes ScoreBox.
    const ScoreSprite::ScoreBox shown = ScoreBox;
    for (ScoreSprite* score : shown)
        score->removeFromParent(true);
    if (colorlineBatch)
        colorlineBatch->removeAllChildren(true);
    // Copied because removing a star can change the list of children; the copy also keeps each
    // node alive during the loop. Children that are not stars are left alone.
    const std::vector<platform::NodePtr> children = getChildren();
    for (const platform::NodePtr& child : children) {
        if (auto star = std::dynamic_pointer_cast<BounceStar>(child))
            star->remove();
    }
}

// ---- Cell effects ----

void LevelViewer::matchSingleEffect(int cell, const EffectPool::Animation& animation, EffectPool::GiveBack giveBack)
{
    // giveBack must be the recycle method that matches where the animation was taken from. The
    // callback holds its own copy of the animation but a bare pointer to the pool, so the pool has
    // to outlive it.
    EffectPool::play(animation, static_cast<float>(GridUtil::getPosX(cell)), static_cast<float>(GridUtil::getPosY(cell)),
                     [pool = effect.get(), animation, giveBack] { (pool->*giveBack)(animation); });
}

void LevelViewer::matchMultiEffect(EffectPool::GiveBack giveBack, std::function<void()> onEnd, const Cells& cells,
                                   EffectPool::Take take)
{
    // An empty list plays nothing and does not call onEnd, so a caller that waits for it must pass
    // at least one cell. The calls to back() below also need one.
    if (cells.empty())
        return;
    std::vector<EffectPool::Animation> animations;
    for (std::size_t i = 0; i < cells.size(); ++i)
        animations.push_back((effect.get()->*take)());
    for (std::size_t i = 0; i + 1 < cells.size(); ++i)
        EffectPool::play(animations[i], static_cast<float>(GridUtil::getPosX(cells[i])),
                         static_cast<float>(GridUtil::getPosY(cells[i])), nullptr);
    // The last animation alone carries the end callback. With three cells, the first two play
    // without one and the third gives back all three. The guard wraps onEnd and not the giving
    // back, so the animations return to the pool whatever the guard does.
    EffectPool::play(animations.back(), static_cast<float>(GridUtil::getPosX(cells.back())),
                     static_cast<float>(GridUtil::getPosY(cells.back())),
                     [pool = effect.get(), animations, giveBack, onEnd = forThisLevel(std::move(onEnd))] {
                         for (const EffectPool::Animation& animation : animations)
                             (pool->*giveBack)(animation);
                         // Runs after the giving back, so a continuation that starts new effects
                         // finds these in the pool again.
                         onEnd();
                     });
}

void LevelViewer::playMatchLEffect(int cell)
{
    matchSingleEffect(cell, effect->getMatchL(), &EffectPool::recycleMatchL);
}

void LevelViewer::playMatchLxLEffect(int cell)
{
    matchSingleEffect(cell, effect->getMatchLxL(), &EffectPool::recycleMatchLxL);
}

void LevelViewer::playMouseEffect(int cell)
{
    matchSingleEffect(cell, effect->getMouseEffect(), &EffectPool::recycleMouseEffect);
}

void LevelViewer::playColorClearEffects(const Cells& cells, std::function<void()> continuation)
{
    matchMultiEffect(&EffectPool::recycleMatch5, std::move(continuation), cells, &EffectPool::getMatch5);
}

void LevelViewer::showParticle(const std::string& name, platform::Vec2 at)
{
    particle->showByName(*this, name, at.x, at.y);
}

void LevelViewer::showLxLRemove(int cell)
{
    particle->showLxLRemove(*this, cell);
}

// ---- Score numbers, rays and stars ----

void LevelViewer::popScore(int score, double x, double y, PlayState::PopColor color)
{
    // ScoreBox is passed along because clearEffects goes through it to find the labels still on
    // screen.
    ScoreSprite::playAnimation(*scoreSpritePool, *this, ScoreBox, score, static_cast<float>(x), static_cast<float>(y),
                               color);
}

// A row or column special's own ray, in the frame of the piece it stood on.
void LevelViewer::addColorLine(int cell, int direction)
{
    // The frame depends on what the cell holds now, so call this before the piece is removed or
    // changed. A cell with no grid, or a bubble with no line frame, gets the first REMOVELINE
    // frame, so a ray is still shown.
    const Grid* grid = leveldata().at(cell);
    std::optional<std::string_view> frame = grid ? removeLineFrame(grid->bubble) : std::nullopt;
    if (!frame)
        frame = REMOVELINE.front().frame;
    play_->specials().addColorLine(cell, std::string(*frame), direction);
}

void LevelViewer::addColorLine(int cell, const std::string& frame, int direction)
{
    Helper::playEffect(SOUND_REMOVELINE, false, RAY_REPEAT_GUARD_MS);
    const GridModel& model = GridModel::instance();
    std::shared_ptr<RayAnimationX> ray = rayAnimationXPool->get();
    // The length is twice the board's width, so it is more than enough to span the board: 9
    // columns of 60 give 1080, with a thickness of 48. Cell width is used for both directions.
    ray->set(direction, static_cast<float>(model.GridWidth * model.Column * 2), static_cast<float>(model.GridWidth * 0.8),
             RAY_GROWTH_TIME, frame, false);
    ray->setPosition(static_cast<float>(GridUtil::getPosX(cell)), static_cast<float>(GridUtil::getPosY(cell)));
    // Rays hang under their own batch and not under the viewer, which lets clearEffects remove
    // them all in one call.
    colorlineBatch->addChild(ray);
}

void LevelViewer::flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                               std::function<void()> onLand)
{
    // The landing callback is tied to the current run, because the star can still be in flight
    // when the level ends.
    bounceStarPool->get()->fly(*this, platform::Vec2{static_cast<float>(fromX), static_cast<float>(fromY)},
                               platform::Vec2{static_cast<float>(toX), static_cast<float>(toY)}, time,
                               forThisLevel(std::move(onLand)));
}
