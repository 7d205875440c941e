#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LevelPlay;

// The obstacles' acts after a settled move, one kind per resolver pass, each at most once per
// move: swallow cells, random change, gingerbread climb, mice, chocolate spread. Each step
// hands the board back through its event.
class ObstacleSteps {
public:
    using Cells = std::vector<int>;
    using SharedCells = std::shared_ptr<Cells>;

    // What the resolver learns from runFirstStep.
    struct StepResult {
        bool ran = false;
        // The animation name of a gingerbread that reached the top of its column.
        std::optional<std::string> gingerAtTop;
    };

    explicit ObstacleSteps(LevelPlay& play) : play_(play) {}

    // The tests in the resolver's order; the step of the first that answers true runs.
    StepResult runFirstStep();

    bool isHasCanSwallowChess();
    void swallowChesses();
    void swallowComplete(const Cells& eaten);

    bool isHasRandomChessCanChange();
    void randomChangeChess();
    void sendDropComplete();

    bool hasGingerMan() const;
    bool isHasGingerCanClimb();
    std::optional<std::string> gingerManClimb();
    void swapChessesForGinger(int first, int second);

    bool isHasMouseCanMove();
    void mouseMove();
    void mouseMoveComplete(const Cells& eaten);
    Cells getMouseRoundAccessIndex(int mouse) const;

    bool isHasCanInfectChess();
    void infect();
    void infectComplete();

private:
    bool isSwallowable(int index) const;
    // The eating animation's length when the cell acted.
    std::optional<double> swallowOneChessByIndex(int index, const SharedCells& eaten);
    std::optional<int> cellAboveGinger(int index) const;
    bool canGingerClimb(int index) const;
    bool isGingerAtTop(int index) const;
    // The reached-top answer with the view's animation name.
    std::optional<std::string> oneGingerClimb(int index);
    bool servesTarget(int index) const;
    std::optional<int> nearestTarget(int mouse) const;
    std::optional<int> oneMouseMove(int mouse);
    void wander(int mouse, const Cells& around);
    void swapWithMouse(int mouse, int other);
    bool isComplete() const;

    LevelPlay& play_;
};
