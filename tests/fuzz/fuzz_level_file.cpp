// Level files, read and checked, then put onto a board of the shipped size with a shipped target file.
#include "FuzzSupport.h"

#include "platform/core/Random.h"
#include "platform/services/FileUtils.h"
#include "script/board/Board.h"
#include "script/board/LevelError.h"
#include "script/board/LevelFile.h"
#include "script/board/LevelLoader.h"
#include "script/board/LevelTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the shipped target is read from disk once and shared by every later run; 1 << 20
    // caps the read at 1048576 bytes.
    static const std::optional<std::string> target =
        platform::FileUtils::readRegularFile(VEMKO_ASSET_DIR "/leveldata/leveltarget_001.json", 1 << 20);
    const std::string text(fuzz::bytesOf(data, size));
    // A fixed seed keeps a run repeatable: the same bytes meet the same random sequence.
    platform::Random random(7);
    // Any name other than level 1's file name is answered with the shipped target.
    LevelLoader loader(
        [&](const std::string& name) -> std::optional<std::string> {
            return name == LevelFile::fileName(1) ? std::optional(text) : target;
        },
        random);
    Board board(9, 10);
    try {
        loader.loadLevel(1, board);
        for (int index = 1; index <= board.cellCount(); ++index)
            loader.getTopIndexByCurIndex(index);
    } catch (const LevelError&) {
    }
    return 0;
}
