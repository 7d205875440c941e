/*
 * Builds and tears down a level play over a fake host, on a clock that moves when a test runs it.
 * build makes the host first, then the event centre, then the play that uses both, and registers
 * the handlers last. tuning holds the delays and scores from which the tests work out their
 * expected times and totals.
 */
#include "PlayFixture.h"

void PlayFixture::build(const std::vector<std::string>& rows)
{
    // The play goes first because it was built on the event centre, the host and the scheduler,
    // which must outlive it.
    play.reset();
    events.reset();
    platform::Director& director = platform::Director::instance();
    director.reset();
    director.useSimulatedClock();
    // A fixed seed makes random choices repeat from run to run. The member random has its own seed
    // and is not reseeded here.
    platform::gameRandom().seed(11);
    host = std::make_unique<FakePlayHost>(rows);
    events = std::make_unique<EventCenter>();
    events->init();
    play = std::make_unique<LevelPlay>(host->hosts(), tuning(), *events, director.getScheduler(), random);
    play->registerHandlers();
}

void PlayFixture::TearDown()
{
    play.reset();
    events.reset();
    platform::Director::instance().reset();
}

PlayTuning PlayFixture::tuning()
{
    // The scores all differ from one another, so the amount of a single award tells which rule
    // paid it.
    PlayTuning t;
    t.board.scoreBubble = 10;
    t.board.scoreBubbleHVL = 30;
    t.board.scoreDropItem = 50;
    t.board.scoreMouse = 40;
    t.board.scoreGinger = 60;
    t.board.scoreFirstJewel = 80;
    t.board.scoreJewel = 90;
    t.board.scoreLock = 20;
    t.board.scoreIce = 15;
    t.board.scoreGrass = 25;
    t.board.scoreChocolate = 35;
    t.board.scoreMoveBarrier = 45;
    t.board.scoreCake = 70;
    t.board.chessRemoveTime = 0.25;
    t.board.chessFlyTime = 0.5;
    t.chessDropTime = 0.1;
    t.sunRemoveDelay = 0.4;
    t.generateMouseSteps = 4;
    t.generateGingerSteps = 5;
    t.autoHintTime = 5;
    t.shuffleBeganDelay = 0.8;
    t.shuffleScaleDelay = 0.3;
    t.shuffleScaleTime = 0.3;
    t.bounceFlyTime = 0.6;
    t.scoreBounceStar = 500;
    t.randomChange = {{"1001", 1002}, {"1002", 1003}};
    return t;
}

void PlayFixture::addTarget(int id, int count, bool isDrop)
{
    host->board.targets().addSlot({id, count, isDrop});
}
