/*
 * Builds the big board effects ahead of play and lends them out. The constructor walks one table,
 * loads a batch node for each different animation name and fills the lists. An animation moves
 * from the front of its free list to the lent set and into its batch, and recycling takes it out
 * of the batch and puts it at the back of the list. The lent set decides whether a return counts.
 */
#include "script/level/EffectPool.h"

#include "engine/XLog.h"
#include "engine/ui/XBatchAnimationLoader.h"
#include "platform/core/CallFunc.h"
#include "script/shell/ChessLayer.h"

#include <map>
#include <stdexcept>

namespace {

struct ListMaking {
    EffectPool::List list;
    const char* animation;
    float factor;  // cell widths
    int count;
};

// Each row names its own list, so the order of rows need not follow the enum. With cells 70 wide,
// the factor 3.9 gives a side of 273.
constexpr ListMaking kLists[] = {
    {EffectPool::List::MatchL, EffectPool::MATCHL_ANIMATION, 3.9f, 3},
    {EffectPool::List::MatchLxL, EffectPool::MATCHL_ANIMATION, 6.0f, 3},
    {EffectPool::List::Match5, EffectPool::MATCH5_ANIMATION, 2.0f, 9},
    {EffectPool::List::Mouse, EffectPool::MOUSE_ANIMATION, 1.5f, 9},
};

} // namespace

EffectPool::EffectPool(platform::Node& scene, float gridWidth)
{
    // The area-pair blast draws in the square clear's batch.
    std::map<std::string, platform::NodePtr> batches;
    for (const ListMaking& making : kLists) {
        // Rows with the same animation name find the node stored by the earlier row, so the set is
        // loaded and added to the scene once.
        platform::NodePtr& batch = batches[making.animation];
        if (!batch)
            batch = loadBatch(scene, making.animation);
        fill(making.list, making.animation, gridWidth * making.factor, batch, making.count);
    }
}

platform::NodePtr EffectPool::loadBatch(platform::Node& scene, const std::string& animation)
{
    platform::NodePtr batch;
    try {
        batch = XBatchAnimationLoader::instance().load(animation + ".a2");
    } catch (const std::runtime_error& error) {
        XLog::warn("effects:", error.what());
    }
    // get() adds children to the batch without a test, so a failed load still has to leave a node
    // here.
    if (!batch)
        batch = platform::Node::create();
    scene.addChild(batch, CHESSLAYER_TOP);
    return batch;
}

void EffectPool::fill(List list, const std::string& animation, float side, platform::NodePtr batch, int count)
{
    Entry& entry = lists_[index(list)];
    entry.animation = animation;
    entry.side = side;
    entry.batch = std::move(batch);
    for (int i = 0; i < count; ++i)
        entry.free.push_back(make(entry));
}

EffectPool::Animation EffectPool::make(Entry& entry)
{
    // Counts only what enters the pool; takeForGood() calls shaped() directly and leaves the count
    // alone.
    ++entry.made;
    return shaped(entry);
}

EffectPool::Animation EffectPool::shaped(Entry& entry)
{
    Animation animation = platform::AnimationSprite::create();
    reset(entry, animation);
    const platform::Size size = animation->getContentSize();
    if (size.width > 0 && size.height > 0)
        animation->setScale(entry.side / size.width, entry.side / size.height);
    return animation;
}

void EffectPool::reset(Entry& entry, const Animation& animation)
{
    animation->setAnimation(entry.animation, false, false);
}

EffectPool::Animation EffectPool::takeForGood(List list)
{
    return shaped(lists_[index(list)]);
}

EffectPool::Animation EffectPool::get(List list)
{
    Entry& entry = lists_[index(list)];
    if (entry.free.empty())
        entry.free.push_back(make(entry));
    Animation animation = std::move(entry.free.front());
    entry.free.pop_front();
    // The last user may have left it at any frame, so it is set again, not looping and not
    // running.
    reset(entry, animation);
    entry.lent.insert(animation);
    entry.batch->addChild(animation);
    return animation;
}

void EffectPool::recycle(List list, const Animation& animation)
{
    Entry& entry = lists_[index(list)];
    // Erasing first makes a second return of the same animation, or a return to the wrong list, do
    // nothing, so none can stand in a free list twice.
    if (entry.lent.erase(animation) == 0)
        return;
    animation->setCompleteCallback(nullptr);
    animation->stop();
    animation->removeFromParent(true);
    entry.free.push_back(animation);
}

void EffectPool::recycleLent()
{
    for (const ListMaking& making : kLists) {
        // A copy, because recycle() erases from the set being walked and still uses its argument
        // after the erase.
        const std::set<Animation> lent = lists_[index(making.list)].lent;
        for (const Animation& animation : lent)
            recycle(making.list, animation);
    }
}

void EffectPool::play(const Animation& animation, float x, float y, std::function<void()> onEnd)
{
    animation->setPosition(x, y);
    if (animation->getAnimation()) {
        animation->setCompleteCallback(std::move(onEnd));
        animation->run();
    } else if (onEnd) {
        animation->runAction(platform::CallFunc::create(std::move(onEnd)));
    }
}
