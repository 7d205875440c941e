// JSON and MessagePack documents: both readers, the writer, and a MessagePack round trip of every
// document that reads.
#include "FuzzSupport.h"

#include "platform/services/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::bytesOf(data, size);
    if (const auto document = platform::parseJson(bytes)) {
        platform::dumpJson(*document, 1);
        platform::describeJson(*document);
        const std::vector<std::uint8_t> packed = nlohmann::json::to_msgpack(*document);
        if (platform::parseMsgPack(std::string_view(reinterpret_cast<const char*>(packed.data()), packed.size())) != document)
            __builtin_trap();
    }
    if (const auto document = platform::parseMsgPack(bytes)) {
        const nlohmann::json copy = *document;
        platform::dumpJson(copy);
        platform::describeJson(copy);
    }
    return 0;
}
