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

std::string tooDeepMessage()
{
    return "document nested more than " + std::to_string(kMaxDocumentDepth) + " deep";
}

// Builds a JSON text's document as the library's own parser does, in the same single walk
// refusing nesting beyond the limit before anything deeper is built.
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

// MessagePack is first walked without being built, so that nothing deeper than the limit is ever
// built (its decoder recurses per level).
bool checked(std::string_view input, nlohmann::json::input_format_t format, std::string* error)
{
    DepthCheck check;
    if (nlohmann::json::sax_parse(input, &check, format)) {
        return true;
    }
    setError(error, check.tooDeep ? tooDeepMessage() : check.error);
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
    nlohmann::json document;
    DepthLimitedBuilder builder(document);
    try {
        if (nlohmann::json::sax_parse(text, &builder)) {
            return document;
        }
    } catch (const nlohmann::json::exception& e) {
        setError(error, e.what());
        return std::nullopt;
    }
    setError(error, builder.tooDeep ? tooDeepMessage() : builder.error);
    return std::nullopt;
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
