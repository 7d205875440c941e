#include "platform/services/Json.h"

#include <cstddef>
#include <string>

namespace platform {
namespace {

// Walks the input without building it, refusing nesting beyond the limit.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override
    {
        error = e.what();
        return false;
    }

    std::string error;
    bool tooDeep = false;

private:
    bool enter()
    {
        tooDeep = ++depth_ > kMaxDocumentDepth;
        return !tooDeep;
    }
    bool leave()
    {
        --depth_;
        return true;
    }
    std::size_t depth_ = 0;
};

void setError(std::string* error, std::string text)
{
    if (error) {
        *error = std::move(text);
    }
}

// Both readers first walk the input without building it, so that nothing deeper than the limit is
// ever built (the MessagePack decoder itself recurses per level).
bool checked(std::string_view input, nlohmann::json::input_format_t format, std::string* error)
{
    DepthCheck check;
    if (nlohmann::json::sax_parse(input, &check, format)) {
        return true;
    }
    setError(error, check.tooDeep ? "document nested more than " + std::to_string(kMaxDocumentDepth) + " deep"
                                  : check.error);
    return false;
}

} // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error)
{
    // The parser takes a zero byte for the end of the input, so whatever follows one would pass
    // unread (and a caller keeping the text would keep bytes no document holds).
    if (text.find('\0') != std::string_view::npos) {
        setError(error, "a zero byte in a JSON text");
        return std::nullopt;
    }
    if (!checked(text, nlohmann::json::input_format_t::json, error)) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        setError(error, e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> parseMsgPack(std::string_view bytes, std::string* error)
{
    if (!checked(bytes, nlohmann::json::input_format_t::msgpack, error)) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::from_msgpack(bytes);
    } catch (const nlohmann::json::exception& e) {
        setError(error, e.what());
        return std::nullopt;
    }
}

std::optional<std::string> dumpJson(const nlohmann::json& value, int indent)
{
    try {
        return value.dump(indent);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string describeJson(const nlohmann::json& value, std::size_t maxChars)
{
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > maxChars) {
        std::size_t cut = maxChars;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut; // never inside a UTF-8 sequence: the text may go on into other documents
        }
        text.resize(cut);
        text += "...";
    }
    return text;
}

} // namespace platform
