#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Node.h"
#include "platform/render/LabelAtlas.h"

class XAtlasLabel;
using XAtlasLabelPtr = std::shared_ptr<XAtlasLabel>;

// Digits drawn from a character-atlas image of ten glyphs side by side. Anchor
// and scale belong to the atlas label inside, not to this holder.
class XAtlasLabel : public platform::Node {
public:
    static XAtlasLabelPtr create();

    void setFontSize(int width, int height);
    // Nothing for an empty name; sizes default to the stored ones.
    void setFontFile(const std::string& fontFile, std::optional<int> fontWidth = std::nullopt,
                     std::optional<int> fontHeight = std::nullopt);
    // Nothing for a text that is empty or does not read as a number.
    void setString(const std::string& str);
    const std::string& getString() const { return str_; }

    const platform::LabelAtlasPtr& getAtlasLabel() const { return label_; }

    XAtlasLabel() = default;

private:
    platform::LabelAtlasPtr label_;
    std::string str_;
    int fontWidth_ = 0;
    int fontHeight_ = 0;
    bool attached_ = false;
};
