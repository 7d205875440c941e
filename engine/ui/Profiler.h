#pragma once

#include <ctime>
#include <string>
#include <utility>

#include "engine/XLog.h"

// Times a call in processor seconds and writes "name, used:" and the time to the
// debug log; returns what the call returns.
class Profiler {
public:
    template <class Function, class... Args>
    static decltype(auto) time(const std::string& name, Function&& function, Args&&... args)
    {
        const std::clock_t start = std::clock();
        struct Report {
            const std::string& name;
            std::clock_t start;
            ~Report() { XLog::debug(name, ", used:", static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC); }
        } report{name, start};
        return std::forward<Function>(function)(std::forward<Args>(args)...);
    }
};
