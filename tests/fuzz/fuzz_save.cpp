// The player's save file: every accessor over a save of these bytes, then a change of each kind and
// a flush.
#include "FuzzSupport.h"

#include "engine/HostSettings.h"
#include "engine/ScriptError.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "script/shell/DataHelper.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    // Set before any load, so the input is taken as the plain text of a save rather than as
    // enciphered bytes.
    HostSettings::instance().encryptSave = false;
    platform::FileUtils::instance().setSearchPaths({"hd"});
    platform::FileUtils::instance().setWritablePath(fuzz::scratchFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path folder = fuzz::scratchFolder() / "save";
    // Emptied for each input, so that nothing an earlier run flushed is left beside the new save.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before load reads it.
    std::ofstream(folder / UserDefault::FILE_NAME, std::ios::binary) << fuzz::bytesOf(data, size);
    UserDefault::load(folder.string() + "/");
    try {
        DataHelper::getMusicEnable();
        DataHelper::getSoundEnable();
        for (int level = 1; level <= 3; ++level) {
            DataHelper::getLevelStar(level);
            DataHelper::getLevelScore(level);
        }
        DataHelper::getMaxLevel();
        DataHelper::getLifeCount();
        DataHelper::getLastLifeBornTime();
        DataHelper::getChartboosterCount("cake");
        DataHelper::getChartboosterUsedCount("cake");
        DataHelper::getLastCompleteTutorial();
        DataHelper::getNeedConsumeItem("coin1");
        DataHelper::getPurchasedOrder("order");
        DataHelper::getSearchPath();
        DataHelper::getCachedLog();
        DataHelper::getHasEnterCartoonScene();
        DataHelper::takeDamagedSaveNotice();
        // The change depends on the stored count: 12 coins give 12 % 7 - 3 = 2, 8 coins give -2,
        // and a count of -6 gives -9, since the remainder keeps its sign.
        DataHelper::changeCoin(DataHelper::getCoin() % 7 - 3);
        // Close to the 32-bit limit of 2147483647: a count above 147483647 makes a sum beyond it.
        DataHelper::changeCoin(2000000000);
        DataHelper::setLevelStar(2, 3);
        DataHelper::setChartboosterCount("cake", DataHelper::getChartboosterCount("cake") + 1);
        DataHelper::flush();
    } catch (const ScriptError&) {
        // A save holding text that is no valid UTF-8 cannot be written back; the file is kept.
    }
    return 0;
}
