/*
 * Gives the tutorial engine this level's board and keeps the tutorial's mask, hidden, on the level
 * screen's layer.
 */
#include "script/features/LevelTutorial.h"

#include "script/features/LevelScreen.h"
#include "script/features/TutorialBoard.h"
#include "script/features/TutorialEngine.h"

void LevelTutorial::build(LevelScreen& screen, std::shared_ptr<TutorialBoard> board)
{
    // Kept as a plain pointer, so the screen must outlive the last startLevel.
    screen_ = &screen;
    board_ = std::move(board);
    TutorialEngine::getInstance().setBoard(board_);
    if (const TutorialMaskPtr& mask = TutorialEngine::getInstance().tutorialMask()) {
        mask->showOn(screen.uiLayer(), TutorialMask::MASK_ZORDER);
        mask->hideMask();
    }
}

void LevelTutorial::startLevel()
{
    // Set again at each start, in case the engine was given another board since build.
    TutorialEngine::getInstance().setBoard(board_);
    const TutorialMaskPtr& mask = TutorialEngine::getInstance().tutorialMask();
    // The board has been handed over even when there is no mask to hide.
    if (!mask || !screen_)
        return;
    // The mask is made with the tutorial, which may come after the level screen.
    if (!mask->getParent())
        mask->showOn(screen_->uiLayer(), TutorialMask::MASK_ZORDER);
    mask->hideMask();
}
