#pragma once

#include <functional>
#include <string>

// Stand-in for the mascot beside the board and its end-of-level animations: the animation it
// shows, and the end callbacks, which run 0.3 s after an animation starts.
class EndCartoon {
public:
    // Every start of play: the mascot stands.
    void startLevel() { cartoonAnimation = "cartoonNormal"; }
    void playComplete(std::function<void()> then);
    void playFail(std::function<void()> then);

    std::string cartoonAnimation = "cartoonNormal";
};
