#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

// Levelled log. A line is the UTC time ("%d-%d-%d %d:%d:%d", no leading zeros) and each value as
// text, separated by tabs. Lines go to a sink (stderr unless one is set), without the line break.
class XLog {
public:
    static constexpr int NOTSET = 0;
    static constexpr int DEBUG = 10;
    static constexpr int INFO = 20;
    static constexpr int WARN = 30;
    static constexpr int ERROR = 40;
    static constexpr int FATAL = 50;

    // Threshold: lines below it are not written.
    static inline int level = DEBUG;

    using Sink = std::function<void(const std::string& line)>;
    // An empty sink restores stderr.
    static void setSink(Sink sink);

    template <class... Values>
    static void log(int lineLevel, const Values&... values) {
        if (lineLevel < level) {
            return;
        }
        std::string line = formatTime(std::time(nullptr));
        ((line += '\t', line += toText(values)), ...);
        write(line);
    }

    template <class... Values> static void debug(const Values&... values) { log(DEBUG, values...); }
    template <class... Values> static void info(const Values&... values) { log(INFO, values...); }
    template <class... Values> static void warn(const Values&... values) { log(WARN, values...); }
    template <class... Values> static void error(const Values&... values) { log(ERROR, values...); }
    template <class... Values> static void fatal(const Values&... values) { log(FATAL, values...); }

    // Writes the text as it is, with no time stamp.
    static void write(const std::string& text);

    static std::string formatTime(std::time_t utcSeconds);

    static std::string toText(std::string_view text) { return std::string(text); }
    static std::string toText(const char* text) { return text ? std::string(text) : "nil"; }
    static std::string toText(const std::string& text) { return text; }
    static std::string toText(bool value) { return value ? "true" : "false"; }
    static std::string toText(std::nullptr_t) { return "nil"; }
    template <class Number>
        requires std::is_arithmetic_v<Number>
    static std::string toText(Number value) {
        if constexpr (std::is_integral_v<Number>) {
            return std::to_string(value);
        } else {
            return numberText(static_cast<double>(value));
        }
    }

    // Shortest readable form of a real: whole numbers without a fraction, else 14 significant digits.
    static std::string numberText(double value);
};

// Writes the message to the log unchanged, with no time stamp.
void xlog(const std::string& message);
