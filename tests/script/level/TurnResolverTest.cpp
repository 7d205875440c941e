/*
 * Checks what resolver->doMatchComplete decides when a turn is over: play goes on, something is
 * offered for sale, or the level is won. Most tests set the session, targets and bombs by hand,
 * run a pass directly and read the state, the open dialogs and canTouch. A pass counts bombs down
 * only after startMove has marked a swap, so that call has to come first. Other tests let time run
 * to follow the declined offers, the bonus phase, the shuffle notice and a fall that is cut short.
 */
#include "LevelSceneFixture.h"

#include "script/features/LevelStarBar.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"

namespace {

enum class Offer { BuyMoves, BuyGinger, BuyCancelBoom };

// The offers open now, in a fixed order.
std::vector<Offer> openOffers(LevelViewer& scene)
{
    // Collects every open offer instead of stopping at the first, so comparing with a list of one
    // also proves that no second dialog is open.
    LevelDialogs& dialogs = scene.features.dialogs;
    std::vector<Offer> open;
    if (dialogs.buyMoves->isShow())
        open.push_back(Offer::BuyMoves);
    if (dialogs.buyGinger->isShow())
        open.push_back(Offer::BuyGinger);
    if (dialogs.buyCancelBoom->isShow())
        open.push_back(Offer::BuyCancelBoom);
    return open;
}

// Sets a bomb with the given count on a cell, in the record and its view.
void putBomb(LevelViewer& scene, int index, int count)
{
    // Record and view hold the count separately; setting only one would leave them at odds before
    // the test begins.
    scene.leveldata().at(index)->boomCount = static_cast<std::int8_t>(count);
    scene.pieces->ChessBox.at(index)->setBoom(count);
}

// Puts the session in the state after a player's swap, with the bomb countdown of that move still
// to come.
void startMove(LevelViewer& scene)
{
    scene.session.chessMoved = true;
    scene.session.isAlreadyReduceBoom = false;
}

} // namespace

using ResolverScene = LevelSceneTest;

// One row is the state before a pass and its expected result; no `offer` means that every buy
// dialog must stay closed.
struct OutcomeCase {
    const char* name;
    int moves;
    bool targetsMet;
    int bombCount;  // -1: no bomb
    bool swapped;
    GameState expected;
    std::optional<Offer> offer;
};

class ResolverDecision : public LevelSceneTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ResolverDecision, DecidesInTheGivenOrder)
{
    const OutcomeCase& c = GetParam();
    levels[1].target = R"({"starscore":[100,200,300],"coinParameters":[1,2,3],"drop1":{"id":6104,"count":1}})";
    LevelViewer& scene = enterLevel();
    scene.session.moveTimes = c.moves;
    // Zeroing the remaining count meets the target without removing a piece.
    if (c.targetsMet)
        scene.leveldata().targets().find(6104)->count = 0;
    if (c.bombCount >= 0)
        putBomb(scene, 41, c.bombCount);
    if (c.swapped)
        startMove(scene);
    scene.resolver->doMatchComplete();
    EXPECT_EQ(scene.session.state, c.expected);
    if (c.offer)
        EXPECT_EQ(openOffers(scene), std::vector<Offer>{*c.offer});
    else
        EXPECT_TRUE(openOffers(scene).empty());
}

// The rows fix the order win, moves, bomb. A met target wins even with 0 moves left or a bomb at
// 1. With 0 moves and a bomb at 1, only the moves are offered. With 5 moves the bomb goes from 1
// to 0 and opens its offer, but without a swap it does not count down and play goes on.
INSTANTIATE_TEST_SUITE_P(
    Table, ResolverDecision,
    ::testing::Values(
        OutcomeCase{"PlayGoesOn", 5, false, -1, true, GameState::GAMESTATE_GAMING, std::nullopt},
        OutcomeCase{"MovesSpent", 0, false, -1, true, GameState::GAMESTATE_BUYMOVES, Offer::BuyMoves},
        OutcomeCase{"LastMoveMeetsTargetsWins", 0, true, -1, true, GameState::GAMESTATE_COMPLETE, std::nullopt},
        OutcomeCase{"BombAtZero", 5, false, 1, true, GameState::GAMESTATE_BUYCANCELBOOM,
                    Offer::BuyCancelBoom},
        OutcomeCase{"MovesBeforeBomb", 0, false, 1, true, GameState::GAMESTATE_BUYMOVES, Offer::BuyMoves},
        OutcomeCase{"NoCountdownOnTheWinningMove", 5, true, 1, true, GameState::GAMESTATE_COMPLETE, std::nullopt},
        OutcomeCase{"NoCountdownBeforeAnySwap", 5, false, 1, false, GameState::GAMESTATE_GAMING, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResolverScene, ContinuingOpensInputAndPostsAHint)
{
    LevelViewer& scene = enterLevel();
    scene.session.canTouch = false;
    scene.resolver->doMatchComplete();
    EXPECT_TRUE(scene.session.canTouch);
    // The hint is waiting as an event at this point; it has not been shown yet.
    EXPECT_EQ(EventCenter::instance().pendingCount(std::string(GridModel::EVENT_V2V_AUTOHINT)), 1u);
}

TEST_F(ResolverScene, BombsCountDownOncePerMove)
{
    LevelViewer& scene = enterLevel();
    putBomb(scene, 41, 4);
    startMove(scene);
    scene.resolver->doMatchComplete();
    // A second pass in the same move, as after a cascade, must not count again: the bomb goes from
    // 4 to 3, not to 2.
    scene.resolver->doMatchComplete();
    EXPECT_EQ(scene.leveldata().at(41)->boomCount, 3);
    EXPECT_EQ(scene.pieces->ChessBox.at(41)->getBoomCount(), 3);
}

TEST_F(ResolverScene, APlacedBoosterSkipsTheCountdownOfThatMove)
{
    LevelViewer& scene = enterLevel();
    putBomb(scene, 41, 4);
    startMove(scene);
    scene.session.notReduceBoom = true;
    scene.resolver->doMatchComplete();
    EXPECT_FALSE(scene.session.notReduceBoom);
    // The first pass has used up notReduceBoom, but the countdown is skipped for the whole move
    // and not put off to the next pass, so the bomb is still at 4.
    scene.resolver->doMatchComplete();
    EXPECT_EQ(scene.leveldata().at(41)->boomCount, 4);
}

TEST_F(ResolverScene, TwoBombsAtZeroOpenOneOfferAndOnlyTheLowerExplodes)
{
    LevelViewer& scene = enterLevel();
    putBomb(scene, 30, 1);
    putBomb(scene, 60, 1);
    // Both alerts are shown by hand, so that the one that goes out later tells which bomb
    // exploded.
    scene.pieces->ChessBox.at(30)->showBoomAlert();
    scene.pieces->ChessBox.at(60)->showBoomAlert();
    startMove(scene);
    scene.resolver->doMatchComplete();
    ASSERT_EQ(openOffers(scene), std::vector<Offer>{Offer::BuyCancelBoom});
    run(0.5);
    // Closing the dialog declines the offer. The fail reason is set at once, before the game-over
    // dialog is shown.
    tap(scene.features.dialogs.buyCancelBoom->closeButton());
    EXPECT_STREQ(scene.features.dialogs.gameOver->getFailReason(), "Boom");
    EXPECT_FALSE(scene.pieces->ChessBox.at(30)->isBoomAlertShown());
    EXPECT_TRUE(scene.pieces->ChessBox.at(60)->isBoomAlertShown());
    runUntilGameOver();
    EXPECT_EQ(scene.session.state, GameState::GAMESTATE_GAMEOVER);
    EXPECT_TRUE(scene.features.dialogs.gameOver->isShow());
}

TEST_F(ResolverScene, ABoughtOfferResetsBombsAndContinues)
{
    // The coins are there before the level starts, so that the purchase below can be paid.
    DataHelper::changeCoin(500);
    LevelViewer& scene = enterLevel();
    putBomb(scene, 30, 1);
    startMove(scene);
    // Moves must be left over, or the pass would offer moves instead of the bomb's rescue.
    scene.session.moveTimes = 2;
    scene.resolver->doMatchComplete();
    run(0.5);
    tap(scene.features.dialogs.buyCancelBoom->buyButton());
    EXPECT_EQ(scene.session.state, GameState::GAMESTATE_GAMING);
    EXPECT_TRUE(scene.session.canTouch);
    // The bomb had reached 0 and starts again at 5; the purchase also adds three moves, 2 to 5.
    EXPECT_EQ(scene.leveldata().at(30)->boomCount, 5);
    EXPECT_EQ(scene.session.moveTimes, 5);
}

TEST_F(ResolverScene, DeclinedExtraMovesFailsTheLevel)
{
    LevelViewer& scene = enterLevel();
    scene.session.moveTimes = 0;
    startMove(scene);
    scene.resolver->doMatchComplete();
    run(0.5);
    tap(scene.features.dialogs.buyMoves->closeButton());
    runUntilGameOver();
    EXPECT_STREQ(scene.features.dialogs.gameOver->getFailReason(), "NoMoves");
    EXPECT_EQ(scene.session.state, GameState::GAMESTATE_GAMEOVER);
    // The loss plays the fail cartoon on its way to the game-over dialog.
    EXPECT_EQ(scene.features.cartoon->animationName(), Cartoon::FAIL);
    EXPECT_TRUE(scene.features.dialogs.gameOver->isShow());
}

TEST_F(ResolverScene, ALevelWithoutTargetsIsWonAtItsFirstPassWithOneStar)
{
    // Without a drop entry nothing is left to collect, so the level is won with no swap made. The
    // second star needs 100000 points, far beyond what three bonus moves bring, which pins the
    // result to one star.
    levels[1].target = R"({"starscore":[100,100000,200000],"coinParameters":[1,2,3]})";
    levels[1].moves = 3;  // three bonus stars keep the bonus phase short
    platform::Director::instance().runWithScene(LevelViewer::sceneForLevel(1));
    LevelViewer& scene = *LevelViewer::instance();
    const bool won = platform::Director::instance().runUntil(
        [&scene] { return scene.features.dialogs.complete->isShow(); }, 30);
    ASSERT_TRUE(won) << static_cast<int>(scene.session.state) << " moves " << scene.session.moveTimes;
    EXPECT_EQ(scene.features.dialogs.complete->stars().starCount(), 1);
    EXPECT_GE(scene.features.hud.scoreBar().getScore(), 100);
    EXPECT_EQ(countSound(SOUND_STUFFED), 1);
}

TEST_F(ResolverScene, PraiseShowsOnlyTheHighestTierReached)
{
    LevelViewer& scene = enterLevel();
    context->sounds.clear();
    // praise[0] is the highest tier. Its score satisfies the lower tiers as well, and they must
    // stay silent.
    scene.session.matchScore = scene.tuning.praise[0].score;
    scene.matchComplete(scene.leveldata());
    EXPECT_EQ(countSound(SOUND_UNBELIEVABLE), 1);
    EXPECT_EQ(countSound(SOUND_NICE), 0);
    EXPECT_EQ(scene.labelText("MatchCompleteScoreSprite"), scene.tuning.praise[0].popSprite);
    run(3);
    // The match score returns to 0, so the next turn's praise does not build on this one.
    EXPECT_EQ(scene.session.matchScore, 0);
    EXPECT_TRUE(scene.session.canTouch);
}

TEST_F(ResolverScene, TheShuffleNoticeStaysUpForItsWholeSequence)
{
    LevelViewer& scene = enterLevel();
    platform::Node& notice = *scene.layoutObject("shufflePicture");
    bool ended = false;
    scene.playShuffleNotice([&ended] { ended = true; });
    // Half a second is inside the sequence; after 2.5 in all the notice is hidden and the callback
    // has run.
    run(0.5);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_FALSE(ended);
    run(2);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(notice.isVisible());
}

// Leaving the level while a turn falls stops the turn: nothing refills the emptied board, and no
// shuffle, loss or report follows off screen.
TEST_F(ResolverScene, LeavingTheSceneDuringAFallStopsTheTurn)
{
    LevelViewer& scene = enterLevel();
    // The swap below spends the last move, so a turn that went on after the scene change would end
    // in an offer or a loss that the checks can see.
    scene.session.moveTimes = 1;
    drag(12, 21);
    ASSERT_TRUE(platform::Director::instance().runUntil([&scene] { return scene.play_->fall().isFalling(); }, 5));
    const std::size_t reports = scene.features.services.reports.size();
    platform::Director::instance().replaceScene(platform::Scene::create());
    // Long enough for any step still scheduled to show itself.
    run(30);
    // 0 is an empty cell; a refill would have left pieces here, in the spawn row too.
    for (int cell = 1; cell <= scene.leveldata().cellCount(); ++cell)
        EXPECT_EQ(scene.leveldata().at(cell)->bubble, 0) << cell;
    EXPECT_EQ(scene.features.services.reports.size(), reports);
    EXPECT_TRUE(openOffers(scene).empty());
    EXPECT_FALSE(scene.features.dialogs.gameOver->isShow());
}

// A pass that comes while the board still falls (or is armed to fall) decides nothing: the
// fall's own pass does, once the board has settled.
TEST_F(ResolverScene, APassDuringAFallLeavesTheBoardClosed)
{
    LevelViewer& scene = enterLevel();
    // Input is closed beforehand, so a pass that wrongly decided to go on would show by opening
    // it.
    scene.session.canTouch = false;
    // Arms a fall that starts only after 0.5, so the pass below meets a board that is still at
    // rest but about to move.
    scene.play_->fall().sendMovechessEvent(0.5);
    scene.resolver->doMatchComplete();
    EXPECT_FALSE(scene.session.canTouch);
    EXPECT_TRUE(runUntilPlayable());
}

// On a board of few colours the bonus phase's cascades keep making specials for the next pass: with
// hundreds of moves it ran for five minutes. It still plays every pass, faster and faster, so the
// player waits well under a minute (runUntil counts the frames drawn), every move left worth a
// bonus star's points.
TEST_F(ResolverScene, TheBonusPhaseEndsInBoundedTimeWhateverTheMoves)
{
    levels[1].target = R"({"starscore":[100,100000,200000],"coinParameters":[1,2,3]})";
    levels[1].moves = 200;
    platform::Director::instance().runWithScene(LevelViewer::sceneForLevel(1));
    LevelViewer& scene = *LevelViewer::instance();
    // The limit of 40 is the bound under test: 200 moves must be played out within it.
    const bool won = platform::Director::instance().runUntil(
        [&scene] { return scene.features.dialogs.complete->isShow(); }, 40);
    ASSERT_TRUE(won) << static_cast<int>(scene.session.state) << " moves " << scene.session.moveTimes;
    // Hurrying must not drop moves: all 200 are used up and each has brought at least the points
    // of one bonus star.
    EXPECT_EQ(scene.session.moveTimes, 0);
    EXPECT_GE(scene.features.hud.scoreBar().getScore(), 200 * GameConfig::instance().getInt("ScoreBounceStar"));
}
