#pragma once

#include "script/level/play/BoardViewPool.h"
#include "script/level/play/PlayState.h"
#include "script/level/play/PooledView.h"

#include "engine/ui/StrokeTTFFont.h"

#include <memory>
#include <set>

// A floating score number: a copy of the layout's score label, shown on the board's top layer
// and animated away by the sequence "GameScoreRemove". While shown it is listed in the scene's
// score box, so that a level load can take every one still shown off the board.
class ScoreSprite : public PooledView<platform::Node> {
public:
    using Pool = BoardViewPool<ScoreSprite>;
    using ScoreBox = std::set<ScoreSprite*>;

    static constexpr const char* SEQUENCE = "GameScoreRemove";

    static std::shared_ptr<ScoreSprite> create(const StrokeTTFFont& source);
    explicit ScoreSprite(StrokeTTFFontPtr label);

    static std::shared_ptr<ScoreSprite> playAnimation(Pool& pool, platform::Node& board, ScoreBox& box, int score,
                                                      float x, float y, PlayState::PopColor color);

    const StrokeTTFFontPtr& label() const { return label_; }

protected:
    void onNodeCleanup() override { setOpacity(255); }
    void leaveBoard() override;

private:
    StrokeTTFFontPtr label_;
    ScoreBox* box_ = nullptr;
};
