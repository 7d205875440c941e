#pragma once

#include "platform/core/Node.h"
#include "platform/render/AnimationSprite.h"

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>

// The board's big one-shot effects (square clear, area-pair blast, colour clear, mouse bite) as
// frame animations kept in four first-in, first-out lists, so that no effect is made during play.
// An animation out of its list is lent to a user until it is given back.
class EffectPool {
public:
    using Animation = platform::AnimationSpritePtr;
    using Take = Animation (EffectPool::*)();
    using GiveBack = void (EffectPool::*)(const Animation&);

    static constexpr const char* MATCHL_ANIMATION = "matchLEffect";
    static constexpr const char* MATCH5_ANIMATION = "match5Effect";
    static constexpr const char* MOUSE_ANIMATION = "mouseEffect";

    enum class List { MatchL, MatchLxL, Match5, Mouse };

    // Loads the three batches onto the scene at its top draw layer and fills the four lists.
    // A batch whose animation set cannot be read is an empty node: its effects show nothing.
    EffectPool(platform::Node& scene, float gridWidth);

    Animation getMatchL() { return get(List::MatchL); }
    Animation getMatchLxL() { return get(List::MatchLxL); }
    Animation getMatch5() { return get(List::Match5); }
    Animation getMouseEffect() { return get(List::Mouse); }
    void recycleMatchL(const Animation& animation) { recycle(List::MatchL, animation); }
    void recycleMatchLxL(const Animation& animation) { recycle(List::MatchLxL, animation); }
    void recycleMatch5(const Animation& animation) { recycle(List::Match5, animation); }
    void recycleMouseEffect(const Animation& animation) { recycle(List::Mouse, animation); }

    // Back to start, in its batch, lent out; an empty list makes one more first.
    Animation get(List list);
    // Back at the end of its list; an animation that is not lent out of that list is left alone.
    void recycle(List list, const Animation& animation);
    // Every lent animation back, its end callback dropped (the board is being emptied).
    void recycleLent();
    // One animation of the list's kind and size that stays out of the pool for good: never lent,
    // never given back (the square booster keeps its own).
    Animation takeForGood(List list);

    // Places the animation and runs it once; onEnd runs when it ends, or on the next frame when
    // the animation is missing, so that a caller waiting for the end never waits for ever.
    static void play(const Animation& animation, float x, float y, std::function<void()> onEnd);

    std::size_t freeCount(List list) const { return lists_[index(list)].free.size(); }
    std::size_t lentCount(List list) const { return lists_[index(list)].lent.size(); }
    int madeCount(List list) const { return lists_[index(list)].made; }
    const platform::NodePtr& batch(List list) const { return lists_[index(list)].batch; }
    float side(List list) const { return lists_[index(list)].side; }

private:
    struct Entry {
        std::string animation;
        float side = 0;
        platform::NodePtr batch;
        std::deque<Animation> free;
        std::set<Animation> lent;
        int made = 0;
    };

    static std::size_t index(List list) { return static_cast<std::size_t>(list); }
    static platform::NodePtr loadBatch(platform::Node& scene, const std::string& animation);
    void fill(List list, const std::string& animation, float side, platform::NodePtr batch, int count);
    // One more of the pool's own.
    Animation make(Entry& entry);
    // The list's animation at its size, counted nowhere.
    static Animation shaped(Entry& entry);
    static void reset(Entry& entry, const Animation& animation);

    std::array<Entry, 4> lists_;
};
