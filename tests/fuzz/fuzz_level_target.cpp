// Target files: star scores, coin rewards and the target slots.
#include "FuzzSupport.h"

#include "script/board/LevelError.h"
#include "script/board/LevelTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const LevelTarget target = LevelTarget::parse(std::string(fuzz::bytesOf(data, size)), "leveltarget_001.json");
        for (const LevelTargets::Slot& slot : target.targets().slots())
            target.targets().isDropItem(slot.id);
    } catch (const LevelError&) {
    }
    return 0;
}
