#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/NodeExtend.h"
#include "platform/render/LabelBMFont.h"
#include "platform/render/LabelTTF.h"
#include "platform/render/TextAlignment.h"

class StrokeTTFFont;
using StrokeTTFFontPtr = std::shared_ptr<StrokeTTFFont>;

// The game's text label, in one of two modes fixed at creation: bitmap mode (a
// bitmap font "<name>_60.fnt" derived from a ".ttf" name, scaled to the requested
// size) or outline mode (a TrueType label with an outline). The node shows one
// label child and takes its size.
class StrokeTTFFont : public NodeExtend<platform::Node> {
public:
    static constexpr double BITMAP_FONT_BASE = 68;
    static constexpr double DEFAULT_FONT_SIZE = 30;

    static StrokeTTFFontPtr create(bool convertToBMP);
    // "arial.ttf" -> "arial_60.fnt".
    static std::string bitmapFontFile(const std::string& fontname);

    void setFontName(const std::string& fontname);
    void setFontSize(double size);
    void setString(const std::string& str);
    void setNumber(double number);
    void setFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void setStrokeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void setStrokeSize(double size);
    void setHorizontalAlignment(platform::TextHAlignment align);
    void setDimensions(double width, double height);
    StrokeTTFFontPtr clone() const;

    bool isBitmapMode() const { return convertToBMP_; }
    double getFontSize() const { return fontsize_; }
    const std::string& getFontName() const { return fontname_; }
    const std::optional<std::string>& getString() const { return str_; }
    double getStrokeSize() const { return strokesize_; }
    platform::Color4F getStrokeColor() const { return strokecolor_; }
    int getOutlineRenderCount() const { return outlineRenders_; }
    platform::Color3B getFontColor() const;
    const platform::NodePtr& getLabel() const { return label_; }

    StrokeTTFFont() = default;

private:
    void setOwnScale(double scale);
    void showLabelSize();
    void renderOutline();
    platform::TextHAlignment alignment() const;

    bool convertToBMP_ = false;
    double fontsize_ = DEFAULT_FONT_SIZE;
    std::string fontname_;
    std::optional<std::string> str_;
    double strokesize_ = 5;
    platform::Color4F strokecolor_{0, 0, 0, 1};
    int outlineRenders_ = 0;
    platform::NodePtr label_;
    platform::LabelBMFontPtr bitmap_;
    platform::LabelTTFPtr outline_;
};
