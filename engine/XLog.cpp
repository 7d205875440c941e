/*
 * Sends finished log lines to the one shared sink, or to stderr with a line break when none is
 * set, and turns times and real numbers into text for them.
 */
#include "engine/XLog.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace {

XLog::Sink& sink() {
    static XLog::Sink current;
    return current;
}

} // namespace

void XLog::setSink(Sink newSink) { sink() = std::move(newSink); }

void XLog::write(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
}

std::string XLog::formatTime(std::time_t utcSeconds) {
    std::tm fields{};
    gmtime_r(&utcSeconds, &fields);
    return fmt::format("{}-{}-{} {}:{}:{}", fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                       fields.tm_hour, fields.tm_min, fields.tm_sec);
}

std::string XLog::numberText(double value) {
    // 3.0 gives "3" and 0.1 + 0.2 gives "0.3". From 1e15 on, whole numbers take the exponent form,
    // "1e+15".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return fmt::format("{:.0f}", value);
    }
    return fmt::format("{:.14g}", value);
}

void xlog(const std::string& message) { XLog::write(message); }
