#include "SocialScreens.h"

namespace {

// The rank strip's packaged screen, and the test's screen of the title's connection views, build
// without a fault and hold every object the views take by name.
class SocialLayouts : public SocialScreenTest {};

TEST_F(SocialLayouts, BuildWholeWithEveryNamedObject) {
    EXPECT_FALSE(logged("UiLayoutParser:")) << "a layout entry did not build";
    const char* names[] = {
        "FriendsInfo", "ScollLayer", "LoginButton", "PlayDialogFirstLogin", "RankIcon_1", "RankSocialIcon",
        "RankLabel", "RankScoreLabel", "RankNameLable", "RankNamePanal", "cupHolder", "RankIconFrame",
        "RankIconBackground", "RankIconPicture", "PhotoFrame", "PhotoFrame2", "PhotoBackground", "PhotoPicture",
        "ConnectFailedDialog", "FailedOKButton", "FailedReasonLabel", "StartBlackLayer", "ConnectingNode",
        "ConnectingLayer", "ConnectingSprite", "logoutDialog", "ensureLogout", "quitLogout",
    };
    for (const char* name : names) EXPECT_TRUE(NamedObjects::instance().getObjectByName(name)) << name;
    EXPECT_NO_THROW(RankDialog::create());
    EXPECT_NO_THROW(ConnectFailedDialog::create());
    EXPECT_NO_THROW(ConnectingNode::create());
    EXPECT_NO_THROW(LogoutDialog::create({}));
}

}  // namespace
