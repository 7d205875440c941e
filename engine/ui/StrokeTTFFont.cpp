/*
 * Wraps one platform label, bitmap or outlined TrueType, in a node whose own scale brings the text
 * to layout size. Setters pass their value to the label of the current mode, then copy the label's
 * content size to the node where the text's extent may have changed. Font name, size and text are
 * also stored, and clone replays them on a new label. In outline mode the stroke settings are only
 * stored; they reach the label when setString receives a different text.
 */
#include "engine/ui/StrokeTTFFont.h"

#include <cmath>

#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "engine/ui/LayoutMarks.h"

namespace {

// Rounding rather than truncating gives back the same 0 to 255 value that setStrokeColor divided
// by 255.
std::uint8_t channel(float fraction) { return static_cast<std::uint8_t>(std::lround(fraction * 255)); }

std::string numberText(double number) { return XLog::numberText(number); }

}  // namespace

StrokeTTFFontPtr StrokeTTFFont::create(bool convertToBMP)
{
    auto label = std::make_shared<StrokeTTFFont>();
    label->convertToBMP_ = convertToBMP;
    if (convertToBMP) {
        label->bitmap_ = platform::LabelBMFont::create();
        label->bitmap_->setSpaceWidth(20);
        // label_ points at the same object as bitmap_ or outline_, so code common to both modes
        // needs no branch; the pointer of the other mode stays null.
        label->label_ = label->bitmap_;
    } else {
        label->outline_ = platform::LabelTTF::create("unknown", "arial", DEFAULT_FONT_SIZE);
        label->label_ = label->outline_;
    }
    label->label_->setAnchorPoint({0, 0});
    label->addChild(label->label_);
    LayoutMarks::of(*label).isStrokeTTFFont = true;
    label->setFontSize(DEFAULT_FONT_SIZE);
    // In bitmap mode setFontSize returns before it updates the node's size, so the size is taken
    // here.
    label->showLabelSize();
    return label;
}

std::string StrokeTTFFont::bitmapFontFile(const std::string& fontname)
{
    const std::string ending = ".ttf";
    std::string base = fontname;
    // The length test comes first because the subtraction would wrap around for a name shorter
    // than the ending.
    if (base.size() >= ending.size() && base.compare(base.size() - ending.size(), ending.size(), ending) == 0)
        base.resize(base.size() - ending.size());
    return base + "_60.fnt";
}

void StrokeTTFFont::setFontName(const std::string& fontname)
{
    fontname_ = fontname;
    if (!convertToBMP_) {
        outline_->setFontName(fontname);
        showLabelSize();
        return;
    }
    // A failed load is only logged; the name is kept and the scale is still applied.
    if (!bitmap_->setFntFile(bitmapFontFile(fontname)))
        XLog::warn("StrokeTTFFont: no bitmap font for", fontname);
    setOwnScale(UiLayoutParser::MinScale * fontsize_ / BITMAP_FONT_BASE);
    showLabelSize();
}

void StrokeTTFFont::setFontSize(double size)
{
    fontsize_ = size;
    if (convertToBMP_) {
        // A bitmap font has one fixed size, so the node's scale does the resizing: size 34 gives
        // 34 / 68, half of MinScale.
        setOwnScale(UiLayoutParser::MinScale * size / BITMAP_FONT_BASE);
        return;
    }
    outline_->setFontSize(static_cast<float>(size));
    setOwnScale(UiLayoutParser::MinScale);
    showLabelSize();
}

void StrokeTTFFont::setString(const std::string& str)
{
    // str_ holds no value until the first call, so a first empty string still passes through.
    // Repeating the current text returns here and draws no new outline.
    if (str_ == str)
        return;
    str_ = str;
    if (convertToBMP_) {
        bitmap_->setString(str);
        showLabelSize();
        return;
    }
    outline_->setString(str);
    setOwnScale(UiLayoutParser::MinScale);
    if (strokesize_ > 0)
        renderOutline();
    showLabelSize();
}

// The outlined text is drawn at its size on screen, so the node's scale becomes 1.
void StrokeTTFFont::renderOutline()
{
    // Size 30 at a MinScale of 0.5 is drawn as 15 at node scale 1, as large as 30 at scale 0.5.
    // The stroke width is not multiplied here because setStrokeSize has already done so.
    outline_->setFontSize(static_cast<float>(fontsize_ * UiLayoutParser::MinScale));
    outline_->enableOutline({channel(strokecolor_.r), channel(strokecolor_.g), channel(strokecolor_.b)},
                            static_cast<int>(strokesize_));
    ++outlineRenders_;
    setOwnScale(1);
}

// Scale sequences scale about the base scale, so it follows the scale the label gives itself.
void StrokeTTFFont::setOwnScale(double scale)
{
    setScale(static_cast<float>(scale));
    LayoutMarks& marks = LayoutMarks::of(*this);
    // Both marks must change with every scale set here, or a later scale sequence would start from
    // an outdated base.
    marks.originalX = marks.originalY = scale;
}

void StrokeTTFFont::setNumber(double number) { setString(numberText(number)); }

void StrokeTTFFont::setFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) { label_->setColor({r, g, b}); }

platform::Color3B StrokeTTFFont::getFontColor() const { return label_->getColor(); }

void StrokeTTFFont::setStrokeColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    if (!convertToBMP_)
        strokecolor_ = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

void StrokeTTFFont::setStrokeSize(double size)
{
    if (convertToBMP_)
        return;
    // A positive width is rounded up to whole pixels, at least 1: size 5 at a MinScale of 0.5
    // gives 2.5, stored as 3. Zero or less is stored as it is and makes setString skip the
    // outline.
    strokesize_ = size > 0 ? std::max(1.0, std::ceil(size * UiLayoutParser::MinScale)) : size;
}

void StrokeTTFFont::setHorizontalAlignment(platform::TextHAlignment align)
{
    if (convertToBMP_)
        bitmap_->setAlignment(align);
    else
        outline_->setHorizontalAlignment(align);
    showLabelSize();
}

platform::TextHAlignment StrokeTTFFont::alignment() const
{
    return convertToBMP_ ? bitmap_->getAlignment() : outline_->getHorizontalAlignment();
}

void StrokeTTFFont::setDimensions(double width, double height)
{
    if (convertToBMP_)
        bitmap_->setMaxLineWidth(static_cast<float>(width));
    else
        outline_->setDimensions({static_cast<float>(width), static_cast<float>(height)});
    showLabelSize();
}

StrokeTTFFontPtr StrokeTTFFont::clone() const
{
    StrokeTTFFontPtr copy = create(convertToBMP_);
    copy->label_->setColor(label_->getColor());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setPosition(getPosition());
    copy->setLocalZOrder(getLocalZOrder());
    copy->setHorizontalAlignment(alignment());
    if (!convertToBMP_) {
        // The stored width already includes MinScale, so it is copied directly; setStrokeSize
        // would scale it a second time.
        copy->strokesize_ = strokesize_;
        copy->strokecolor_ = strokecolor_;
    }
    copy->setFontSize(fontsize_);
    if (!fontname_.empty())
        copy->setFontName(fontname_);
    // The text goes last because setString draws the outline from the stroke, size and font set
    // above, and setFontSize would undo the outline's scale.
    if (str_)
        copy->setString(*str_);
    return copy;
}

void StrokeTTFFont::showLabelSize() { setContentSize(label_->getContentSize()); }
