#pragma once

#include "platform/core/Node.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

#include <array>
#include <memory>
#include <string>

class SoundGroup;

// The score gauge of the head-up display: a half-circle bar shown through an inverted clip whose
// stencil turns with the score, and three stars on the rim that light as their star scores are
// reached. It also keeps the level's score.
class ScoreBar {
public:
    using Thresholds = std::array<double, 3>;

    // Where a star stands on the rim, in its parent's space, and how it is turned.
    struct StarPlace {
        double x = 0;
        double y = 0;
        double rotation = 0;
    };

    // From the level screen's layout objects "ScorebarProgress", "barStencil", "ScorebarStar1" to
    // "ScorebarStar3", "grayStar" and "starParentProgress"; throws std::runtime_error when one is
    // missing.
    static std::unique_ptr<ScoreBar> create();

    // A new level: score 0, stars grey and placed for the level's star scores, gauge empty.
    void reset(const Thresholds& starScore);
    // Adds points, lights the stars reached, turns the gauge.
    void update(int points, const Thresholds& starScore);
    int getScore() const { return score_; }
    // The highest star whose score is reached (3, 2 or 1), else 0.
    int getStar() const;

    // The star's place for its share of the third star score (capped at 1), for a gauge whose
    // stencil starts at `startAngle` on a rim of radius `radius`.
    static StarPlace placeStar(double share, double startAngle, double radius, double layoutScale);
    // The share of the third star score that a score reaches, at most 1; a third star score of 0
    // or less counts as reached.
    static double shareOf(double score, double thirdStarScore);

    double stencilRotation() const;
    platform::Sprite& star(int number) const;
    bool isStarLit(int number) const;
    const platform::ClippingNode& clip() const { return *clippingNode_; }

    ScoreBar() = default;

private:
    struct Star {
        platform::SpritePtr sprite;
        platform::Size size;
        bool isShow = false;
        platform::ParticleSystemPtr particle;
    };

    void placeStars(const Thresholds& starScore);
    void lightStar(Star& star);

    platform::SpritePtr bar_;
    platform::ClippingNodePtr clippingNode_;
    platform::SpritePtr clippingSprite_;
    std::array<Star, 3> starSprite_;
    platform::SpriteFramePtr grayStarFrame_;
    platform::SpriteFramePtr colorStarFrame_;
    std::shared_ptr<SoundGroup> starSound_;
    double oriAngle_ = 0;
    double radius_ = 0;
    Thresholds thresholds_{};
    int score_ = 0;
};
