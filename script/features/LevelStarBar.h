#pragma once

#include "platform/core/Node.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

// A bar of three stars, full or empty, that fill with a pulse and burst into particles: the
// star display of the level start and complete dialogs.
class LevelStarBar {
public:
    static constexpr double FILL_DELAY = 0.3;

    // A copy of `node` added to `parent`; one star per holder name, each a copy of the layout's
    // "LevelStarContainer" with its "LevelStarFull" and "LevelStarEmpty" pictures at the holder's
    // place and size. Throws std::runtime_error when an object is missing.
    static std::unique_ptr<LevelStarBar> create(const platform::Node& node, platform::Node& parent,
                                                const std::vector<std::string>& starname);

    // count full stars; with playanimate each fills with "FillStar" after a short delay.
    void setCompleteStar(int count, bool playanimate);
    void showStarParticle();
    void hideForeverParticle();

    int starCount() const { return starCount_; }
    const platform::Sprite& fullPicture(int number) const { return *stars_.at(static_cast<std::size_t>(number - 1)).full; }
    const platform::Sprite& emptyPicture(int number) const { return *stars_.at(static_cast<std::size_t>(number - 1)).empty; }
    const platform::ParticleSystem* foreverParticle(int number) const
    {
        return stars_.at(static_cast<std::size_t>(number - 1)).foreverParticle.get();
    }
    const platform::Node& bar() const { return *bar_; }

    LevelStarBar() = default;

private:
    struct Star {
        platform::NodePtr container;
        platform::SpritePtr full;
        platform::SpritePtr empty;
        platform::ParticleSystemPtr particle;
        platform::ParticleSystemPtr foreverParticle;
    };

    platform::NodePtr bar_;
    std::vector<Star> stars_;
    int starCount_ = 0;
};
