#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Geometry.h"
#include "platform/render/SpriteBatchNode.h"

// Frame information read from sheets' JSON frame tables (list form), by frame key:
// the frame's name, or the name, an underscore and a prefix.
class XBatchRender {
public:
    static constexpr int DEFAULT_BATCH_CAPACITY = 29;

    struct FrameInfo {
        bool isRotated = false;
        platform::Rect rect;          // in the sheet; width and height exchanged for rotated frames
        platform::Size sourceSize;
        platform::Vec2 offset;        // trimmed centre from the untrimmed centre, y up
    };

    static XBatchRender& instance();

    // A batch of the sheet image (".png", or ".cat" with iscat) unless one is given,
    // after reading the sheet's frame table; null when the image cannot be read.
    platform::SpriteBatchNodePtr cacheFile(const std::string& baseName, int capacity = DEFAULT_BATCH_CAPACITY,
                                           platform::SpriteBatchNodePtr batch = nullptr,
                                           const std::string& prefix = "", bool iscat = false);
    // Throws std::runtime_error when the table cannot be read or decoded.
    void parseJson(const std::string& frameTableFile, const std::string& prefix = "");
    static nlohmann::json readFrameTable(const std::string& frameTableFile);
    void addFrames(const nlohmann::json& table, const std::string& prefix = "");

    std::optional<platform::Rect> getTextureRect(const std::string& frame, const std::string& prefix = "") const;
    std::optional<platform::Size> getTextureSourceSize(const std::string& frame, const std::string& prefix = "") const;
    std::optional<platform::Vec2> getTextureOffset(const std::string& frame, const std::string& prefix = "") const;
    std::optional<bool> isRotated(const std::string& frame, const std::string& prefix = "") const;
    static std::string makeCacheKey(const std::string& frame, const std::string& prefix);

private:
    const FrameInfo* find(const std::string& frame, const std::string& prefix) const;
    std::map<std::string, FrameInfo> container;
};
