#pragma once

#include "platform/core/Node.h"

// A pooled board view that can be taken off the board whether or not the board is on screen:
// off the running tree a view gets no exit, so it goes back to its pool here instead.
template <class View>
class BoardView : public View {
public:
    using View::View;

    void takeOff()
    {
        const platform::NodePtr keep = this->shared_from_this();
        const bool running = this->isRunning();
        this->removeFromParent(true);
        if (!running)
            this->onNodeExit();
    }
};
