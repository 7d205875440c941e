#pragma once

#include "script/level/ActionQueue.h"
#include "script/level/ChessHost.h"
#include "script/level/CustomSprite.h"

#include "engine/NodeExtend.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The view of one piece: a logical node in the board's clipping node that carries the position,
// the special overlay, the bomb label and the alert ring, and an animated sprite drawn in the
// batch of its animation, kept at the node's position. It decides nothing about the rules.
class CellAnimationView;
struct Grid;

class Chess : public NodeExtend<platform::Node> {
public:
    // View flags, bits of state().
    static constexpr int NONE = 1 << 0;
    static constexpr int HINT = 1 << 1;
    static constexpr int REMOVECOLUMN = 1 << 2;
    static constexpr int REMOVEROW = 1 << 3;
    static constexpr int REMOVEMATRIX = 1 << 4;
    static constexpr int GINGERBREAD = 1 << 6;
    static constexpr int FIRSTCOLLECTJEWEL = 1 << 7;
    static constexpr int SECONDCOLLECTJEWEL = 1 << 8;

    // Shared sizes, set from the cell size by every creation.
    static inline float CellWidth = 0;
    static inline float CellHeight = 0;
    static inline float Width = 0;
    static inline float Height = 0;
    static inline float BarrierWidth = 0;
    static inline float BarrierHeight = 0;
    static inline int BoomAlertValue = 0;

    // How a bomb's countdown looks: a copy of the layout's sample label, placed as the sample
    // sits on its sample icon.
    struct BoomLook {
        StrokeTTFFontPtr label;
        platform::Vec2 labelPosition;
        platform::Size iconSize;
    };
    struct Sizes {
        float cellWidth;
        float cellHeight;
        float chessScale;
        float barrierScale;
        int boomAlertValue;
        BoomLook boom;
    };

    static std::shared_ptr<Chess> create(ChessHost& host, const Sizes& sizes);
    explicit Chess(ChessHost& host) : host_(host) {}

    // Called once each time the view leaves the board; set by its pool.
    void setReturnToPool(std::function<void(const std::shared_ptr<Chess>&)> returnToPool);

    void setItem(int item);
    int getItem() const { return item_; }
    int state() const { return state_; }
    void setLuaPosition(float x, float y);
    void moveTo(float posX, float posY, double time);
    void pushAction(ActionQueue::Entry action) { queue_.push(std::move(action)); }

    void setRemoveRow(bool set);
    void setRemoveColumn(bool set);
    void setRemoveMatrix(bool set);
    void setGingerbread(bool set);
    void setFirstCollectJewel(bool set);
    void setSecondCollectJewel(bool set);
    void runClimbGinger();
    void runMouseMove();
    void flipX(bool isFlip);

    void setBoom(std::optional<int> count);
    std::optional<int> getBoomCount() const { return boomShown() ? std::optional<int>(boomCount_) : std::nullopt; }
    void scaleBoomFont();
    void removeBoomFont();
    void showBoomAlert();
    void hideBoomAlert();
    bool isBoomAlertShown() const;
    void boomExplosion();

    void hint(bool isToHighLight);
    // Fades to the new piece, keeping the special look or the bomb the cell record holds; the
    // cell's marker plays meanwhile.
    void randomChange(int item, CellAnimationView* marker, const Grid& cell);
    void remove(double removeScaleTime, int index, std::optional<int> removeType);
    void combineMoveToTarget(double moveTime, float posX, float posY);
    void topRemove();
    void reset() { topRemove(); }
    void clearEvent() { queue_.clear(); }
    bool isIdle() const { return queue_.isIdle(); }

    void setBelongToTarget(bool isBelong) { isBelongToTarget_ = isBelong; }
    bool isBelongToTarget() const { return isBelongToTarget_; }
    void setMatchLxL(bool isLxL) { isLxL_ = isLxL; }
    bool isMatchLxL() const { return isLxL_; }

    std::string getCurAnimationName() const { return sprite_->getAnimationName(); }
    CustomSprite& sprite() { return *sprite_; }
    const platform::AnimationSpritePtr& removeAnimation() const { return removeAnimation_; }
    // The special look drawn over the piece; a child of the view while shown.
    const platform::AnimationSpritePtr& overlay() const { return effect_; }
    void hide();
    void show();

protected:
    void onNodeEnter() override { setScheduleUpdateEnable(true); }
    void onNodeExit() override { leaveBoard(); }
    void onUpdate(double dt) override;

private:

    void changeAnimation(const std::string& name, bool loop);
    void makeBoomLabel();
    void makeBoomAlert();
    void showRandomChange(int item, int look, std::optional<int> boomCount);
    void attachSprite();
    void showOverlay(const std::string& name, int flag);
    void clearOverlay(int flag);
    bool boomShown() const;
    void leaveBoard();

    ChessHost& host_;
    int item_ = 0;
    int state_ = NONE;
    std::shared_ptr<CustomSprite> sprite_;
    platform::AnimationSpritePtr effect_;
    platform::AnimationSpritePtr removeAnimation_;
    BoomLook boomLook_;
    StrokeTTFFontPtr boom_;
    float boomOriScale_ = 1;
    int boomCount_ = 0;
    platform::SpritePtr boomAlert_;
    bool isBelongToTarget_ = true;
    bool isLxL_ = false;
    ActionQueue queue_{*this};
    std::function<void(const std::shared_ptr<Chess>&)> returnToPool_;
};
