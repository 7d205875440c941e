/*
 * Checks the failure dialog, the connecting indicator and the log-out dialog on a screen layer,
 * mostly by tapping layout buttons and running the scene for a moment. The failure dialog raises
 * the shared touch shield and the log-out dialog holds the shared modal mask, so the tests check
 * that each hands back exactly what it took.
 */
#include "SocialScreens.h"

#include "engine/ui/Button.h"
#include "script/shell/ModalLayer.h"
#include "social/Social.h"

namespace {

class ConnectDialogs : public SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        // create() returns references, so the fixture keeps plain addresses and does not own the
        // views.
        failed = &ConnectFailedDialog::create();
        connecting = &ConnectingNode::create();
    }

    ConnectFailedDialog* failed = nullptr;
    ConnectingNode* connecting = nullptr;
};

TEST_F(ConnectDialogs, TwoFailuresShowOneDialogThatOnePressCloses) {
    failed->setReason("first reason");
    failed->show(layer);
    // The second show must not stack a dialog or a shield, because the single tap below has to
    // clear both.
    failed->show(layer);
    context.run(0.3);
    EXPECT_TRUE(failed->isOpen());
    EXPECT_TRUE(ShieldLayer::isUp());
    tap(*layoutButton("FailedOKButton"));
    EXPECT_FALSE(failed->isOpen());
    EXPECT_FALSE(ShieldLayer::isUp());
    // The dialog counts as closed right after the tap; its node is checked for being hidden after
    // this further 0.3 seconds.
    context.run(0.3);
    EXPECT_FALSE(failed->node()->isVisible());
}

TEST_F(ConnectDialogs, ClosingAClosedDialogLeavesTheShieldAlone) {
    // This shield belongs to someone else, so closing a dialog that was not open must not take it
    // down.
    ShieldLayer::addShieldLayer(layer, false);
    ConnectFailedDialog::close();
    EXPECT_TRUE(ShieldLayer::isUp());
}

TEST_F(ConnectDialogs, WhileConnectingNothingBelowTakesATouch) {
    int clicks = 0;
    ButtonPtr below = Button::create(std::nullopt, "button_ok.png", std::nullopt, true, nullptr, std::string("below"));
    below->setPosition(540 * scale(), 600 * scale());
    below->setClickupCallback([&](const std::any&, float, float) { ++clicks; });
    layer->addChild(below, 1);
    context.run(0.05);
    tap(*below);
    // Proves that a tap reaches the button at all; otherwise the unchanged count under the
    // indicator would mean nothing.
    ASSERT_EQ(clicks, 1);

    connecting->show(layer, layer);
    context.run(0.05);
    tap(*below);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(connecting->sprite()->getParent());
    connecting->hide();
    context.run(0.05);
    tap(*below);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ConnectDialogs, ResettingTheSocialViewsHidesAndClosesThemAll) {
    connecting->show(layer, layer);
    failed->show(layer);
    SocialHelper::resetScoialNode();
    EXPECT_FALSE(connecting->isShown());
    EXPECT_FALSE(failed->isOpen());
    EXPECT_FALSE(ShieldLayer::isUp());
}

TEST_F(ConnectDialogs, CancellingTheLogOutKeepsTheLogInAndTheMaskCount) {
    SocialUserDefault::setFacebookLogin(true);
    int logouts = 0;
    LogoutDialog& logout = LogoutDialog::create([&] {
        ++logouts;
        Social::facebookLogout({});
    });
    // The title readies the shared mask when it is built.
    ModalLayerPtr mask = ModalLayer::prepareShared(platform::Layer::create());
    // The count is compared with this starting value, so other holders of the mask do not matter:
    // one more while the dialog is shown, the same again after either button.
    const int held = mask->getReferenceCounter();
    logout.show(layer);
    context.run(0.5);
    EXPECT_TRUE(logout.node()->isVisible());
    EXPECT_EQ(mask->getReferenceCounter(), held + 1);
    tap(*layoutButton("quitLogout"));
    EXPECT_EQ(mask->getReferenceCounter(), held);
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_EQ(logouts, 0);

    // The dialog is shown a second time after a cancel, and now the callback runs once and ends
    // the log-in.
    logout.show(layer);
    context.run(0.5);
    tap(*layoutButton("ensureLogout"));
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(Social::isFacebookLogin());
    EXPECT_EQ(mask->getReferenceCounter(), held);
}

}  // namespace
