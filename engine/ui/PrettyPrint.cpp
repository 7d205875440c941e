/*
 * Turns a JSON record into indented text through two methods that call each other: one writes the
 * entries of a level, the other writes a single item and goes back to the first, one level deeper,
 * for nested data. Before a level is written, its entries are gathered without nulls and sorted,
 * so their order can differ from the record's. Nothing is kept between calls.
 */
#include "engine/ui/PrettyPrint.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/CommonText.h"
#include "engine/XLog.h"

using nlohmann::json;

namespace {

// A list position (number) or a text key; numbers sort first, ascending.
struct Key {
    bool isNumber = false;
    double number = 0;
    std::string text;

    bool operator<(const Key& other) const
    {
        if (isNumber != other.isNumber)
            return isNumber;
        return isNumber ? number < other.number : text < other.text;
    }
};

struct Entry {
    Key key;
    // Borrowed from the record, which must outlive the entry.
    const json* item;
};

int kindRank(const json& item)
{
    if (item.is_boolean())
        return 0;
    if (item.is_number())
        return 1;
    if (item.is_string())
        return 2;
    if (item.is_structured())
        return 5;
    return 6;
}

// Lists are records keyed 1, 2, 3...; null entries are absent.
std::vector<Entry> entriesOf(const json& record)
{
    std::vector<Entry> entries;
    if (record.is_array()) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (!record[i].is_null())
                entries.push_back({Key{true, static_cast<double>(i + 1), {}}, &record[i]});
        }
    } else {
        for (auto it = record.begin(); it != record.end(); ++it) {
            if (!it.value().is_null())
                entries.push_back({Key{false, 0, it.key()}, &it.value()});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (kindRank(*a.item) != kindRank(*b.item))
            return kindRank(*a.item) < kindRank(*b.item);
        return a.key < b.key;
    });
    return entries;
}

bool isPlain(const json& item) { return item.is_boolean() || item.is_number() || item.is_string(); }

bool isIdentifier(const std::string& key)
{
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0])))
        return false;
    // The cast keeps bytes above 127 from reaching isalnum as negative values, which would be
    // undefined.
    return std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string numberText(const json& number)
{
    return number.is_number_float() ? XLog::numberText(number.get<double>()) : Common::dumpTable(number);
}

std::string keyText(const Key& key)
{
    if (key.isNumber)
        return "[" + XLog::numberText(key.number) + "] = ";
    return isIdentifier(key.text) ? key.text + " = " : "[" + Common::dumpTable(json(key.text)) + "] = ";
}

}  // namespace

// The record must be a list, an object or null: for a bare scalar, the key lookup in entriesOf
// throws.
std::string PrettyPrint::format(const json& record) { return "return {\n" + block(record, 1) + "}"; }

std::string PrettyPrint::block(const json& record, int depth)
{
    std::string text;
    double nextPosition = 1;
    for (const Entry& entry : entriesOf(record)) {
        text.append(static_cast<std::size_t>(depth), '\t');
        // Sorting by kind can put positions out of order, and only the position due next may lose
        // its key. A top-level list ["a", 5, "b"] sorts as 5, "a", "b" and gives [2] = 5, then "a"
        // without a key, then [3] = "b".
        if (entry.key.isNumber && entry.key.number == nextPosition)
            ++nextPosition;
        else
            text += keyText(entry.key);
        text += value(*entry.item, depth) + ";\n";
    }
    return text;
}

std::string PrettyPrint::value(const json& item, int depth)
{
    if (item.is_string())
        return Common::dumpTable(item);
    if (item.is_number())
        return numberText(item);
    if (!item.is_structured())
        return Common::dumpTable(item);
    std::vector<Entry> entries = entriesOf(item);
    // A list of nothing but nulls also ends here.
    if (entries.empty())
        return "{}";
    // Inline items keep list order and carry no keys. A null is not plain, so a list with a gap
    // goes to block, which can write the keys.
    if (item.is_array() && std::all_of(item.begin(), item.end(), isPlain)) {
        std::string inline_ = "{";
        for (std::size_t i = 0; i < item.size(); ++i)
            inline_ += (i ? ", " : "") + value(item[i], depth);
        return inline_ + "}";
    }
    return "{\n" + block(item, depth + 1) + std::string(static_cast<std::size_t>(depth), '\t') + "}";
}
