#pragma once

#include <memory>

// The level start dialog, in its smallest working form: asked to show a level, it starts it at
// once, as its play button would, through the loading scene into the level scene. It takes no
// life yet: without the lives' refill clock a player out of lives could never play again.
class PlayDialog {
public:
    static std::unique_ptr<PlayDialog> create();

    // Refused while the coin shop or the buy-lives dialog shows.
    void show(int level);
    void hide() {}
    static bool isShow() { return false; }
};
