#include "script/features/ScoreBar.h"

void ScoreBar::reset()
{
    score_ = 0;
    star_ = 0;
}

void ScoreBar::update(int scoreToAdd, const std::array<double, 3>& starScore)
{
    score_ += scoreToAdd;
    star_ = 0;
    for (int i = 3; i >= 1; --i) {
        if (score_ >= starScore[static_cast<std::size_t>(i - 1)]) {
            star_ = i;
            break;
        }
    }
}
