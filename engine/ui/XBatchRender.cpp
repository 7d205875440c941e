/*
 * Keeps a shared table of sprite-sheet frames, looked up by frame name and optional prefix. Frame
 * tables arrive through cacheFile, parseJson or addFrames, and the last of these turns each JSON
 * record into a FrameInfo. The getters all go through find, which builds the same key as
 * addFrames, so a frame stored with a prefix is found only with that prefix. They return copies,
 * or an empty optional for an unknown frame.
 */
#include "engine/ui/XBatchRender.h"

#include <stdexcept>

#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

using nlohmann::json;

namespace {

// A missing or non-numeric field counts as 0, so an incomplete record still gives a frame.
float numberAt(const json& object, const char* key)
{
    auto it = object.find(key);
    return (it != object.end() && it->is_number()) ? it->get<float>() : 0.0f;
}

const json& objectAt(const json& record, const char* key)
{
    // The fallback is static because the function returns a reference, which must stay valid after
    // the call.
    static const json empty = json::object();
    auto it = record.find(key);
    return (it != record.end() && it->is_object()) ? *it : empty;
}

}  // namespace

XBatchRender& XBatchRender::instance()
{
    static XBatchRender single;
    return single;
}

platform::SpriteBatchNodePtr XBatchRender::cacheFile(const std::string& baseName, int capacity,
                                                     platform::SpriteBatchNodePtr batch, const std::string& prefix,
                                                     bool iscat)
{
    // For the base name "icons" the image is icons.png, or icons.cat with iscat, and the table is
    // icons.json. A batch passed in is kept and no image is opened, but the table is still read.
    if (!batch)
        batch = platform::SpriteBatchNode::create(baseName + (iscat ? ".cat" : ".png"), capacity);
    parseJson(baseName + ".json", prefix);
    return batch;
}

void XBatchRender::parseJson(const std::string& frameTableFile, const std::string& prefix)
{
    addFrames(readFrameTable(frameTableFile), prefix);
}

json XBatchRender::readFrameTable(const std::string& frameTableFile)
{
    std::optional<std::string> text = platform::FileUtils::instance().getDataFromFile(frameTableFile);
    std::optional<json> table = text ? platform::parseJson(*text) : std::nullopt;
    if (!table)
        throw std::runtime_error("cannot read the frame table " + frameTableFile);
    return std::move(*table);
}

void XBatchRender::addFrames(const json& table, const std::string& prefix)
{
    auto frames = table.find("frames");
    // This check comes before the first insertion, so a table without a frame list adds nothing.
    if (frames == table.end() || !frames->is_array())
        throw std::runtime_error("frame table without a frame list");
    for (const json& record : *frames) {
        // A record without a usable name has no key to be stored under, so it is skipped and the
        // rest are still read.
        if (!record.is_object() || !record.contains("filename") || !record["filename"].is_string())
            continue;
        FrameInfo info;
        info.isRotated = record.value("rotated", false);
        const json& frame = objectAt(record, "frame");
        const float w = numberAt(frame, "w");
        const float h = numberAt(frame, "h");
        // A rotated frame lies on its side in the sheet, so its sides are swapped: w 30 and h 50
        // give a rect 50 wide and 30 high.
        info.rect = {numberAt(frame, "x"), numberAt(frame, "y"), info.isRotated ? h : w, info.isRotated ? w : h};
        const json& source = objectAt(record, "sourceSize");
        info.sourceSize = {numberAt(source, "w"), numberAt(source, "h")};
        const json& trimmed = objectAt(record, "spriteSourceSize");
        // The offset runs from the centre of the untrimmed image to the centre of the trimmed
        // part, with y pointing up. For a 100 by 80 source trimmed to x 10, y 20, w 40, h 30 it is
        // 10 + 20 - 50 = -20 across and 40 - (20 + 15) = 5 up.
        info.offset = {numberAt(trimmed, "x") + numberAt(trimmed, "w") * 0.5f - info.sourceSize.width * 0.5f,
                       info.sourceSize.height * 0.5f - (numberAt(trimmed, "y") + numberAt(trimmed, "h") * 0.5f)};
        // A frame whose key is already present replaces the earlier one, so sheets that share
        // frame names need different prefixes.
        container[makeCacheKey(record["filename"].get<std::string>(), prefix)] = info;
    }
}

std::string XBatchRender::makeCacheKey(const std::string& frame, const std::string& prefix)
{
    // Frame "a.png" with prefix "hero" becomes "a.png_hero"; without a prefix the name is the key.
    return prefix.empty() ? frame : frame + "_" + prefix;
}

const XBatchRender::FrameInfo* XBatchRender::find(const std::string& frame, const std::string& prefix) const
{
    auto it = container.find(makeCacheKey(frame, prefix));
    // The pointer refers into the container, so the getters copy the field they need instead of
    // handing it out.
    return it == container.end() ? nullptr : &it->second;
}

std::optional<platform::Rect> XBatchRender::getTextureRect(const std::string& frame, const std::string& prefix) const
{
    const FrameInfo* info = find(frame, prefix);
    return info ? std::optional(info->rect) : std::nullopt;
}

std::optional<platform::Size> XBatchRender::getTextureSourceSize(const std::string& frame,
                                                                  const std::string& prefix) const
{
    const FrameInfo* info = find(frame, prefix);
    return info ? std::optional(info->sourceSize) : std::nullopt;
}

std::optional<platform::Vec2> XBatchRender::getTextureOffset(const std::string& frame, const std::string& prefix) const
{
    const FrameInfo* info = find(frame, prefix);
    return info ? std::optional(info->offset) : std::nullopt;
}

std::optional<bool> XBatchRender::isRotated(const std::string& frame, const std::string& prefix) const
{
    const FrameInfo* info = find(frame, prefix);
    return info ? std::optional(info->isRotated) : std::nullopt;
}
