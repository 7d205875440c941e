/*
 * Turns marked-up text into child nodes placed line by line. setString splits the text into
 * elements, hands RichTextLines the runs with a way to measure them and the widths of ready-made
 * pictures, and lets it decide where lines break; placeLines then makes the labels and sets the
 * positions. Pieces refer to runs and boxes by index into two vectors that live for one layOut
 * call. lines_ holds the nodes shown, and clear must empty it before the next layout fills it.
 */
#include "engine/ui/XRichText.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/UiLayoutParser.h"
#include "platform/services/DataNumber.h"
#include "platform/services/Json.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/StrokeTTFFont.h"
#include "engine/ui/XArmature.h"
#include "platform/render/AnimationSprite.h"
#include "platform/render/Sprite.h"

using nlohmann::json;

namespace {

// One measuring label shared by every rich text, kept for the whole run (never
// destroyed, so no font or texture outlives the caches at exit).
StrokeTTFFont& textMeasurer()
{
    static auto* measurer = new StrokeTTFFontPtr([] {
        StrokeTTFFontPtr label = StrokeTTFFont::create(true);
        label->setHorizontalAlignment(platform::TextHAlignment::Left);
        label->setAnchorPoint({0, 0});
        return label;
    }());
    return **measurer;
}

// Accepts a number, or a string that strtod reads to its end: "16711680" and "0xFF0000" both give
// red, while "12px" throws.
std::uint32_t colorValue(const json& value)
{
    if (value.is_number())
        return static_cast<std::uint32_t>(platform::numberOr<std::int64_t>(value, 0));
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (end != text.c_str() && *end == '\0')
            return static_cast<std::uint32_t>(platform::clampNumber<std::int64_t>(number));
    }
    throw std::invalid_argument("rich text colour does not read as a number: " + platform::describeJson(value));
}

// A missing key makes at() throw a json exception, which setString turns into
// std::invalid_argument; a value of another type throws that directly.
double numberValue(const json& tag, const char* key)
{
    const json& value = tag.at(key);
    if (!value.is_number())
        throw std::invalid_argument(std::string("rich text tag needs a number for ") + key);
    return value.get<double>();
}

}  // namespace

XRichTextPtr XRichText::create(double w, double h, const std::string& fontname, double fontsize,
                               std::uint32_t fontcolor)
{
    auto rich = std::make_shared<XRichText>();
    // w stays the wrapping width, while h only sets the first content size, since placeLines
    // replaces it with the laid-out height.
    rich->width_ = w;
    rich->plain_ = {fontname, fontsize, fontcolor};
    rich->setContentSize({static_cast<float>(w), static_cast<float>(h)});
    rich->setNodeEventEnabled(true);
    return rich;
}

bool XRichText::isAllSpace(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

float XRichText::measure(const Run& run, const std::string& text) const
{
    StrokeTTFFont& measurer = textMeasurer();
    // The measurer is shared, so font and size must be set on each call; whatever it still holds
    // belongs to an earlier run.
    measurer.setFontName(run.fontname);
    measurer.setFontSize(run.fontsize);
    // Spaces are counted, not rendered: three spaces of width 5 give 15. Empty text counts as all
    // spaces and gives 0.
    if (isAllSpace(text)) {
        const auto* label = dynamic_cast<const platform::LabelBMFont*>(measurer.getLabel().get());
        return label ? label->getSpaceWidth() * static_cast<float>(text.size()) : 0.0f;
    }
    std::string shown = text;
    // A line break would split the label into several lines and spoil the width, so each one is
    // measured as a dot.
    std::replace(shown.begin(), shown.end(), '\n', '.');
    measurer.setString(shown);
    return Common::getSpriteSize(measurer).width;
}

platform::NodePtr XRichText::makeLabel(const Run& run, const std::string& text) const
{
    StrokeTTFFontPtr label = StrokeTTFFont::create(true);
    label->setFontName(run.fontname);
    label->setFontSize(run.fontsize);
    label->setString(text);
    // Unpacks the colour byte by byte: 0xFF8000 becomes 255, 128, 0.
    label->setFontColor((run.color >> 16) & 255, (run.color >> 8) & 255, run.color & 255);
    label->setHorizontalAlignment(platform::TextHAlignment::Left);
    label->setAnchorPoint({0, 0});
    return label;
}

// Builds the node for a tag that layOut does not treat as text; types other than sprite and
// skinanimation are taken as frame animations.
platform::NodePtr XRichText::makeBox(const json& tag) const
{
    const std::string type = tag["type"].get<std::string>();
    const double width = numberValue(tag, "width") * UiLayoutParser::MinScale;
    const double height = numberValue(tag, "height") * UiLayoutParser::MinScale;
    platform::NodePtr box;
    if (type == "sprite") {
        box = platform::Sprite::createWithSpriteFrameName(tag["value"].get<std::string>());
    } else if (type == "skinanimation") {
        XArmaturePtr armature = XArmature::create();
        armature->setAnimationData(tag["data"].get<std::string>());
        if (tag.value("autoplay", false))
            armature->play(tag["animation"].get<std::string>());
        else
            armature->gotoAndPause(0);
        box = armature;
    } else {
        platform::AnimationSpritePtr animation = platform::AnimationSprite::create();
        if (animation->setAnimation(tag["data"].get<std::string>(), tag.value("loop", false), tag.value("autoplay", false)))
            box = animation;
    }
    if (!box)
        throw std::invalid_argument("rich text picture not found: " + platform::describeJson(tag));
    Common::setSpriteSize(*box, width, height);
    box->setAnchorPoint({0, 0});
    return box;
}

void XRichText::setString(const std::string& text)
{
    try {
        layOut(text);
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("rich text tag of the wrong shape: ") + error.what());
    }
}

void XRichText::layOut(const std::string& text)
{
    // Splitting comes before clear, so markup that fails to split leaves the old content up; a tag
    // that fails later leaves the node empty, since placeLines is not reached.
    const std::vector<RichTextElement> elements = RichTextMarkup::split(text);
    clear();
    RichTextLines layout(static_cast<float>(width_));
    std::vector<Run> runs;
    std::vector<platform::NodePtr> boxes;
    for (const RichTextElement& element : elements) {
        if (element.kind == RichTextElement::Kind::NewLine) {
            layout.breakLine();
            continue;
        }
        const bool textTag = element.kind == RichTextElement::Kind::Tag && element.tag["type"] == "text";
        if (element.kind == RichTextElement::Kind::Plain || textTag) {
            // Plain text takes the font, size and colour given to create; a text tag brings all
            // three itself.
            Run run = plain_;
            std::string runText = element.text;
            if (textTag) {
                run = {element.tag["fontname"].get<std::string>(), numberValue(element.tag, "fontsize"),
                       colorValue(element.tag["color"])};
                runText = element.tag["text"].get<std::string>();
            }
            runs.push_back(run);
            // The index ties each piece back to its run; the lambda holds its own copy, because
            // runs may move its elements as it grows.
            layout.addRun(static_cast<int>(runs.size() - 1), runText,
                          [this, run](const std::string& piece) { return measure(run, piece); });
            continue;
        }
        boxes.push_back(makeBox(element.tag));
        layout.addBox(static_cast<int>(boxes.size() - 1), Common::getSpriteSize(*boxes.back()).width);
    }
    placeLines(layout, runs, boxes);
}

void XRichText::placeLines(const RichTextLines& layout, const std::vector<Run>& runs,
                           const std::vector<platform::NodePtr>& boxes)
{
    std::vector<float> heights;
    float total = 0;
    for (const auto& pieces : layout.lines()) {
        std::vector<platform::NodePtr> line;
        float height = 0;
        for (const RichTextPiece& piece : pieces) {
            // A piece is either a box, already built, or a stretch of a run, whose label is made
            // only now that the breaks are known.
            line.push_back(piece.box >= 0 ? boxes[piece.box] : makeLabel(runs[piece.run], piece.text));
            height = std::max(height, Common::getSpriteSize(*line.back()).height);
        }
        lines_.push_back(std::move(line));
        heights.push_back(height);
        total += height;
    }
    // Lines are stacked from the top with y growing upwards: heights 30 and 20 total 50, so the
    // first line sits at 20 and the second at 0.
    float bottom = total;
    float widest = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        bottom -= heights[i];
        float x = 0;
        for (const platform::NodePtr& node : lines_[i]) {
            node->setPosition(x, bottom);
            x += Common::getSpriteSize(*node).width;
            addChild(node, 1);
        }
        widest = std::max(widest, x);
    }
    // Shrinks to the widest line but reports no more than width_, even if a single wide piece
    // sticks out.
    setContentSize({std::min(widest, static_cast<float>(width_)), total});
}

void XRichText::clear()
{
    for (const auto& line : lines_) {
        for (const platform::NodePtr& node : line)
            node->removeFromParent(true);
    }
    lines_.clear();
}

void XRichText::onNodeExit() { clear(); }
