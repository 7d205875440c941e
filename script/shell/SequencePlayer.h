#pragma once

#include "platform/core/Node.h"

#include <functional>
#include <string>

// Plays named sequences of the action file on the level's nodes. A sequence the file lacks is
// logged and its end callback still runs on a later frame, so a turn that waits on it goes on.
class SequencePlayer {
public:
    static void play(platform::Node& node, const std::string& name, double delay = 0,
                     std::function<void()> onEnd = {});
    static void stop(platform::Node& node, const std::string& name);
};
