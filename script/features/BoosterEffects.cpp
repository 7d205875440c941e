/*
 * Runs the five in-level booster effects, from the picture on the board to the cells handed to the
 * host for removal. handler turns a booster name into the entry of its effect: row and column
 * share sweep, the square and the spoon go through playOnCell, and the same-colour effect leaves
 * its show to the host. The pictures, streaks and particle are single objects moved from parent to
 * parent, so a use detaches them first. Touches are closed while an effect plays, and the owned
 * count drops by one per use.
 */
#include "script/features/BoosterEffects.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/core/CallFunc.h"
#include "platform/core/Director.h"
#include "platform/core/MoveTo.h"
#include "platform/core/Sequence.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/features/BoosterHost.h"
#include "script/features/BoosterName.h"
#include "script/shell/ChessLayer.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// One below the picture, so the streak is drawn behind it.
constexpr int STREAK_LAYER = CHESSLAYER_TOP - 1;

// One run, not looping, not started.
platform::AnimationSpritePtr effectAnimation(const std::string& name)
{
    return XBatchAnimationLoader::instance().createSprite(name + ".json", name, false, false);
}

void scaleToHeight(platform::Node& node, double height)
{
    // A node without height keeps its scale, which avoids a division by zero. An own height of 112
    // and a wanted height of 56 give a scale of 0.5 on both axes.
    const float own = node.getContentSize().height;
    if (own > 0)
        node.setScale(static_cast<float>(height / own));
}

void scaleToWidth(platform::Node& node, double width)
{
    const float own = node.getContentSize().width;
    if (own > 0)
        node.setScale(static_cast<float>(width / own));
}

platform::Vec2 cellCentre(int index)
{
    return platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))};
}

} // namespace

// How a line sweep crosses the screen: along the row from left to right, or along the column
// from below to above.
struct BoosterEffects::Sweep {
    bool isRow;
    std::string_view name;
    std::string_view sound;
    // The number under this key is both the crossing time and the delay of the removal.
    const char* timeKey;
};

BoosterEffects::BoosterEffects(BoosterHost& host, CountDown countDown) : host_(host), countDown_(std::move(countDown))
{
    // The cell sizes are read once, so GridModel has to hold them before the bar is built. For
    // cells 80 high the row picture becomes 56 tall, the square 200 and the spoon 240.
    const GridModel& model = GridModel::instance();
    auto row = effectAnimation("matchrow");
    scaleToHeight(*row, 0.7 * model.GridHeight);
    row->setAnchorPoint({0.2f, 0.5f});
    auto col = effectAnimation("matchcol");
    scaleToWidth(*col, 0.8 * model.GridWidth);
    col->setAnchorPoint({0.5f, 0.0f});
    auto square = effectAnimation("match3x3");
    scaleToHeight(*square, 2.5 * model.GridHeight);
    square->setAnchorPoint({0.5f, 0.5f});
    auto spoon = effectAnimation("spoonanimation");
    scaleToHeight(*spoon, 3.0 * model.GridHeight);
    spoon->setAnchorPoint({0.2f, 0.16f});
    spoonEffect_ = effectAnimation("spoonEffect");
    const platform::Size splash = spoonEffect_->getContentSize();
    // Width and height are scaled apart, so the splash covers four cells by four whatever its own
    // proportions.
    if (splash.width > 0 && splash.height > 0)
        spoonEffect_->setScale(static_cast<float>(4 * model.GridWidth / splash.width),
                               static_cast<float>(4 * model.GridHeight / splash.height));
    // The host may have none, in which case runSquare goes straight on to the removal.
    squareClear_ = host_.takeSquareClearEffect();
    if (squareClear_)
        squareClear_->removeFromParent(false);
    boosterAnimations_[std::string(BoosterName::MATCH_ROW)] = row;
    boosterAnimations_[std::string(BoosterName::MATCH_COL)] = col;
    boosterAnimations_[std::string(BoosterName::MATCH_LxL)] = square;
    boosterAnimations_[std::string(BoosterName::REMOVE_ONE_CHESS)] = spoon;

    const platform::Color3B white{255, 255, 255};
    streakRow_ = platform::MotionStreak::create(0.5f, 1.0f, static_cast<float>(model.GridWidth), white, STREAK_TEXTURE);
    streakCol_ = platform::MotionStreak::create(0.5f, 1.0f, static_cast<float>(model.GridHeight), white, STREAK_TEXTURE);
    for (const auto& streak : {streakRow_, streakCol_}) {
        streak->setStartingPositionInitialized(true);
        host_.boardLayer().addChild(streak, CHESSLAYER_TOP);
    }
}

const platform::AnimationSpritePtr& BoosterEffects::animation(std::string_view name) const
{
    // A reference is returned, so the answer for an unknown name has to be a lasting object. The
    // same-colour booster has no entry in the map and gets this null too.
    static const platform::AnimationSpritePtr none;
    const auto found = boosterAnimations_.find(name);
    return found == boosterAnimations_.end() ? none : found->second;
}

BoosterEffects::Handler BoosterEffects::handler(std::string_view name)
{
    if (name == BoosterName::MATCH_ROW)
        return [this](int index) { useMatchRow(index); };
    if (name == BoosterName::MATCH_COL)
        return [this](int index) { useMatchCol(index); };
    // The square and the spoon enter by their run methods, because the removal in useMatchLxL and
    // useRemoveOneChess waits for the animation. The handlers hold this object by plain pointer,
    // so it must outlive them.
    if (name == BoosterName::MATCH_LxL)
        return [this](int index) { runSquare(index); };
    if (name == BoosterName::REMOVE_ONE_CHESS)
        return [this](int index) { runSpoon(index); };
    if (name == BoosterName::REMOVE_SAME_COLOR)
        return [this](int index) { useRemoveSameColor(index); };
    return nullptr;
}

void BoosterEffects::useMatchRow(int index)
{
    sweep(Sweep{true, BoosterName::MATCH_ROW, SOUND_BOOSTERMATCHROW, "BoosterRemoveRowTime"}, index);
}

void BoosterEffects::useMatchCol(int index)
{
    sweep(Sweep{false, BoosterName::MATCH_COL, SOUND_BOOSTERMATCHCOL, "BoosterRemoveColTime"}, index);
}

// The picture and its streak cross the whole screen along the line; the removal starts when the
// sweep arrives. The sweep's end opens touches and the removal, due in the same frame after it,
// closes them again: the removal's closing is the one that holds.
void BoosterEffects::sweep(const Sweep& how, int index)
{
    const Board& board = host_.boosterBoard();
    const BoosterHost::Cells cells = how.isRow ? GridUtil::getRowChess(GridUtil::getRow(index) + 1, board)
                                               : GridUtil::getColumnChess(GridUtil::getCol(index), board);
    // Nothing to remove: no sound, no animation, and the count stays.
    if (cells.empty())
        return;
    Helper::playEffect(how.sound);
    const double time = GameConfig::instance().getNumber(how.timeKey);
    platform::Node& layer = host_.boardLayer();
    const platform::AnimationSpritePtr& picture = animation(how.name);
    platform::MotionStreakPtr streak = how.isRow ? streakRow_ : streakCol_;
    if (!how.isRow)
        picture->setAnchorPoint({0.5f, 0.5f});
    const platform::Vec2 first = cellCentre(cells.front());
    const platform::Size win = platform::Director::instance().getWinSize();
    platform::Vec2 from;
    platform::Vec2 to;
    if (how.isRow) {
        // The path starts and ends one picture width outside the window. With a width of 100 and a
        // window of 640 the anchor goes from -100 to 740; as the row's anchor is at 0.2, the
        // picture spans -120 to -20 at first and 720 to 820 at last, out of sight both times. The
        // ends are converted from window to layer space, since the board layer need not start at
        // the window's corner.
        const float width = picture->getContentSize().width * picture->getScaleX();
        from = {layer.convertToNodeSpace({-width, 0}).x, first.y};
        to = {layer.convertToNodeSpace({win.width + width, 0}).x, first.y};
    } else {
        const float height = picture->getContentSize().height * picture->getScaleY();
        from = {first.x, layer.convertToNodeSpace({0, -height}).y};
        to = {first.x, layer.convertToNodeSpace({0, win.height + height}).y};
    }
    picture->removeFromParent(false);
    streak->removeFromParent(false);
    picture->setPosition(from);
    streak->setPosition(from);
    // Cleared after it is placed, so that no trail joins the end of the last sweep to the start of
    // this one.
    streak->reset();
    layer.addChild(picture, CHESSLAYER_TOP);
    layer.addChild(streak, STREAK_LAYER);
    picture->run();
    streak->runAction(platform::MoveTo::create(time, to));
    host_.setCanTouch(false);
    showRemoveParticle(*picture, how.isRow);
    host_.removeByBooster(cells, time);
    countDown_(how.name);
    picture->runAction(platform::Sequence::create(
        {platform::MoveTo::create(time, to), platform::CallFunc::create([this, picture, streak] {
             host_.setCanTouch(true);
             hideRemoveParticle();
             streak->removeFromParent(false);
             picture->stop();
             picture->removeFromParent(false);
         })}));
}

void BoosterEffects::showRemoveParticle(platform::Node& parent, bool isRow)
{
    // Made at the first sweep; if that fails, the sweep goes on without particles.
    if (!removeParticle_) {
        removeParticle_ = platform::ParticleSystem::create(SWEEP_PARTICLE);
        if (!removeParticle_)
            return;
        removeParticle_->setScale(static_cast<float>(UiLayoutParser::MinScale));
        removeParticle_->stopSystem();
    }
    removeParticle_->removeFromParent(false);
    const platform::Size size = parent.getContentSize();
    const platform::ParticleDefinition& definition = removeParticle_->definition();
    // In the parent's own space the half size cancels out: a row picture 200 wide with a variance
    // of 30 gives 100 - 130 = -30, so the spray starts behind the left edge and trails the sweep.
    // A column puts it below the lower edge in the same way.
    platform::Vec2 at{size.width / 2, size.height / 2};
    if (isRow)
        at.x -= size.width / 2 + definition.positionVarianceX;
    else
        at.y -= size.height / 2 + definition.positionVarianceY;
    removeParticle_->setPosition(at);
    parent.addChild(removeParticle_, -1);
    removeParticle_->resetSystem();
}

void BoosterEffects::hideRemoveParticle()
{
    if (!removeParticle_)
        return;
    removeParticle_->stopSystem();
    removeParticle_->removeFromParent(false);
}

void BoosterEffects::playOnCell(const platform::AnimationSpritePtr& animation, platform::Node& parent, int index,
                                std::function<void()> then)
{
    animation->removeFromParent(false);
    animation->setPosition(cellCentre(index));
    parent.addChild(animation, CHESSLAYER_TOP);
    // The animation always leaves the board; what follows belongs to the level it was started in.
    // The effects own their animations: the callback holds none of them.
    animation->setCompleteCallback([shown = animation.get(), then = host_.forThisLevel(std::move(then))] {
        shown->removeFromParent(false);
        then();
    });
    animation->run();
}

void BoosterEffects::runSquare(int index)
{
    host_.setCanTouch(false);
    playOnCell(animation(BoosterName::MATCH_LxL), host_.boardLayer(), index, [this, index] {
        // Touches open before the removal starts, so a closing done by the removal is the one that
        // lasts, as in sweep.
        const auto clear = [this, index] {
            host_.setCanTouch(true);
            useMatchLxL(index);
        };
        if (squareClear_)
            playOnCell(squareClear_, host_.squareClearBatch(), index, clear);
        else
            clear();
    });
}

void BoosterEffects::useMatchLxL(int index)
{
    Helper::playEffect(SOUND_BOOSTERMATCHL);
    // No delay, because the animations have already run when this is called.
    host_.removeByBooster(GridUtil::getMatrix(index, 3, host_.boosterBoard()), 0);
    countDown_(BoosterName::MATCH_LxL);
}

void BoosterEffects::runSpoon(int index)
{
    host_.setCanTouch(false);
    playOnCell(animation(BoosterName::REMOVE_ONE_CHESS), host_.boardLayer(), index, [this, index] {
        host_.setCanTouch(true);
        useRemoveOneChess(index);
        // The splash plays over the removal; nothing waits for its end, hence the empty step.
        playOnCell(spoonEffect_, host_.boardLayer(), index, [] {});
    });
}

void BoosterEffects::useRemoveOneChess(int index)
{
    Helper::playEffect(SOUND_BOOSTERREMOVEONE);
    host_.removeByBooster({index}, 0);
    countDown_(BoosterName::REMOVE_ONE_CHESS);
}

void BoosterEffects::useRemoveSameColor(int index)
{
    Helper::playEffect(SOUND_BOOSTERSAMECOLOR);
    const Board& board = host_.boosterBoard();
    // The chosen cell has to hold a piece, as its colour selects the cells. They are collected
    // once and copied into the callback, so the cells shown are the cells removed.
    const BoosterHost::Cells cells = GridUtil::getBubbleByColor(board.at(index)->bubble, board);
    host_.playColorClear(cells, [this, cells] {
        host_.setCanTouch(true);
        host_.removeByBooster(cells, 0);
    });
    host_.setCanTouch(false);
    // Counted when the show starts, not when the cells go.
    countDown_(BoosterName::REMOVE_SAME_COLOR);
}
