/*
 * Speeds the game up in steps while a repeating timer runs, and sets the speed back to 1 on stop
 * or destruction. A nonzero timer id is the sign that it is running.
 */
#include "script/level/EndOfLevelPace.h"

#include "platform/core/Director.h"

#include <algorithm>
#include <cmath>

EndOfLevelPace::~EndOfLevelPace()
{
    stop();
}

void EndOfLevelPace::start()
{
    // A second start would lose the first timer's id and begin the climb again.
    if (timer_ != 0)
        return;
    platform::Director& director = platform::Director::instance();
    startTime_ = director.now();
    director.setSpeed(START_SPEED);
    timer_ = director.getScheduler().scheduleRepeat(
        [this](double) {
            platform::Director& now = platform::Director::instance();
            now.setSpeed(speedAfter(now.now() - startTime_));
        },
        0);
}

void EndOfLevelPace::stop()
{
    if (timer_ == 0)
        return;
    platform::Director& director = platform::Director::instance();
    director.getScheduler().cancel(timer_);
    timer_ = 0;
    director.setSpeed(1);
}

int EndOfLevelPace::speedAfter(double seconds)
{
    // After 20 seconds 2.5 doublings round down to 2, giving 4 * 4 = 16; from 24 seconds on the
    // speed stays at 32.
    const double doublings = std::max(seconds, 0.0) / DOUBLING_TIME;
    const double speed = START_SPEED * std::pow(2.0, std::floor(doublings));
    return static_cast<int>(std::min<double>(speed, TOP_SPEED));
}
