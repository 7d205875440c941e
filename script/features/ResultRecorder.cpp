/*
 * Turns a level's result into one text line and appends it to the log, opening the file anew for
 * each line.
 */
#include "script/features/ResultRecorder.h"

#include "engine/XLog.h"
#include "platform/services/FileUtils.h"

#include <fstream>

// The moves used are the budget minus the moves left: 30 with 8 left gives 22. Moves added by
// boosters and revives do not enter that sum and have their own fields.
std::string ResultRecorder::format(const Line& line)
{
    // The labels, their order and the missing comma before the last are the log's fixed format.
    return "关卡:" + std::to_string(line.level) + ", 胜败:" + line.result + ", 初始步数:"
         + std::to_string(line.originalMoveTimes) + ", 使用步数:"
         + std::to_string(line.originalMoveTimes - line.leftMoveTimes) + ", 三星分数:"
         + XLog::numberText(line.thirdStarScore) + ", 实际分数:" + std::to_string(line.score)
         + ", 星星数量:" + std::to_string(line.star) + ", 道具增加步数:" + std::to_string(line.boosterAddMoveTimes)
         + "复活增加步数:" + std::to_string(line.reviveAddMoveTimes) + "\n";
}

void ResultRecorder::append(const Line& line)
{
    const std::string path = platform::FileUtils::instance().getWritablePath() + FILE_NAME;
    // Append mode keeps the earlier lines, and binary mode keeps the line end a single byte on
    // every platform.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (!out) {
        XLog::warn("ResultRecorder: cannot write", path);
        return;
    }
    out << format(line);
}
