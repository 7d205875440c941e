/*
 * Turns rich text into a flat list of plain runs, line breaks and parsed tags. The split method
 * scans for braces, tagEnd decides whether one opens a tag, and the text between tags goes through
 * addPlain, which cuts it at newlines. Each tag goes through parseTag, whose exception leaves
 * split, so the caller gets a whole list or none.
 */
#include "engine/ui/RichTextMarkup.h"

#include "platform/services/Json.h"

#include <map>
#include <stdexcept>

namespace {

// The end of a tag starting at `start` ("{"), or npos when none starts there.
std::size_t tagEnd(const std::string& text, std::size_t start)
{
    // The character after the brace is skipped unseen, so even a brace there does not end the
    // scan.
    std::size_t i = start + 2;
    while (i < text.size() && text[i] != '{' && text[i] != '}')
        ++i;
    const bool hasBody = i > start + 2;
    // In "{}" at the end of the text the scan starts past the last character, so no tag is found
    // and the braces stay plain text.
    if (start + 1 >= text.size() || !hasBody || i >= text.size() || text[i] != '}')
        return std::string::npos;
    return i;
}

// The keys double as the list of known types, so a new tag type needs an entry here even if it
// needs no field.
const std::map<std::string, std::vector<const char*>>& requiredFields()
{
    static const std::map<std::string, std::vector<const char*>> fields = {
        {"text", {"text", "fontname", "fontsize", "color"}},
        {"sprite", {"value", "width", "height"}},
        {"skinanimation", {"data", "animation", "width", "height"}},
        {"animation", {"data", "width", "height"}},
        {"newline", {}},
    };
    return fields;
}

}  // namespace

std::vector<RichTextElement> RichTextMarkup::split(const std::string& text)
{
    std::vector<RichTextElement> out;
    std::size_t plainStart = 0;
    std::size_t pos = text.find('{');
    while (pos != std::string::npos) {
        std::size_t end = tagEnd(text, pos);
        if (end == std::string::npos) {
            // plainStart stays put, so the rejected brace remains part of the plain text around
            // it.
            pos = text.find('{', pos + 1);
            continue;
        }
        addPlain(out, text.substr(plainStart, pos - plainStart));
        out.push_back(parseTag(text.substr(pos, end - pos + 1)));
        plainStart = end + 1;
        pos = text.find('{', plainStart);
    }
    addPlain(out, text.substr(plainStart));
    return out;
}

void RichTextMarkup::addPlain(std::vector<RichTextElement>& out, const std::string& text)
{
    std::size_t start = 0;
    for (;;) {
        std::size_t newline = text.find('\n', start);
        std::string run = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        // Empty runs are dropped but their breaks are kept: "a\n\nb" gives a, two line breaks,
        // then b.
        if (!run.empty())
            out.push_back({RichTextElement::Kind::Plain, run, {}});
        if (newline == std::string::npos)
            return;
        out.push_back({RichTextElement::Kind::NewLine, {}, {}});
        start = newline + 1;
    }
}

RichTextElement RichTextMarkup::parseTag(const std::string& tagText)
{
    // Unreadable JSON becomes a null value, which fails the object test below and throws like any
    // other malformed tag.
    nlohmann::json tag = platform::parseJson(tagText).value_or(nlohmann::json());
    if (!tag.is_object() || !tag.contains("type") || !tag["type"].is_string())
        throw std::invalid_argument("rich text tag is not an object with a type: " + tagText);
    const std::string type = tag["type"].get<std::string>();
    auto known = requiredFields().find(type);
    if (known == requiredFields().end())
        throw std::invalid_argument("rich text tag of unknown type: " + tagText);
    for (const char* field : known->second) {
        if (!tag.contains(field))
            throw std::invalid_argument(std::string("rich text tag lacks ") + field + ": " + tagText);
    }
    if (type == "newline")
        return {RichTextElement::Kind::NewLine, {}, {}};
    return {RichTextElement::Kind::Tag, {}, std::move(tag)};
}
