// The tuning document: every typed lookup on every key it holds, and the board and play tunings
// read from it.
#include "FuzzSupport.h"

#include "script/board/BoardTuning.h"
#include "script/level/play/PlayTuning.h"
#include "script/shell/GameConfig.h"

#include <exception>

namespace {

template <typename Lookup>
void tryLookup(Lookup lookup)
{
    try {
        lookup();
    } catch (const std::exception&) {
        // A missing or mistyped value is refused with an error the error trap reports.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(fuzz::bytesOf(data, size));
    const GameConfig::Reader reader = [&](const std::string&) { return std::optional(text); };
    GameConfig config(reader, reader);
    for (const char* key : {"GridColumn", "GridRow", "TotalLevelCount", "BounceFlyTime", "RandomChange",
                            "buyCoinCount", "LogServer", "CompleteSprite", "DeliciousScore"}) {
        tryLookup([&] { config.getInt(key); });
        tryLookup([&] { config.getNumber(key); });
        tryLookup([&] { config.getString(key); });
        tryLookup([&] { config.getObject(key); });
        tryLookup([&] { config.getServer(key); });
    }
    tryLookup([&] { config.getStartLevel(); });
    tryLookup([&] { config.getSocialIconNumber(); });
    tryLookup([&] { config.getRankInfoListNumber(); });
    tryLookup([&] { config.GetIapItemSkus(); });
    tryLookup([&] { BoardTuning::fromConfig(config); });
    tryLookup([&] { PlayTuning::fromConfig(config); });
    return 0;
}
