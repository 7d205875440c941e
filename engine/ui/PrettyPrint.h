#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Readable text of a record: "return {", one line per entry (values sorted by
// kind, then by key; list positions 1, 2, 3... written without keys), "}". Plain
// lists of plain values are written inline between braces.
class PrettyPrint {
public:
    static std::string format(const nlohmann::json& record);

private:
    static std::string block(const nlohmann::json& record, int depth);
    static std::string value(const nlohmann::json& item, int depth);
};
