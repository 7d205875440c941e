#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/ParticleSystem.h"

#include <memory>
#include <string>

// A one-shot particle effect of one definition, pooled per definition name: shown on a parent
// at draw layer 20, it leaves the parent by itself once its last particle has died.
class ParticleEffect : public PooledView<platform::Node> {
public:
    static constexpr int DRAW_LAYER = 20;

    // From the definition file (distances scaled by the layout scale); shows nothing when the
    // file is no particle definition.
    static std::shared_ptr<ParticleEffect> create(const std::string& definitionName);
    ParticleEffect(std::string definitionName, platform::ParticleSystemPtr system);

    void show(platform::Node& parent, float x, float y);
    const std::string& name() const { return name_; }
    const platform::ParticleSystemPtr& system() const { return system_; }

protected:
    void onNodeEnter() override { setScheduleUpdateEnable(true); }
    void onUpdate(double dt) override;
    void leaveBoard() override { setScheduleUpdateEnable(false); }

private:
    std::string name_;
    platform::ParticleSystemPtr system_;
};
