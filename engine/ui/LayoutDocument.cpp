#include "engine/ui/LayoutParser.h"

#include <algorithm>
#include <cctype>

#include "engine/XLog.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"



namespace {

std::string lowerExtension(const std::string& file)
{
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = file.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

std::optional<Json> LayoutParser::loadDocument(const std::string& file)
{
    const std::string extension = lowerExtension(file);
    const bool isJson = extension == "json" || extension == "subjson";
    if (!isJson && extension != "mp")
        return std::nullopt;
    if (!platform::FileUtils::isSafeRelativeName(file))
        return std::nullopt;
    std::optional<std::string> bytes = platform::FileUtils::instance().getDataFromFile(file);
    if (!bytes)
        return std::nullopt;
    return isJson ? platform::parseJson(*bytes) : platform::parseMsgPack(*bytes);
}

void logLayoutProblem(const std::string& what)
{
    XLog::error("UiLayoutParser:", what);
}


