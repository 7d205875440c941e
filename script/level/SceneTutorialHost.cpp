/*
 * Passes the tutorial's requests on to the level scene: the hint switches go to the play's hint
 * part, the swap, booster, piece type and drop switches to its bonus part. It keeps nothing but
 * the scene reference, so the scene must outlive it.
 */
#include "script/level/SceneTutorialHost.h"

#include "script/level/LevelViewer.h"

platform::Node& SceneTutorialHost::boardLayer() { return scene_; }
int SceneTutorialHost::currentLevel() const { return scene_.session.level; }

// play_ is looked up on each call, so the switches need the scene's play to exist.
void SceneTutorialHost::disableHint() { scene_.play_->hint().disableHint(); }
void SceneTutorialHost::enableHint(bool isButtonHint) { scene_.play_->hint().enableHint(isButtonHint); }
void SceneTutorialHost::disableAllChessSwap() { scene_.play_->bonus().disableAllChessSwap(); }
void SceneTutorialHost::enableAllChessSwap() { scene_.play_->bonus().enableAllChessSwap(); }
void SceneTutorialHost::enableChessSwap(const Cells& cells) { scene_.play_->bonus().enableChessSwap(cells); }
void SceneTutorialHost::disableAllChessUseBooster() { scene_.play_->bonus().disableAllChessUseBooster(); }
void SceneTutorialHost::enableAllChessUseBooster() { scene_.play_->bonus().enableAllChessUseBooster(); }
void SceneTutorialHost::enableChessUseBooster(const Cells& cells) { scene_.play_->bonus().enableChessUseBooster(cells); }
void SceneTutorialHost::setChessTypeCount(int count) { scene_.play_->bonus().setChessTypeCount(count); }
void SceneTutorialHost::setDropMode(int mode) { scene_.play_->bonus().setDropMode(mode); }
