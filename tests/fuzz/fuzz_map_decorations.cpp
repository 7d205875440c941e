// The map's decoration list (which a content package may replace): cached with the map's resources,
// read into decorations on the real map, which is entered and run for a few seconds (animations,
// actions and speech bubbles), then left.
#include "FuzzMap.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::prepareMapGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(fuzz::scratchFolder() / "map_animation.json", std::ios::binary | std::ios::trunc)
        << fuzz::bytesOf(data, size);
    fuzz::setUpMapGame();
    try {
        Helper::cacheResource();
        Helper::cacheMapResources();
        Helper::enterMapScene();
        platform::Director::instance().runFor(3);
    } catch (const ScriptError&) {
        // A list that is not one, or an entry without an animation: refused with a script error.
    }
    fuzz::forgetMapGame();
    return 0;
}
