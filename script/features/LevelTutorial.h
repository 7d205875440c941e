#pragma once

#include <memory>

class LevelScreen;
class TutorialBoard;

// The tutorial's share of the level screen: the mask lies on the screen's layer, hidden, and
// loses its holes at every start of play; the tutorial's board steps reach this level scene.
class LevelTutorial {
public:
    void build(LevelScreen& screen, std::shared_ptr<TutorialBoard> board);
    void startLevel();

private:
    LevelScreen* screen_ = nullptr;
    std::shared_ptr<TutorialBoard> board_;
};
