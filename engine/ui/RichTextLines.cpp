/*
 * Lays text runs and boxes out in lines, in the order they are added. Each placed piece takes its
 * width from the room left on the last line, and a line break restores the full width. Text that
 * does not fit is cut, after a space if one is found, and the rest is tried on the next line. A
 * piece holds the index of its run or its box, with -1 for the other.
 */
#include "engine/ui/RichTextLines.h"

#include <cmath>
#include <utility>

namespace {

std::string join(const std::vector<std::string>& chars, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to && i < chars.size(); ++i)
        text += chars[i];
    return text;
}

// Index one past the last space in (first, last), or 0 when there is none.
std::size_t cutAfterLastSpace(const std::vector<std::string>& chars, std::size_t first, std::size_t end)
{
    for (std::size_t i = end; i-- > first;) {
        if (chars[i] == " ")
            return i + 1;
    }
    return 0;
}

}  // namespace

// Starts with one empty line because place and addRun use lines_.back().
RichTextLines::RichTextLines(float width) : width_(width), room_(width), lines_(1) {}

std::vector<std::string> RichTextLines::codePoints(const std::string& text)
{
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        length = std::min(length, text.size() - i);
        chars.push_back(text.substr(i, length));
        i += length;
    }
    return chars;
}

void RichTextLines::addRun(int run, const std::string& text, const Measure& measure)
{
    std::vector<std::string> chars = codePoints(text);
    while (!chars.empty()) {
        const float measured = measure(join(chars, 0, chars.size()));
        if (measured < room_) {
            place({join(chars, 0, chars.size()), run, -1, measured});
            return;
        }
        std::vector<std::string> head = fittingPart(chars, measured, measure);
        // Nothing fits even a fresh line: the first character goes there alone, so
        // the layout always ends.
        if (head.empty() && lines_.back().empty())
            head.push_back(chars.front());
        if (!head.empty()) {
            const std::string headText = join(head, 0, head.size());
            place({headText, run, -1, measure(headText)});
        }
        // Spaces at the cut are dropped so that the next line does not open with them.
        std::size_t rest = head.size();
        while (rest < chars.size() && chars[rest] == " ")
            ++rest;
        chars.erase(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(rest));
        breakLine();
    }
}

// Estimates the cut from the average character width, then shrinks it until the part measures
// below the room. For "hello world food" at 10 a character and room 100, the estimate is 10 and
// end 11; the last space before that moves end to 6, giving "hello ".
std::vector<std::string> RichTextLines::fittingPart(const std::vector<std::string>& chars, float measuredWidth,
                                                     const Measure& measure) const
{
    const std::size_t length = chars.size();
    const double estimate = measuredWidth > 0 ? length * (1.0 - (measuredWidth - room_) / measuredWidth) : 0.0;
    const double count = std::floor(estimate) + 1;
    // Negative room, as after an oversized box, can make the count negative, which must not reach
    // the unsigned cast.
    if (count < 1)
        return {};
    std::size_t end = std::min(length, static_cast<std::size_t>(count));
    if (std::size_t cut = cutAfterLastSpace(chars, 1, end))
        end = cut;
    for (std::size_t tries = 0; end > 0 && tries < length; ++tries) {
        if (measure(join(chars, 0, end)) < room_)
            break;
        // Stopping one short of end skips the space just cut at. With no earlier space the part
        // loses one character, so a word may be split.
        std::size_t cut = end > 1 ? cutAfterLastSpace(chars, 1, end - 1) : 0;
        end = cut ? cut : end - 1;
    }
    if (end > 0 && measure(join(chars, 0, end)) >= room_)
        end = 0;
    return {chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(end)};
}

void RichTextLines::addBox(int box, float boxWidth)
{
    // A box exactly as wide as the room stays on the line, while text must be narrower.
    if (boxWidth > room_)
        breakLine();
    place({{}, -1, box, boxWidth});
}

void RichTextLines::breakLine()
{
    lines_.emplace_back();
    room_ = width_;
}

void RichTextLines::place(RichTextPiece piece)
{
    room_ -= piece.width;
    lines_.back().push_back(std::move(piece));
}
