#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/NodeExtend.h"
#include "engine/ui/RichTextLines.h"
#include "engine/ui/RichTextMarkup.h"

class XRichText;
using XRichTextPtr = std::shared_ptr<XRichText>;

// Text with inline tags (runs in other fonts and colours, sprites, skeletal and
// frame animations, line breaks) laid out in lines of a fixed width, wrapped at
// spaces. Leaving the scene drops what was shown; the text must be set again.
class XRichText : public NodeExtend<platform::Node> {
public:
    static XRichTextPtr create(double w, double h, const std::string& fontname, double fontsize,
                               std::uint32_t fontcolor = 0xFFFFFF);

    // A bad tag throws std::invalid_argument and nothing is laid out.
    void setString(const std::string& text);
    static bool isAllSpace(const std::string& text);

    const std::vector<std::vector<platform::NodePtr>>& getLines() const { return lines_; }

    XRichText() = default;

protected:
    void onNodeExit() override;

private:
    struct Run {
        std::string fontname;
        double fontsize = 0;
        std::uint32_t color = 0xFFFFFF;
    };

    void layOut(const std::string& text);
    void clear();
    float measure(const Run& run, const std::string& text) const;
    platform::NodePtr makeBox(const nlohmann::json& tag) const;
    platform::NodePtr makeLabel(const Run& run, const std::string& text) const;
    void placeLines(const RichTextLines& layout, const std::vector<Run>& runs,
                    const std::vector<platform::NodePtr>& boxes);

    double width_ = 0;
    Run plain_;
    std::vector<std::vector<platform::NodePtr>> lines_;
};
