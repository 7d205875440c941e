#pragma once

#include <string>
#include <vector>

class LevelPlay;

// The move counter, the end-of-level bonus phase (specials left fire, then moves left fly
// out as stars that make line specials), the all-targets test, the last-chance hand-offs and
// the return to play, and the tutorial's switches over the board.
class BonusPhase {
public:
    using Cells = std::vector<int>;

    explicit BonusPhase(LevelPlay& play) : play_(play) {}

    void changeMoveTimes(int change, bool animate);
    bool tryRemoveExistsSpecialItem();
    void bounceTime();
    void emmitBounceStar(double fromX, double fromY, double toX, double toY, int cell);
    bool isComplete() const;

    void buyMoves();
    void buyGinger(const std::string& animationName);
    void buyCancelBoom(int cell);
    void continueGame();
    void setBasicMoves();

    void disableAllChessSwap() { setAll(Switch::swap, false); }
    void enableAllChessSwap() { setAll(Switch::swap, true); }
    void enableChessSwap(const Cells& cells) { setSome(Switch::swap, cells); }
    void disableAllChessUseBooster() { setAll(Switch::booster, false); }
    void enableAllChessUseBooster() { setAll(Switch::booster, true); }
    void enableChessUseBooster(const Cells& cells) { setSome(Switch::booster, cells); }
    void setChessTypeCount(int count);
    void addChessTypeCount(int id);
    void setDropMode(int mode);

private:
    enum class Switch { swap, booster };
    void setAll(Switch which, bool on);
    void setSome(Switch which, const Cells& cells);

    LevelPlay& play_;
};
