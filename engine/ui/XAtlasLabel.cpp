/*
 * Shows numeric text with an atlas label, which joins the node tree only once a font file is set;
 * text given earlier is kept until then.
 */
#include "engine/ui/XAtlasLabel.h"

#include <cstdlib>

#include "engine/ui/LayoutMarks.h"

namespace {

bool readsAsNumber(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    // When strtod reads nothing it leaves end at the start, so both tests are needed: "12 "
    // passes, "12x" and "abc" fail.
    return end && end != text.c_str() && *end == '\0';
}

}  // namespace

XAtlasLabelPtr XAtlasLabel::create()
{
    auto holder = std::make_shared<XAtlasLabel>();
    holder->label_ = platform::LabelAtlas::create();
    LayoutMarks::of(*holder).isAtlasLabel = true;
    return holder;
}

void XAtlasLabel::setFontSize(int width, int height)
{
    fontWidth_ = width;
    fontHeight_ = height;
}

void XAtlasLabel::setFontFile(const std::string& fontFile, std::optional<int> fontWidth, std::optional<int> fontHeight)
{
    if (fontFile.empty())
        return;
    const int width = fontWidth.value_or(fontWidth_);
    const int height = fontHeight.value_or(fontHeight_);
    // The width covers the whole strip of ten glyphs, so 200 gives cells 20 wide, starting at the
    // character 0.
    label_->initWithCharMap(fontFile, width / 10, height, '0');
    if (!attached_) {
        addChild(label_);
        attached_ = true;
    }
    label_->setString(str_);
}

void XAtlasLabel::setString(const std::string& str)
{
    if (str.empty() || !readsAsNumber(str))
        return;
    str_ = str;
    label_->setString(str);
}
