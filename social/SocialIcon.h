#pragma once

#include "engine/NodeExtend.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

// One framed profile picture: a frame, a background and the picture itself, each copied from a
// layout template and centred in the icon. Without a picture the icon shows frame and background.
class SocialIcon : public NodeExtend<platform::Node> {
public:
    // Templates of the level buttons' pictures, and the frame of a virtual player.
    static constexpr const char* FRAME = "PhotoFrame";
    static constexpr const char* BACKGROUND = "PhotoBackground";
    static constexpr const char* PICTURE = "PhotoPicture";
    static constexpr const char* VIRTUAL_FRAME = "PhotoFrame2";
    static constexpr const char* SELF_PICTURE = "PlayerSelfPhotoPic";
    // Templates of the rank strip's pictures.
    static constexpr const char* RANK_FRAME = "RankIconFrame";
    static constexpr const char* RANK_BACKGROUND = "RankIconBackground";
    static constexpr const char* RANK_PICTURE = "RankIconPicture";
    static constexpr const char* RANK_HOLDER = "RankSocialIcon";

    // Sized to the holder as shown: a holder sprite's content size is its picture's, which its
    // scale brings to the laid-out size. The player's own picture takes the shown size of
    // "PlayerSelfPhotoPic" for its background and picture.
    static std::shared_ptr<SocialIcon> createForLevelButton(const std::string& holderName, bool isSelfIcon = false);
    static std::shared_ptr<SocialIcon> createForRankDialog();
    // pictureSize: the shown size of background and picture; their templates' sizes when none.
    static std::shared_ptr<SocialIcon> create(const std::string& frame, const std::string& background,
                                              const std::string& picture, const platform::Size& size,
                                              const std::optional<platform::Size>& pictureSize = std::nullopt);

    // Shows the texture at the remembered picture size, whatever its own size; none hides it.
    void setPicture(const platform::TexturePtr& texture);
    void hidePicture();

    // The frame shows another sprite frame at the size it had.
    static void changeIconFrame(SocialIcon& icon, const platform::SpriteFramePtr& spriteFrame);
    static void setIconFrame(SocialIcon& icon, bool isVirtualPlayer);

    const platform::SpritePtr& frame() const { return frame_; }
    const platform::SpritePtr& background() const { return background_; }
    const platform::SpritePtr& picture() const { return picture_; }

private:
    void place(const platform::SpritePtr& sprite);

    platform::SpritePtr frame_;
    platform::SpritePtr background_;
    platform::SpritePtr picture_;
    platform::Size pictureSize_;
};
