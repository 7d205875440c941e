#pragma once

#include <string>

#include "platform/core/Scene.h"

// Development viewer: builds any layout file into a scene of its own, for
// "vemko --layout FILE --headless --screenshot out.png".
class LayoutViewer {
public:
    // Loads every sprite sheet found in the search paths (the packaged data folder when
    // none is set), sets the layout scale for
    // the window size and builds the file; the scene is empty when nothing was built.
    static platform::ScenePtr createScene(const std::string& layoutFile);

private:
    static void loadSheets();
};
