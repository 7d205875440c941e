/*
 * Turns boards drawn as short text tokens into the level and target JSON that LevelLoader reads,
 * and loads them into a Board. Each token becomes a cell of 16 fields, each row a string of cells,
 * and the rows go into a level file held in memory. The loader gets its files from a lookup in
 * that map, so no level file on disk is needed.
 */
#include "tests/support/BoardText.h"

#include <array>
#include <sstream>
#include <stdexcept>

namespace BoardText {

namespace {

// Splits at any run of whitespace, so rows can be padded to line up their columns.
std::vector<std::string> tokens(const std::string& row)
{
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string token; in >> token;)
        out.push_back(token);
    return out;
}

} // namespace

// The first character picks the piece and the rest add marks. For example "a-" sets field 9 to
// 1001 and field 10 to 1, giving 0-0-0-0-0-0-0-0-0-1001-1-0-0-0-0-0. A plain "o" leaves every
// field at 0, and an unknown character throws.
std::string cellString(const std::string& token)
{
    // kind maker transport hole chocolate block grass lock ice piece code link rand swallow wallBelow wallRight
    std::array<std::string, 16> f = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    const char piece = token.at(0);
    if (piece >= 'a' && piece <= 'f')
        f[9] = std::to_string(1001 + (piece - 'a'));
    else if (piece == '.')
        f[0] = "1";
    else if (piece == '#')
        f[0] = "2";
    else if (piece == 'S')
        f[0] = "11";
    else if (piece == 'B')
        f[10] = "4";
    else if (piece == 'M')
        f[9] = "1103";
    else if (piece == 'J')
        f[9] = "1104";
    else if (piece == 'K')
        f[9] = "11041";
    else if (piece == 'X')
        f[5] = "1";
    else if (piece == '?')
        f[9] = "100z";
    else if (piece != 'o')
        throw std::invalid_argument("unknown piece in " + token);
    // Marks apply from left to right. Several of them write field 10, as the piece B does, so the
    // last one wins: "a-7" ends with 107 there.
    for (char mark : token.substr(1)) {
        switch (mark) {
        case '-': f[10] = "1"; break;
        case '!': f[10] = "2"; break;
        case '+': f[10] = "3"; break;
        case '@': f[7] = "1"; break;
        case '*': f[4] = "1"; break;
        // One mark gives 1 and a second gives 2; further ones stay at 2. The ~ mark counts the
        // same way in field 8.
        case '%': f[6] = f[6] == "0" ? "1" : "2"; break;
        case '~': f[8] = f[8] == "0" ? "1" : "2"; break;
        case 'g': f[10] = "5"; break;
        case 'r': f[12] = "1"; break;
        case 'w': f[13] = "1"; break;
        case '^': f[1] = "1"; break;
        case '_': f[14] = "1"; break;
        case ']': f[15] = "1"; break;
        default:
            if (mark >= '0' && mark <= '9') {
                f[10] = std::to_string(100 + (mark - '0'));
                break;
            }
            throw std::invalid_argument("unknown mark in " + token);
        }
    }
    std::string out = f[0];
    for (size_t i = 1; i < f.size(); ++i)
        out += "-" + f[i];
    return out;
}

// Cells are joined with bars, so a row of three tokens has two bars and a blank row becomes an
// empty string.
std::vector<std::string> levelRows(const std::vector<std::string>& rows)
{
    std::vector<std::string> out;
    for (const std::string& row : rows) {
        std::string line;
        for (const std::string& token : tokens(row))
            line += (line.empty() ? "" : "|") + cellString(token);
        out.push_back(line);
    }
    return out;
}

// The rows are put between quotes unescaped, which works because cells hold just digits, dashes,
// bars and the letter z.
std::string levelJson(const std::vector<std::string>& rows, int colours, int moves)
{
    std::string json = "{\"bubbletypes\":" + std::to_string(colours) + ",\"moves\":" + std::to_string(moves)
                     + ",\"chessbordmovetype\":1,\"level\":[";
    const std::vector<std::string> compiled = levelRows(rows);
    for (size_t i = 0; i < compiled.size(); ++i)
        json += (i ? ",\"" : "\"") + compiled[i] + "\"";
    return json + "]}";
}

// The slots are raw JSON members without a leading comma; the comma is added only when there are
// some.
std::string targetJson(const std::string& slots)
{
    return "{\"starscore\":[100,200,300],\"coinParameters\":[1,2,3]" + (slots.empty() ? "" : "," + slots) + "}";
}

LevelLoader::Loaded loadInto(Board& board, const std::vector<std::string>& rows, const std::string& targets,
                             platform::Random* random, int colours)
{
    static platform::Random fallback;
    // Seeded again on every call, so loads without a generator of their own draw the same sequence
    // whatever ran before. A generator passed in keeps its own state.
    fallback.seed(7);
    // The names carry 001 because loadLevel is asked for level 1; for other names the lookup
    // returns nothing.
    const std::map<std::string, std::string> files = {{"leveldata_001.json", levelJson(rows, colours)},
                                                      {"leveltarget_001.json", targetJson(targets)}};
    LevelLoader loader(
        [files](const std::string& name) -> std::optional<std::string> {
            auto found = files.find(name);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        },
        random ? *random : fallback);
    return loader.loadLevel(1, board);
}

Loaded load(const std::vector<std::string>& rows, int columns, int rowCount, const std::string& targets,
            platform::Random* random)
{
    auto board = std::make_unique<Board>(columns, rowCount);
    LevelLoader::Loaded level = loadInto(*board, rows, targets, random);
    // Moving the pointer leaves the Board itself at the same address, so references taken to it
    // during loading stay valid.
    return {std::move(board), std::move(level)};
}

// The first row sets the width, so the other rows should have as many tokens; an empty list throws
// at rows.at(0).
std::unique_ptr<Board> board(const std::vector<std::string>& rows, const std::string& targets)
{
    return load(rows, static_cast<int>(tokens(rows.at(0)).size()), static_cast<int>(rows.size()), targets).board;
}

} // namespace BoardText
