#pragma once

#include <array>

// The level's score and its stars against the three star scores. Stand-in for the drawn gauge:
// it keeps the numbers the level scene and the dialogs read.
class ScoreBar {
public:
    void reset();
    void update(int scoreToAdd, const std::array<double, 3>& starScore);
    int getScore() const { return score_; }
    // The highest i from 3 down to 1 whose star score the total reaches, else 0.
    int getStar() const { return star_; }

private:
    int score_ = 0;
    int star_ = 0;
};
