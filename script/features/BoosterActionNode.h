#pragma once

#include "platform/core/Node.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <map>
#include <string>

class BoosterHost;

// The use-booster banner: a strip across the screen with the booster's picture and a particle
// spray, played under the touch shield before the booster takes effect.
class BoosterActionNode {
public:
    static constexpr const char* LAYOUT_NODE = "BoosterActionNode";
    static constexpr const char* BACKGROUND = "BoosterActionLayer";
    static constexpr const char* PICTURE = "BoosterActionIcon";
    static constexpr const char* SEQUENCE = "boosterBeginAction";
    static constexpr const char* PARTICLE_FILE = "dazao.plist";

    // Takes the banner out of the level screen's layout (kept alive); once, when the scene is built.
    explicit BoosterActionNode(BoosterHost& host);

    // Plays the banner for the booster; when it ends, `then` gets the cell, and the shield goes.
    void showUseBoosterAction(const std::string& name, int index, std::function<void(int)> then);

    const platform::NodePtr& node() const { return node_; }
    const platform::SpritePtr& actionPlayer() const { return actionPlayer_; }

private:
    platform::ParticleSystemPtr particle();

    BoosterHost& host_;
    platform::NodePtr node_;
    platform::SpritePtr bg_;
    platform::SpritePtr actionPlayer_;
    std::map<std::string, std::string, std::less<>> framePool_;
    platform::ParticleSystemPtr boosterParticle_;
};
