/*
 * Builds the effect pools once from samples in the layout, then lends effects out and takes them
 * back as play asks for them. A request becomes a position through the grid model, which must be
 * sized before the constructor runs. Cell effects come back through the callback at their end,
 * while clear() collects whatever is still showing when the board is emptied. The continuations
 * passed in go through the level run's guard, but the hand-back to the pool does not, so effects
 * return even when the level is over.
 */
#include "script/level/BoardEffects.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/NamedObjects.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelRun.h"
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
    platform::NodePtr sample = NamedObjects::instance().getObjectByName(name);
    // The local pointer keeps the sample alive once its parent has let go; a layout without the
    // sample yields null, which both callers accept.
    if (sample)
        sample->removeFromParent(true);
    return sample;
}

// The score label to copy: the layout's own when it is a label, else a bitmap label of the
// sample's height.
StrokeTTFFontPtr scoreLabelFrom(const platform::NodePtr& sample)
{
    if (auto label = std::dynamic_pointer_cast<StrokeTTFFont>(sample))
        return label;
    StrokeTTFFontPtr label = StrokeTTFFont::create(true);
    label->setFontName(SCORE_FONT);
    // The sample's height counts as it appears on screen: 40 at a vertical scale of 0.5 gives font
    // size 20. Without a sample, or with a flat one, the label keeps its own default size.
    if (sample && sample->getContentSize().height > 0)
        label->setFontSize(sample->getContentSize().height * sample->getScaleY());
    return label;
}

platform::Size starSizeFrom(const platform::NodePtr& sample)
{
    if (sample)
        return {sample->getContentSize().width * sample->getScaleX(),
                sample->getContentSize().height * sample->getScaleY()};
    // Without a sample the star is 80 layout units square.
    const float scale = UiLayoutParser::MinScale > 0 ? static_cast<float>(UiLayoutParser::MinScale) : 1.0f;
    return {80 * scale, 80 * scale};
}

platform::Vec2 centreOf(int cell)
{
    return {static_cast<float>(GridUtil::getPosX(cell)), static_cast<float>(GridUtil::getPosY(cell))};
}

} // namespace

BoardEffects::BoardEffects(platform::Node& boardLayer, const Board& board, const LevelRun& run, int bonusStars)
    : boardLayer_(boardLayer), board_(board), run_(run)
{
    colorlineBatch = platform::Node::create();
    // Both batches lie at order 2, above the tile batch that BoardBackdrop puts at 1.
    boardLayer.addChild(colorlineBatch, 2);
    removeAnimationBatch = platform::Node::create();
    boardLayer.addChild(removeAnimationBatch, 2);

    const GridModel& model = GridModel::instance();
    scoreLabelSample_ = scoreLabelFrom(detachSample(SCORE_LABEL_SAMPLE));
    // One and a half labels per cell, rounded up: a 9 by 9 board gives 121.5, so 122. The factory
    // holds the sample by shared pointer and can go on copying it.
    scoreSpritePool = ScoreSprite::Pool::create(static_cast<int>(std::ceil(model.Column * model.Row * 1.5)),
                                                [sample = scoreLabelSample_] { return ScoreSprite::create(*sample); });
    rayAnimationXPool = BoardViewPool<RayAnimationX>::create(model.Column, [] { return RayAnimationX::create(); });
    const platform::Size starSize = starSizeFrom(detachSample(STAR_SAMPLE));
    bounceStarPool = BoardViewPool<BounceStar>::create(bonusStars, [starSize] { return BounceStar::create(starSize); });
    particle = std::make_unique<ChessParticle>();
    effect = std::make_unique<EffectPool>(boardLayer, static_cast<float>(model.GridWidth));
}

void BoardEffects::clear()
{
    effect->recycleLent();
    // A copy is walked because taking a score off its parent may change ScoreBox during the loop.
    const ScoreSprite::ScoreBox shown = ScoreBox;
    for (ScoreSprite* score : shown)
        score->removeFromParent(true);
    colorlineBatch->removeAllChildren(true);
    // Flying stars are kept in no list here, so they are found by type among the layer's children.
    // The copied list stays valid while stars leave the layer, and holds each one until the loop
    // is done.
    const std::vector<platform::NodePtr> children = boardLayer_.getChildren();
    for (const platform::NodePtr& child : children) {
        if (auto star = std::dynamic_pointer_cast<BounceStar>(child))
            star->remove();
    }
}

// ---- Cell effects ----

void BoardEffects::matchSingleEffect(int cell, const EffectPool::Animation& animation, EffectPool::GiveBack giveBack)
{
    const platform::Vec2 at = centreOf(cell);
    // The callback carries a plain pointer to the pool, so the pool must outlive the animations it
    // has lent.
    EffectPool::play(animation, at.x, at.y, [pool = effect.get(), animation, giveBack] { (pool->*giveBack)(animation); });
}

void BoardEffects::matchMultiEffect(EffectPool::GiveBack giveBack, std::function<void()> onEnd, const Cells& cells,
                                    EffectPool::Take take)
{
    if (cells.empty())
        return;
    std::vector<EffectPool::Animation> animations;
    // The whole set is taken before anything plays, because the last effect's callback needs the
    // complete list to give back.
    for (std::size_t i = 0; i < cells.size(); ++i)
        animations.push_back((effect.get()->*take)());
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        const platform::Vec2 at = centreOf(cells[i]);
        EffectPool::play(animations[i], at.x, at.y, nullptr);
    }
    const platform::Vec2 last = centreOf(cells.back());
    // For three cells the first two effects play without a callback and stay lent until the third
    // ends; then all three go back. They return before onEnd runs, so a continuation that starts
    // new effects finds them in the pool.
    EffectPool::play(animations.back(), last.x, last.y,
                     [pool = effect.get(), animations, giveBack, onEnd = run_.guard(std::move(onEnd))] {
                         for (const EffectPool::Animation& animation : animations)
                             (pool->*giveBack)(animation);
                         onEnd();
                     });
}

void BoardEffects::playMatchLEffect(int cell)
{
    matchSingleEffect(cell, effect->getMatchL(), &EffectPool::recycleMatchL);
}

void BoardEffects::playMatchLxLEffect(int cell)
{
    matchSingleEffect(cell, effect->getMatchLxL(), &EffectPool::recycleMatchLxL);
}

void BoardEffects::playMouseEffect(int cell)
{
    matchSingleEffect(cell, effect->getMouseEffect(), &EffectPool::recycleMouseEffect);
}

void BoardEffects::playColorClearEffects(const Cells& cells, std::function<void()> onEnd)
{
    matchMultiEffect(&EffectPool::recycleMatch5, std::move(onEnd), cells, &EffectPool::getMatch5);
}

// ---- Particles ----

void BoardEffects::showCombineChess(int cell)
{
    particle->showCombineChess(boardLayer_, cell);
}

void BoardEffects::showLxLRemove(int cell)
{
    particle->showLxLRemove(boardLayer_, cell);
}

void BoardEffects::showParticle(const std::string& name, platform::Vec2 at)
{
    particle->showByName(boardLayer_, name, at.x, at.y);
}

// ---- Score numbers, rays and stars ----

void BoardEffects::popScore(int score, double x, double y, PlayState::PopColor color)
{
    ScoreSprite::playAnimation(*scoreSpritePool, boardLayer_, ScoreBox, score, static_cast<float>(x),
                               static_cast<float>(y), color);
}

void BoardEffects::addColorLine(int cell, int direction)
{
    const Grid* grid = board_.at(cell);
    // The colour comes from the piece on the cell at this moment, so call this before that piece
    // is removed or replaced. A missing cell, or a piece without a ray frame of its own, gets the
    // first frame of the table.
    std::optional<std::string_view> frame = grid ? removeLineFrame(grid->bubble) : std::nullopt;
    if (!frame)
        frame = REMOVELINE.front().frame;
    addColorLine(cell, std::string(*frame), direction);
}

void BoardEffects::addColorLine(int cell, const std::string& frame, int direction)
{
    Helper::playEffect(SOUND_REMOVELINE, false, RAY_REPEAT_GUARD_MS);
    const GridModel& model = GridModel::instance();
    std::shared_ptr<RayAnimationX> ray = rayAnimationXPool->get();
    // The length is twice the board's width, 900 for nine cells of 50, so that half of it, 450,
    // spans the board even from an end cell. The thickness is 0.8 of a cell, here 40.
    ray->set(direction, static_cast<float>(model.GridWidth * model.Column * 2), static_cast<float>(model.GridWidth * 0.8),
             RAY_GROWTH_TIME, frame, false);
    const platform::Vec2 at = centreOf(cell);
    ray->setPosition(at.x, at.y);
    colorlineBatch->addChild(ray);
}

void BoardEffects::flyBonusStar(double fromX, double fromY, double toX, double toY, double time,
                                std::function<void()> onLand)
{
    // The star is added to the board layer itself, which is where clear() looks for it; the guard
    // drops onLand if the level ends during the flight.
    bounceStarPool->get()->fly(boardLayer_, platform::Vec2{static_cast<float>(fromX), static_cast<float>(fromY)},
                               platform::Vec2{static_cast<float>(toX), static_cast<float>(toY)}, time,
                               run_.guard(std::move(onLand)));
}
