#include "engine/ScriptError.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

ScriptError::ScriptError(const std::string& message) : std::runtime_error(message), stack_(captureStack()) {}

std::string ScriptError::captureStack() {
    constexpr int maxFrames = 64;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text = "stack traceback:";
    for (int i = 1; i < count && symbols; ++i) {
        text += "\n\t";
        text += symbols.get()[i];
    }
    return text;
}
