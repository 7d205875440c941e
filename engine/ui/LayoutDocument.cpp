/*
 * Turns a layout file name into a parsed document: the extension picks the parser, the search
 * paths give the full path, and the bytes go to the document cache. The file is read on every
 * call, since the cache compares bytes; only the parsing is saved.
 */
#include "engine/ui/LayoutParser.h"

#include <algorithm>
#include <cctype>

#include "engine/XLog.h"
#include "engine/ui/LayoutDocumentCache.h"
#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"



namespace {

std::string lowerExtension(const std::string& file)
{
    // Only the text after the last dot counts, so "level.top.JSON" gives "json"; a name without a
    // dot gives an empty string, which is refused.
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos)
        return {};
    std::string extension = file.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

LayoutDocument LayoutParser::loadDocument(const std::string& file)
{
    const std::string extension = lowerExtension(file);
    const bool isJson = extension == "json" || extension == "subjson";
    if (!isJson && extension != "mp")
        return nullptr;
    // Checked before the name reaches the search paths.
    if (!platform::FileUtils::isSafeRelativeName(file))
        return nullptr;
    platform::FileUtils& files = platform::FileUtils::instance();
    const std::optional<std::string> path = files.fullPathForFilename(file);
    std::optional<std::string> bytes =
        path ? platform::FileUtils::readRegularFile(*path, platform::FileUtils::kMaxDataFileBytes) : std::nullopt;
    if (!bytes)
        return nullptr;
    // Bytes exist only when the path was found, so the path can be dereferenced here.
    return LayoutDocumentCache::instance().document(*path, std::move(*bytes), [isJson](const std::string& text) {
        return isJson ? platform::parseJson(text) : platform::parseMsgPack(text);
    });
}

void logLayoutProblem(const std::string& what)
{
    XLog::error("UiLayoutParser:", what);
}


