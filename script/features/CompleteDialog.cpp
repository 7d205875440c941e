/*
 * Runs the dialog of a won level. The constructor gathers the layout nodes and builds the effects
 * once; show() then fills in the numbers, records the result and opens the dialog, and onShown()
 * starts the sound and the effects when it is open. jewelCoins_ and isNewBest_ carry what show()
 * worked out over to that later step. Both buttons leave through hide(), which settles a jewel
 * flight still under way before it closes the dialog.
 */
#include "script/features/CompleteDialog.h"

#include "script/features/FeatureLayout.h"
#include "script/features/Firework.h"
#include "script/features/LevelStarBar.h"
#include "script/features/MapHost.h"
#include "script/features/MapHub.h"
#include "script/features/RankStripHost.h"
#include "script/features/ResultHost.h"
#include "script/features/ResultRecorder.h"

#include "engine/CommonTime.h"
#include "engine/EventCenter.h"
#include "engine/UserDefault.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/ActionUtil.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/XParticleSystemQuad.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/ShieldLayer.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

constexpr int kParticleZ = 6;
// Our own burst and tail pictures: a plain white frame would cover the dialog with squares.
constexpr const char* kFireworkBursts[] = {"firework_1.png", "firework_2.png", "firework_3.png"};
constexpr const char* kFireworkTail = "firework_rocket.png";

// The middle in the node's own coordinates, as its children need it: a size of 400 by 300 gives
// (200, 150).
platform::Vec2 centreOf(const platform::Node& node)
{
    const platform::Size size = node.getContentSize();
    return {size.width / 2, size.height / 2};
}

} // namespace

CompleteDialog::CompleteDialog(platform::NodePtr screen, ResultHost& host, std::function<void()> leaveToMap)
    : host_(host), dialog_(FeatureLayout::node("GameCompleteDialog"), std::move(screen)),
      leaveToMap_(std::move(leaveToMap))
{
    platform::Node& node = dialog_.node();
    node.setVisible(false);
    // The fireworks are later placed beside the dialog rather than in it, so its parent is kept; a
    // dialog node without one uses the screen.
    parent_ = node.getParent() ? node.getParent()->shared_from_this() : dialog_.screen();
    next_ = FeatureLayout::button("GameCompleteNextButton");
    replay_ = FeatureLayout::button("GameCompleteReplayButton");
    next_->setClickupCallback([this](const std::any&, float, float) { next(); });
    replay_->setClickupCallback([this](const std::any&, float, float) { replay(); });
    const platform::NodePtr starNode = FeatureLayout::node("CompleteLevelStarNode");
    levelStar_ = LevelStarBar::create(*starNode, *starNode->getParent(), {"LevelStar1", "LevelStar2", "LevelStar3"});
    curScore_ = FeatureLayout::label("yourScore");
    bestScore_ = FeatureLayout::label("bestScore");
    newHighScore_ = FeatureLayout::sprite("newHighScore");
    completeCoin_ = FeatureLayout::label("completeCoin");
    match5Count_ = FeatureLayout::label("match5Count");
    jewelNode_ = FeatureLayout::node("CompleteJewelNode");
    jewelIcon_ = FeatureLayout::sprite("jewelIcon");

    // The fireworks get a square of three quarters of the window's width: 480 for a width of 640.
    const double side = Common::getWinWidth() * 0.75;
    for (std::size_t i = 0; i < fireworks_.size(); ++i)
        fireworks_[i] = Firework::create(kFireworkBursts[i], kFireworkTail, side, side);
    particleFullScreen_ = XParticleSystemQuad::create("quanx.plist");
    // An effect that could not be created stays null and is left out, here and in
    // startParticles().
    if (particleFullScreen_) {
        // Stopped until startParticles() resets it, so that it does not play while the dialog is
        // hidden.
        particleFullScreen_->stopSystem();
        particleFullScreen_->setPosition(centreOf(node));
        node.addChild(particleFullScreen_, kParticleZ);
    }
    for (std::size_t i = 0; i < delayParticles_.size(); ++i) {
        platform::ParticleSystemPtr& particle = delayParticles_[i];
        // The two effects alternate: index 0 takes the first and stands at "particleHolder_1",
        // index 1 takes the second and stands at "particleHolder_2".
        particle = XParticleSystemQuad::create(i % 2 == 0 ? "lihua06.plist" : "lihua07.plist");
        if (!particle)
            continue;
        particle->stopSystem();
        particle->setPosition(FeatureLayout::node("particleHolder_" + std::to_string(i + 1))->getPosition());
        node.addChild(particle, kParticleZ);
    }
    lights_ = {FeatureLayout::node("completeLight_1"), FeatureLayout::node("completeLight_2")};
}

CompleteDialog::~CompleteDialog()
{
    // The waiting callback uses this, so it must not fire once the dialog is destroyed.
    Common::cancelDelayExecute(jewelTimer_);
}

// The time until the third firework is over: it starts after three intervals, then flies and
// spreads. With an interval of 0.5, a flight of 1 and a spread of 0.5 this gives 3.
double CompleteDialog::getFireworkTotalTime()
{
    GameConfig& config = GameConfig::instance();
    return FIREWORK_INTERVAL * 3 + config.getNumber("FireworkFlyTime") + config.getNumber("FireworkScaleTime");
}

void CompleteDialog::show(int star)
{
    // A second call while the dialog is open would record the same result twice.
    if (dialog_.isShow())
        return;
    MapHub& map = MapHub::instance();
    const int level = host_.level();
    const int score = host_.score();
    // Puts the coin label back to the scale marked in its layout; an axis without a mark keeps its
    // present scale.
    if (platform::NodePtr coins = map.coinLabel()) {
        const LayoutMarks& marks = LayoutMarks::of(*coins);
        coins->setScale(static_cast<float>(marks.originalX.value_or(coins->getScaleX())),
                        static_cast<float>(marks.originalY.value_or(coins->getScaleY())));
    }
    curScore_->setNumber(score);
    // This must still be the best from before this result, or no score could beat it. With a best
    // of 5000, a score of 5200 is shown as the new best, while another 5000 is not marked as one.
    int best = DataHelper::getLevelScore(level);
    completeCoin_->setNumber(host_.getThisLevelCoin(star));
    isNewBest_ = best < score;
    if (isNewBest_)
        best = score;
    bestScore_->setNumber(best);
    // An action still running could go on changing the scale that is restored below.
    bestScore_->stopAllActions();
    const LayoutMarks& bestMarks = LayoutMarks::of(*bestScore_);
    bestScore_->setScale(static_cast<float>(bestMarks.originalX.value_or(bestScore_->getScaleX())),
                         static_cast<float>(bestMarks.originalY.value_or(bestScore_->getScaleY())));
    newHighScore_->setVisible(false);
    levelStar_->setCompleteStar(star, true);

    // Kept for landJewel(), which credits this amount later; the balance shown until then does not
    // include it.
    jewelCoins_ = host_.getMatch5CoinCount();
    const platform::NodePtr screen = dialog_.screen();
    dialog_.open(0, [this] { onShown(); });
    if (jewelCoins_ > 0) {
        // The shield stays over the screen while the jewel coins are outstanding; landJewel()
        // takes it away.
        ShieldLayer::init();
        ShieldLayer::addShieldLayer(screen);
        map.addLifeCoinPanel(screen);
    } else {
        map.removeLifeCoinPanel();
    }
    jewelNode_->setVisible(host_.isNeedFlyJewelInGameScene());
    Helper::pauseBackgroundMusic();
    RankStripHost::instance().detach();

    ResultRecorder::append({level, "success", host_.originalMoveTimes(), host_.leftMoveTimes(), host_.starScore()[2],
                            score, star, host_.boosterAddMoveTimes(), host_.reviveAddMoveTimes()});
    map.setCoinLabel(DataHelper::getCoin());
    match5Count_->setNumber(jewelCoins_);
    if (MapHost* world = MapHost::installed()) {
        world->checkCloudButtonLevel(level);
        world->setOpenNextLevelState(level);
        world->playNextLevel(level + 1, false);
    }
    // Winning the furthest level, say 20, stores 21 as the mark, and a replay of an earlier level
    // leaves it alone. next() sets it to false once the map scene has been entered.
    if (level == DataHelper::getMaxLevel())
        UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, level + 1);
}

void CompleteDialog::onShown()
{
    Helper::playEffect(SOUND_WIN);
    const int level = host_.level();
    EventCenter::instance().postEvent("DialogShow", 0,
                                      {level, std::string("GameCompleteDialog"), dialog_.screen()});
    RankStripHost::instance().show(dialog_.node().shared_from_this(), level);
    launchFireworks();
    startParticles();
    levelStar_->showStarParticle();
    // Without jewel coins there is no flight, and show() has put up no shield that would have to
    // be removed.
    if (jewelCoins_ > 0)
        startJewelFlight();
    if (isNewBest_) {
        newHighScore_->setVisible(true);
        ActionOperator::instance().playActionByName(*newHighScore_, "HighScoreMarkAction", 0);
    }
    static constexpr const char* sequences[] = {"completeLightAction_1", "completeLightAction_2"};
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        platform::Node& light = *lights_[i];
        // The light's action is built at the first opening and kept for the later ones.
        if (!lightActions_[i]) {
            const ActionPlayCommand command{std::nullopt, std::string(sequences[i]), 0.0, {}};
            lightActions_[i] = ActionOperator::instance().directPlayAction(light, command, nullptr, true);
        }
        // Ends the previous run, so that the kept action is not started while it is still active
        // on the light.
        light.stopAllActions();
        light.runAction(lightActions_[i]);
    }
}

void CompleteDialog::launchFireworks()
{
    const platform::NodePtr parent = parent_.lock();
    if (!parent)
        return;
    const double width = Common::getWinWidth();
    const double height = Common::getWinHeight();
    platform::Random& random = platform::gameRandom();
    for (std::size_t i = 0; i < fireworks_.size(); ++i) {
        Firework& firework = *fireworks_[i];
        // Attached at each launch with the dialog's current z-order, so the fireworks share its
        // layer.
        firework.setParent(*parent, dialog_.node().getLocalZOrder());
        // Starts in the middle quarter of the width and the lowest fifth of the height: for 640 by
        // 960, x lies between 240 and 400 and y between 0 and 192.
        const double x = width * (3.0 / 8 + random.nextDouble() / 4);
        const double y = height / 5 * random.nextDouble();
        // The launches follow one another, the first after one interval, the second after two.
        firework.launch(x, y, height / 2, static_cast<double>(i + 1) * FIREWORK_INTERVAL);
    }
}

void CompleteDialog::startParticles()
{
    if (particleFullScreen_)
        particleFullScreen_->resetSystem();
    for (std::size_t i = 0; i < delayParticles_.size(); ++i) {
        if (!delayParticles_[i])
            continue;
        // The callback holds the particle itself and not this, so it stays valid if the dialog
        // goes first. The first effect starts after 1 second, the others one interval apart.
        Common::delayExecute([particle = delayParticles_[i]] { particle->resetSystem(); },
                             1 + FIREWORK_INTERVAL * static_cast<double>(i));
    }
}

void CompleteDialog::startJewelFlight()
{
    // A copy flies, so the dialog's own icon stays in place; it is made once and used again at
    // later openings.
    if (!flyJewelIcon_) {
        flyJewelIcon_ = platform::Sprite::createWithSpriteFrame(jewelIcon_->getSpriteFrame());
        const platform::Size shown = Common::getSpriteSize(*jewelIcon_);
        Common::setSpriteSize(*flyJewelIcon_, shown.width, shown.height);
    }
    flyJewelIcon_->stopAllActions();
    // The copy may still hang on a parent from before, and a node must be detached before it is
    // added again.
    flyJewelIcon_->removeFromParent(false);
    flyJewelIcon_->setPosition(jewelIcon_->getPosition());
    jewelIcon_->getParent()->addChild(flyJewelIcon_, jewelIcon_->getLocalZOrder());
    // The flight waits until the fireworks are over; the timer is kept so that landJewel() and the
    // destructor can cancel it.
    jewelTimer_ = Common::delayExecute(
        [this] {
            // The timer has fired, so its handle no longer names anything to cancel.
            jewelTimer_ = 0;
            platform::NodePtr target = MapHub::instance().coinIcon();
            // A copy without a parent means that the coins have already been credited.
            if (!flyJewelIcon_->getParent())
                return;
            // With no coin icon on show there is nowhere to fly to, so the coins are credited at
            // once.
            if (!target || !target->getParent()) {
                landJewel();
                return;
            }
            ActionUtil::NodeFlyToNode(*flyJewelIcon_, *target, JEWEL_FLY_TIME, [this] { landJewel(); });
        },
        getFireworkTotalTime());
}

// Credits the jewel coins once, however the flight ends: on landing, or at once when the dialog
// closes first.
void CompleteDialog::landJewel()
{
    // The copy's parent marks coins still outstanding. It is detached below, before the coins are
    // added, so a second call changes nothing.
    if (!flyJewelIcon_ || !flyJewelIcon_->getParent())
        return;
    Helper::playEffect(JEWEL_FLY_TO_COIN_LABEL);
    Common::cancelDelayExecute(jewelTimer_);
    jewelTimer_ = 0;
    // hide() can come in mid-flight, so the running action is stopped as well as the waiting
    // timer.
    flyJewelIcon_->stopAllActions();
    flyJewelIcon_->removeFromParent(false);
    DataHelper::changeCoin(jewelCoins_);
    MapHub& map = MapHub::instance();
    map.setCoinLabel(DataHelper::getCoin());
    if (platform::NodePtr label = map.coinLabel())
        ActionOperator::instance().playActionByName(*label, "MoveLabelAnimation", 0);
    ShieldLayer::removeShieldLayer();
}

void CompleteDialog::hide()
{
    if (!dialog_.isShow())
        return;
    landJewel();
    // The fireworks hang beside the dialog, so closing it does not take them along.
    for (const std::unique_ptr<Firework>& firework : fireworks_)
        firework->hideFirework();
    levelStar_->hideForeverParticle();
    // The rank strip moves out from the closing callback, not before.
    dialog_.close([] { RankStripHost::instance().moveOut(); });
}

// Starts the level again at the price of one life.
void CompleteDialog::replay()
{
    MapHub& map = MapHub::instance();
    map.changeLife(-1);
    hide();
    // show() paused the music; it comes back only if the player has it switched on.
    if (Helper::isMusicEnable())
        Helper::resumeBackgroundMusic();
    host_.replay();
    map.removeLifeCoinPanel();
}

void CompleteDialog::next()
{
    const int level = host_.level();
    EventCenter::instance().postEvent("ClickButton", 0,
                                      {level, std::string("GameCompleteNextButton"), dialog_.screen()});
    hide();
    // After the last level there is none to rise to: with a total of 100, winning level 100 goes
    // to leaveToMap_ and skips the steps below.
    if (GameConfig::instance().getInt("TotalLevelCount") <= level) {
        if (leaveToMap_)
            leaveToMap_();
        return;
    }
    host_.riseLevel();
    if (MapHost* world = MapHost::installed())
        world->playNextLevel(level + 1, true);
    Helper::enterMapScene();
    UserDefault::setKeyValue(MapHost::FORCE_QUIT_MARK, false);
}

// Shows the stored balance again, for use after it has changed elsewhere.
void CompleteDialog::resetTotalCoin()
{
    MapHub::instance().setCoinLabel(DataHelper::getCoin());
}
