#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One element of a rich text: a plain run (no tag), a tag's JSON object, or a line break.
struct RichTextElement {
    enum class Kind { Plain, Tag, NewLine };
    Kind kind = Kind::Plain;
    std::string text;      // Plain
    nlohmann::json tag;    // Tag: an object with a known "type" and the fields that type needs
};

// Splits rich text into elements. A tag is "{", any one character, one or more
// characters that are no brace, and "}"; it must be a JSON object of a known type
// with its fields. Text between tags splits at newlines. A bad tag throws
// std::invalid_argument and nothing is laid out.
class RichTextMarkup {
public:
    static std::vector<RichTextElement> split(const std::string& text);

private:
    static void addPlain(std::vector<RichTextElement>& out, const std::string& text);
    static RichTextElement parseTag(const std::string& tagText);
};
