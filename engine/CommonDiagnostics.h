#pragma once

#include <functional>
#include <string>
#include <type_traits>

// Development diagnostics of the utility hub.
namespace Common {

// Runs the work; logs the change of the heap in use (KiB) when there is one.
template <class Work>
auto memorySizeLook(const std::string& name, Work&& work) -> decltype(work());
// Runs the work; logs its wall time in milliseconds when not 0.
template <class Work>
auto timeMeasure(const std::string& name, Work&& work) -> decltype(work());

long heapInUseKiB();
void logMemoryChange(const std::string& name, long before, long after);
void logTimeUsed(const std::string& name, double startMs, double endMs);
double wallTimeMs();

template <class Work>
auto memorySizeLook(const std::string& name, Work&& work) -> decltype(work()) {
    const long before = heapInUseKiB();
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        logMemoryChange(name, before, heapInUseKiB());
    } else {
        auto result = work();
        logMemoryChange(name, before, heapInUseKiB());
        return result;
    }
}

template <class Work>
auto timeMeasure(const std::string& name, Work&& work) -> decltype(work()) {
    const double start = wallTimeMs();
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        logTimeUsed(name, start, wallTimeMs());
    } else {
        auto result = work();
        logTimeUsed(name, start, wallTimeMs());
        return result;
    }
}

} // namespace Common
