#pragma once

#include "tools/artgen/Frame.h"

#include <vector>

namespace artgen {

// The social screens' pictures: the rank strip's log-in button, name plate and gift mark, and the
// virtual players' picture frame.
class SocialArt {
public:
    static void addFrames(std::vector<Frame>& frames);
};

}  // namespace artgen
