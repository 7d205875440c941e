#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/render/TextAlignment.h"

// The text and background settings that the toast and the input box share, so
// the layout commands address both alike.
class TextWidget {
public:
    virtual ~TextWidget() = default;
    virtual void setFontColor(const platform::Color3B& color) = 0;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(double size) = 0;
    virtual void setStrokeSize(double size) = 0;
    virtual void setString(const std::string& text) = 0;
    virtual void setTextAlign(platform::TextHAlignment align) = 0;
    virtual void setBackgroundColor(const platform::Color3B& color) = 0;
    virtual void setBackgroundOpacity(std::uint8_t opacity) = 0;
    virtual void setBackgroundImage(const std::string& img) = 0;
};
