#pragma once

#include "engine/NodeExtend.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "social/RankInfo.h"
#include "social/SocialIcon.h"

#include <memory>

// One entry of the rank strip, a copy of the template "RankIcon_1": the rank (a cup for the first
// three), the picture, the name on its plate and the score.
class RankSocialIcon : public NodeExtend<platform::Node> {
public:
    static constexpr const char* TEMPLATE = "RankIcon_1";
    static constexpr const char* CUP_FRAMES[3] = {"mingpaijx.png", "mingpaiyx.png", "mingpaitx.png"};

    static std::shared_ptr<RankSocialIcon> create();

    // Fills the entry for its place (rank, from 1) in the list.
    void setInfo(int rank, const RankInfo& info);

    const std::shared_ptr<SocialIcon>& icon() const { return icon_; }
    const StrokeTTFFontPtr& rankLabel() const { return rankLable_; }
    const StrokeTTFFontPtr& scoreLabel() const { return scoreLable_; }
    const StrokeTTFFontPtr& nameLabel() const { return nameLabel_; }
    const platform::SpritePtr& cupIcon() const { return cupIcon_; }

private:
    std::shared_ptr<SocialIcon> icon_;
    StrokeTTFFontPtr rankLable_;
    StrokeTTFFontPtr scoreLable_;
    StrokeTTFFontPtr nameLabel_;
    platform::SpritePtr cupIcon_;
    platform::Size cupSize_;
};
