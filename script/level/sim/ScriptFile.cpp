/*
 * Bounds outside text in three stages: size when it is read, nesting while it is parsed, and range
 * when a number is taken out. The first two explain a failure through `why`; wholeNumber leaves
 * the wording to its caller.
 */
#include "script/level/sim/ScriptFile.h"

#include "platform/services/FileUtils.h"

namespace ScriptFile {

namespace {

struct TooDeep {};

} // namespace

std::optional<std::string> read(const std::string& path, std::string& why)
{
    // A device or a pipe would be read without end.
    return platform::FileUtils::readRegularFile(path, kMaxBytes, &why);
}

std::optional<nlohmann::json> parse(const std::string& text, std::string& why)
{
    const nlohmann::json::parser_callback_t bound = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json&) {
        // The depth counts the containers already open, so the outermost one has depth 0: 32
        // nested levels pass and the start of a 33rd throws.
        if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start)
            && depth >= kMaxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        // With exceptions off, a syntax error gives a discarded value; TooDeep, thrown by the
        // callback, still gets out.
        nlohmann::json doc = nlohmann::json::parse(text, bound, false);
        if (doc.is_discarded()) {
            why = "not JSON";
            return std::nullopt;
        }
        return doc;
    } catch (const TooDeep&) {
        why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
}

std::optional<long long> wholeNumber(const nlohmann::json& value, long long low, long long high)
{
    // 3.0 is refused too, since it parses as a float.
    if (!value.is_number_integer())
        return std::nullopt;
    // An unsigned value above the signed range would wrap when read as signed.
    if (value.is_number_unsigned() && (high < 0 || value.get<unsigned long long>() > static_cast<unsigned long long>(high)))
        return std::nullopt;
    const long long number = value.get<long long>();
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace ScriptFile
