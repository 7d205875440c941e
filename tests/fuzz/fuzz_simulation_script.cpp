// Simulation scripts ("vemko --simulate"): the script and the level files it names.
#include "FuzzSupport.h"

#include "script/level/sim/SimulationError.h"
#include "script/level/sim/SimulationScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        SimulationScript::parse(std::string(fuzz::bytesOf(data, size)), 90);
    } catch (const SimulationError&) {
    }
    return 0;
}
