#include "platform/services/Json.h"

#include <cstddef>

namespace platform {
namespace {

// The MessagePack reader recurses once per nesting level; deeper input is refused before decoding.
constexpr std::size_t kMaxMsgPackDepth = 512;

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
        tooDeep = ++depth_ > kMaxMsgPackDepth;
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

} // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string* error)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        setError(error, e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> parseMsgPack(std::string_view bytes, std::string* error)
{
    DepthCheck check;
    if (!nlohmann::json::sax_parse(bytes, &check, nlohmann::json::input_format_t::msgpack)) {
        setError(error, check.tooDeep ? "MessagePack nested too deeply" : check.error);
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

} // namespace platform
