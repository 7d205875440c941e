#include "platform/services/Json.h"

#include <cstddef>
#include <string>

namespace platform {
namespace {

std::string tooDeepMessage()
{
    return "document nested more than " + std::to_string(kMaxDocumentDepth) + " deep";
}

// Builds a document as the library's own parsers do, refusing nesting beyond the limit on the way.
class DepthLimitedBuilder {
public:
    using Json = nlohmann::json;
    explicit DepthLimitedBuilder(Json& document) : dom_(document, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) { return dom_.number_float(value, text); }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return enter() && dom_.start_object(size); }
    bool key(Json::string_t& value) { return dom_.key(value); }
    bool end_object() { return leave() && dom_.end_object(); }
    bool start_array(std::size_t size) { return enter() && dom_.start_array(size); }
    bool end_array() { return leave() && dom_.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e)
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

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t depth_ = 0;
};

void setError(std::string* error, std::string text)
{
    if (error) {
        *error = std::move(text);
    }
}

// The document of a JSON text or MessagePack bytes, built in one walk that refuses nesting
// beyond the limit before anything deeper is built (the MessagePack reader recurses per level).
std::optional<nlohmann::json> build(std::string_view input, nlohmann::json::input_format_t format, std::string* error)
{
    nlohmann::json document;
    DepthLimitedBuilder builder(document);
    try {
        if (nlohmann::json::sax_parse(input, &builder, format)) {
            return document;
        }
    } catch (const nlohmann::json::exception& e) {
        setError(error, e.what());
        return std::nullopt;
    }
    setError(error, builder.tooDeep ? tooDeepMessage() : builder.error);
    return std::nullopt;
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
    return build(text, nlohmann::json::input_format_t::json, error);
}

std::optional<nlohmann::json> parseMsgPack(std::string_view bytes, std::string* error)
{
    return build(bytes, nlohmann::json::input_format_t::msgpack, error);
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
