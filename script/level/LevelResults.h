#pragma once

class LevelFeatures;
class LevelRun;
struct LevelSession;
struct LevelTuning;

// The end of a won level: after the mascot's win animation the complete dialog opens, and only
// then are the level's coins credited, its best stars and score stored, the next level opened
// and the save file written once.
class LevelResults {
public:
    LevelResults(const LevelSession& session, LevelFeatures& features, const LevelTuning& tuning, const LevelRun& run);

    void showCompleteEndCartoon();
    void showCompleteDialog();
    // Entry `stars` of the target data's "coinParameters", rounded; 0 without a level or star.
    int getThisLevelCoin(int stars) const;
    void saveLevelScore(int levelNumber, int stars, int score);
    void openNextLevel();

private:
    const LevelSession& session_;
    LevelFeatures& features_;
    const LevelTuning& tuning_;
    const LevelRun& run_;
};
