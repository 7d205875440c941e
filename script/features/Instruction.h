#pragma once

#include "script/features/LevelDialog.h"

#include "engine/ui/Button.h"

// The help panel: a modal page of the level screen with a close button.
class Instruction {
public:
    static constexpr double SHOW_DELAY = 0.1;

    // Adopts the layout node "instruction" with its close button "instructionClose".
    explicit Instruction(platform::NodePtr screen);

    void show();
    void hide();
    void close();
    bool isShow() const { return dialog_.isShow(); }
    const Button& closeButton() const { return *close_; }
    const platform::Node& node() const { return dialog_.node(); }

private:
    LevelDialog dialog_;
    ButtonPtr close_;
};
