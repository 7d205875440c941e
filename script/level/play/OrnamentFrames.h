#pragma once

#include "platform/core/Geometry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Frame rectangles of the board ornament sheet, from its hash-form frame table
// ("frames": {name: {"frame": {"x", "y", "w", "h"}}}).
class OrnamentFrames {
public:
    explicit OrnamentFrames(nlohmann::json table) : table_(std::move(table)) {}

    // None for a name the table lacks or an entry without a whole rectangle.
    std::optional<platform::Rect> getTextureRectByName(const std::string& name) const;

private:
    nlohmann::json table_;
};
