#pragma once

#include "platform/render/AnimationSprite.h"
#include "platform/render/MotionStreak.h"
#include "platform/render/ParticleSystem.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class BoosterHost;

// The five in-level booster effects on a chosen cell: an animation and a sound, then the cells
// handed to the board's removal. Each effect lowers the booster's owned count once it has cells
// to remove. The animations, streaks and particle are made once and re-parented at each use.
class BoosterEffects {
public:
    using Handler = std::function<void(int index)>;
    // Lowers the owned count of the named booster by one (the bar button does it).
    using CountDown = std::function<void(std::string_view name)>;

    static constexpr const char* SWEEP_PARTICLE = "bpenx.plist";
    static constexpr const char* STREAK_TEXTURE = "streakCol.png";

    // Builds the effect animations and the streaks (on the board layer); once, with the bar.
    BoosterEffects(BoosterHost& host, CountDown countDown);

    // The effect entry of an in-level booster; none for any other name.
    Handler handler(std::string_view name);

    void useMatchRow(int index);
    void useMatchCol(int index);
    void useMatchLxL(int index);
    void useRemoveOneChess(int index);
    void useRemoveSameColor(int index);

    const platform::AnimationSpritePtr& animation(std::string_view name) const;
    const platform::MotionStreakPtr& streakRow() const { return streakRow_; }
    const platform::MotionStreakPtr& streakCol() const { return streakCol_; }

private:
    struct Sweep;
    void sweep(const Sweep& how, int index);
    void runSquare(int index);
    void runSpoon(int index);
    void showRemoveParticle(platform::Node& parent, bool isRow);
    void hideRemoveParticle();
    // Adds the animation to the parent at the top draw layer on the cell's centre and runs it
    // once; when it ends it leaves, and `then` runs while the level lasts.
    void playOnCell(const platform::AnimationSpritePtr& animation, platform::Node& parent, int index,
                    std::function<void()> then);

    BoosterHost& host_;
    CountDown countDown_;
    std::map<std::string, platform::AnimationSpritePtr, std::less<>> boosterAnimations_;
    platform::AnimationSpritePtr squareClear_;
    platform::AnimationSpritePtr spoonEffect_;
    platform::MotionStreakPtr streakRow_;
    platform::MotionStreakPtr streakCol_;
    platform::ParticleSystemPtr removeParticle_;
};
