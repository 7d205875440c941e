#pragma once

#include "script/level/play/PooledView.h"

#include "platform/render/AnimationSprite.h"

#include <functional>
#include <memory>
#include <string>

// A pooled view of an obstacle that stays on a cell while pieces come and go (ice, grass,
// chocolate, the chocolate maker, the exit hole): one frame animation fitted to the cell.
class ObstacleView : public PooledView<platform::Node> {
public:
    struct Kind {
        const char* animation;
        bool loop;
        bool running;
        float cellFraction;    // the animation's size in cells
        const char* particle;  // shown on removal; none for views that only detach
        int taskId;            // the target unit a removal reports; 0 for none
    };
    static const Kind ICE, ICE_2LAYER, GRASS, GRASS_2LAYER, CHOCOLATE, CHOCOLATE_MAKER, DROP_HOLE;

    using ShowParticle = std::function<void(const std::string& particle, float x, float y)>;
    using ReportTask = std::function<void(int taskId, platform::Node& view)>;

    static std::shared_ptr<ObstacleView> create(const Kind& kind, float cellWidth, float cellHeight,
                                                ShowParticle showParticle, ReportTask reportTask);
    ObstacleView(const Kind& kind, float cellWidth, float cellHeight, ShowParticle showParticle,
                 ReportTask reportTask);

    // A hit: the burst at the view's place, off the board (back to its pool), then the target unit.
    void remove();
    // Asks for the grow-in the next time the view enters the scene.
    void shouldPlayAnimation(bool play) { shouldPlay_ = play; }

    const Kind& kind() const { return kind_; }
    const platform::AnimationSpritePtr& sprite() const { return sprite_; }
    // The animation's horizontal scale as fitted to the cell.
    float fittedScale() const { return scale_; }

protected:
    void onNodeEnter() override;
    void onNodeCleanup() override { shouldPlay_ = false; }

private:
    const Kind& kind_;
    ShowParticle showParticle_;
    ReportTask reportTask_;
    platform::AnimationSpritePtr sprite_;
    float scale_ = 1;
    float scaleY_ = 1;
    bool shouldPlay_ = false;
};
