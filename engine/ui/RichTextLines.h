#pragma once

#include <functional>
#include <string>
#include <vector>

// What goes on a rich-text line: a piece of a text run, or a box (sprite or
// animation) known to the caller by its index.
struct RichTextPiece {
    std::string text;
    int run = -1;  // which text run the piece comes from
    int box = -1;  // which box, for boxes
    float width = 0;
};

// Fills lines of a fixed width. Text runs break after spaces, or between
// characters (UTF-8 code points) when a word is wider than the line; a single
// character wider than a whole line goes on a line of its own.
class RichTextLines {
public:
    using Measure = std::function<float(const std::string& text)>;

    explicit RichTextLines(float width);

    void addRun(int run, const std::string& text, const Measure& measure);
    void addBox(int box, float boxWidth);
    void breakLine();

    const std::vector<std::vector<RichTextPiece>>& lines() const { return lines_; }
    float room() const { return room_; }

    static std::vector<std::string> codePoints(const std::string& text);

private:
    // The longest leading part of the run that fits the room by the breaking rule.
    std::vector<std::string> fittingPart(const std::vector<std::string>& chars, float measuredWidth,
                                          const Measure& measure) const;
    void place(RichTextPiece piece);

    float width_;
    float room_;
    std::vector<std::vector<RichTextPiece>> lines_;
};
