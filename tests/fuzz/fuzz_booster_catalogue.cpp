// The booster catalogue: every row and pack read, then the entries' packs looked up.
#include "FuzzSupport.h"

#include "engine/ScriptError.h"
#include "script/features/ChartBoosterUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const ChartBoosterUtil::Catalogue catalogue = ChartBoosterUtil::parse(fuzz::bytesOf(data, size));
        for (const auto* row : {&catalogue.booster, &catalogue.overbooster, &catalogue.gameBooster}) {
            for (const ChartBoosterUtil::Entry& entry : *row)
                catalogue.packs.find(entry.name);
        }
    } catch (const ScriptError&) {
    }
    return 0;
}
