#pragma once

#include "script/board/RuleConstants.h"

#include <optional>
#include <string>
#include <vector>

class LevelPlay;

// Turning pieces into specials, gingerbread men and back; sliding a match onto its special's
// cell; the colour ray; and the six handlers that carry out two specials swapped together.
class SpecialEffects {
public:
    using Cells = std::vector<int>;

    explicit SpecialEffects(LevelPlay& play) : play_(play) {}

    void changeToSpecial(int index, SpecialKind kind);
    // A row or a column special, with equal chance.
    void randomChangeToSpecial(int index);
    void changeToGingerMan(int index);
    void changeToNormal(int index);
    void changeAllGingerToNormal();
    void combineMoveToOneChess(int target, const Cells& cells);
    void addColorLine(int cell, const std::string& frame, int direction);

    void match4HVx4HV(const Cells& cells, int rayCell, const std::string& rayFrame, int direction, bool fall);
    void match4HVxL(const Cells& cells, int rayCell, const std::string& rayFrame, int direction, bool fall);
    void matchLxL(const Cells& cells, bool fall);
    void match5x4HVL(int step, int bombCell, int partnerCell, const Cells& cells, SpecialKind kind, bool fall);
    void match5x5(int step, const Cells& cells, bool fall);
    void match5xBubble(int step, const Cells& cells, bool fall);

private:
    void removeAndFall(const Cells& cells, std::optional<int> removalType, bool fall);
    void armStandardFall();

    LevelPlay& play_;
};
