#pragma once

#include "platform/core/Node.h"
#include "script/features/TutorialFile.h"

class TutorialEngine;

// The tutorial's action kinds: what each one does to the mask and its presentation, the level
// scene, the buttons, the pending events, the pre-level boosters, the map and the engine itself.
namespace TutorialActions {

// Runs one checked action on the working layer. A step that needs the level scene while there is
// none is logged and does nothing.
void run(TutorialEngine& engine, const TutorialFile::Action& action, const platform::NodePtr& workinglayer);

} // namespace TutorialActions
