/*
 * Takes the heap and clock readings for the measuring templates and logs only differences that are
 * not zero.
 */
#include "engine/CommonDiagnostics.h"

#include "engine/CommonTime.h"
#include "engine/XLog.h"

#include <malloc.h>

#include <cmath>

namespace Common {

long heapInUseKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

void logMemoryChange(const std::string& name, long before, long after) {
    if (after != before) {
        XLog::debug(name, ", memory size change:", after - before);
    }
}

double wallTimeMs() { return getCurrentTimeMS(); }

void logTimeUsed(const std::string& name, double startMs, double endMs) {
    // Rounding comes before the test, so 0.4 ms counts as 0 and logs nothing, while 0.5 ms logs 1.
    const long used = std::lround(endMs - startMs);
    if (used != 0) {
        XLog::debug("timemeasure:", name, ", used time(ms): ", used);
    }
}

} // namespace Common
