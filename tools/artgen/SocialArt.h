#pragma once

#include "tools/artgen/Frame.h"

#include <vector>

namespace artgen {

// The rank strip's pictures: its log-in button, name plate and gift mark, and the virtual players'
// picture frame.
class SocialArt {
public:
    static void addFrames(std::vector<Frame>& frames);
};

}  // namespace artgen
