/*
 * Turns the text of a level file into a LevelData and throws LevelError at the first thing it
 * cannot accept. The work goes down in steps: the JSON object gives the level's numbers and a list
 * of row texts, each row is split at '|' into cells, and each cell at '-' into numbered fields. A
 * CellReader applies those fields to one staged Grid and also updates the level's used box,
 * spawner rows and drop hole flag. LevelValidator runs last, because its rules compare cells with
 * each other and need the whole board staged.
 */
#include "script/board/LevelFile.h"

#include "script/board/Board.h"
#include "script/board/LevelError.h"
#include "script/board/LevelValidator.h"
#include "script/board/RuleConstants.h"
#include "platform/services/Json.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// A field that must be a plain decimal number (no sign: no field is negative).
std::optional<long> number(std::string_view text)
{
    // Nine digits at most keep the value within a 32-bit long, so the sum below cannot overflow.
    // An empty text is no number, not 0.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Applies the fields of one cell to its staged record, which must already be reset, since several
// fields leave the record as it was. It holds references to the place text and the cell, so both
// must outlive it.
class CellReader {
public:
    CellReader(const std::string& place, int columns, int rows, Grid& cell)
        : place_(place), columns_(columns), rows_(rows), cell_(cell)
    {
    }

    // Fields are numbered from 1. Fields 3, 10, 11 and 12 must be present, so a cell text with
    // fewer than 12 fields is refused; 13 to 16 may be left out and then count as off. The piece
    // has to be applied before the special code, because code 4 replaces the piece.
    void apply(const std::vector<std::string>& fields, LevelData& level, int row0, int col, int rowNumber)
    {
        auto field = [&fields](size_t n) -> std::optional<std::string_view> {
            if (n > fields.size())
                return std::nullopt;
            // The view points into the caller's list, which lives until apply returns.
            return std::string_view(fields[n - 1]);
        };
        applyKind(field(1), level, row0, col);
        applyFlag(field(2), cell_.isChocolateMaker);
        applyTransporter(required(field(3), 3, "transporter"));
        applyFlag(field(4), cell_.isDropHole);
        // Only the board's last row counts: a file with fewer rows than the board leaves
        // bottomHasDropHole false.
        if (cell_.isDropHole && rowNumber == rows_)
            level.bottomHasDropHole = true;
        applyFlag(field(5), cell_.isChocolate);
        applyFlag(field(6), cell_.isMoveBarrier);
        applyLayers(field(7), cell_.isGrass, cell_.grassId);
        applyFlag(field(8), cell_.hasLock);
        applyLayers(field(9), cell_.hasIce, cell_.iceId);
        applyPiece(field(10));
        applyCode(required(field(11), 11, "special code"));
        applyReference(required(field(12), 12, "link"));
        cell_.isRandChange = isSet(field(13));
        cell_.isSwallow = isSet(field(14));
        cell_.hasBottomBarrier = isSet(field(15));
        cell_.hasRightBarrier = isSet(field(16));
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw LevelError(place_ + ": " + what); }

    long required(std::optional<std::string_view> text, int n, const char* what) const
    {
        if (!text)
            fail("field " + std::to_string(n) + " (" + what + ") is missing");
        std::optional<long> value = number(*text);
        if (!value)
            fail("field " + std::to_string(n) + " (" + what + ") \"" + std::string(*text) + "\" is not a number");
        return *value;
    }

    // Looser than applyFlag: a text other than "0", even an empty one, gives true, and a missing
    // field gives false.
    static bool isSet(std::optional<std::string_view> text) { return text && *text != "0"; }

    // Accepts "0" and "1" alone; a missing field or another text keeps the flag's current value.
    static void applyFlag(std::optional<std::string_view> text, bool& flag)
    {
        if (text == "0")
            flag = false;
        else if (text == "1")
            flag = true;
    }

    // "2" sets the flag and a count of 2; "0" clears the flag but does not touch the count, so the
    // count has a meaning only while the flag is set.
    static void applyLayers(std::optional<std::string_view> text, bool& flag, std::uint8_t& layers)
    {
        if (text == "0") {
            flag = false;
        } else if (text == "1" || text == "2") {
            flag = true;
            layers = static_cast<std::uint8_t>((*text)[0] - '0');
        }
    }

    // Only kind "0" makes a cell playable and widens the used box. The box starts inside out (99
    // and -1), so the first playable cell sets all four sides, and right stays -1 when there is
    // none.
    void applyKind(std::optional<std::string_view> text, LevelData& level, int row0, int col)
    {
        if (text == "0") {
            cell_.isEmpty = false;
            cell_.canDrop = true;
            cell_.nodata = false;
            cell_.isRealEmpty = false;
            level.left = std::min(level.left, col);
            level.right = std::max(level.right, col);
            level.top = std::min(level.top, row0);
            level.bottom = std::max(level.bottom, row0);
        } else if (text == "2") {
            cell_.canDrop = false;
        } else if (text == "11") {
            // Rows are read in ascending order, so a second spawner in a column replaces the row
            // of the first.
            level.colTop[col] = row0;
        }
    }

    void applyTransporter(long value)
    {
        cell_.isTransportSender = false;
        cell_.isTransportReceiver = false;
        if (value == 0)
            return;
        if (value == 2) {
            cell_.isTransportReceiver = true;
            return;
        }
        // The last four digits hold the exit's column and row: with 9 columns, 10305 gives 305, so
        // row 5, column 3 and index 4 * 9 + 3 = 39. The value 1 would give column 0 and fails.
        const long w = value % 10000;
        const long exitRow = w % 100;
        const long exitCol = w / 100;
        if (exitRow < 1 || exitRow > rows_ || exitCol < 1 || exitCol > columns_)
            fail("transporter exit " + std::to_string(value) + " is not a cell of the board");
        cell_.isTransportSender = true;
        cell_.transportTo = static_cast<std::uint8_t>((exitRow - 1) * columns_ + exitCol);
    }

    void applyPiece(std::optional<std::string_view> text)
    {
        if (!text)
            fail("field 10 (piece) is missing");
        // The marker stays in the record until LevelLoader::createChesses draws a colour for it.
        if (*text == "100z") {
            cell_.bubble = RANDOM_COLOR_MARKER;
            return;
        }
        std::optional<long> id = number(*text);
        if (!id)
            fail("field 10 (piece) \"" + std::string(*text) + "\" is not a number");
        if (!LevelValidator::isKnownPiece(static_cast<int>(*id)))
            fail("piece id " + std::to_string(*id) + " is not a piece of the game");
        cell_.bubble = static_cast<std::uint16_t>(*id);
        if (*id == COLLECT_FIRST_JEWEL)
            cell_.isCollectJewel = true;
    }

    void applyCode(long code)
    {
        // Bomb countdowns are signed 8-bit: 227 is the highest code.
        if (code > 227)
            fail("special code " + std::to_string(code) + " is out of range");
        // Codes above 100 carry a countdown: 112 gives boomCount 12, while 100 and below give -1.
        cell_.compose = static_cast<std::uint8_t>(code);
        cell_.boomCount = code > 100 ? static_cast<std::int8_t>(code - 100) : -1;
        switch (code) {
        case 1: cell_.isMatch4H = true; break;
        case 2: cell_.isMatch4V = true; break;
        case 3: cell_.isMatchL = true; break;
        case 4: cell_.bubble = COMBINE_MATCH5; break;
        case 5:
            cell_.isGingerbread = true;
            cell_.isGeneraterGinger = true;
            break;
        default: break;
        }
    }

    void applyReference(long reference)
    {
        // A larger number would wrap in the 16-bit field and link to another cell.
        if (reference > 65535)
            fail("link " + std::to_string(reference) + " is out of range");
        cell_.reference = static_cast<std::uint16_t>(reference);
    }

    const std::string& place_;
    int columns_;
    int rows_;
    Grid& cell_;
};

// The value is limited as a long long before it is narrowed to int. A number written as 5.0 is
// refused too, since JSON parsing makes it a float.
int requireInt(const nlohmann::json& doc, const char* key, const std::string& name)
{
    auto found = doc.find(key);
    if (found == doc.end() || !found->is_number_integer())
        throw LevelError(name + ": \"" + key + "\" is missing or not a whole number");
    const auto value = found->get<long long>();
    if (value < -1000000 || value > 1000000)
        throw LevelError(name + ": \"" + key + "\" is out of range");
    return static_cast<int>(value);
}

} // namespace

// The width is a minimum: level 7 gives "leveldata_007.json", and level 1234 keeps its four
// digits.
std::string LevelFile::fileName(int level)
{
    char name[40];
    std::snprintf(name, sizeof name, "leveldata_%03d.json", level);
    return name;
}

// With '-', the text "-1--2-" gives "1", "" and "2": the first separator is dropped, and the loop
// ends when nothing follows the last one.
std::vector<std::string> LevelFile::split(std::string_view text, char separator)
{
    if (!text.empty() && text.front() == separator)
        text.remove_prefix(1);
    std::vector<std::string> fields;
    while (!text.empty()) {
        const size_t at = text.find(separator);
        fields.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + 1);
    }
    return fields;
}

LevelData LevelFile::parse(const std::string& text, const std::string& name, int columns, int rows)
{
    // A text that does not parse becomes a JSON null, so it ends in the same error as a document
    // of another type.
    const nlohmann::json doc = platform::parseJson(text).value_or(nlohmann::json());
    if (!doc.is_object())
        throw LevelError(name + ": not a JSON object");
    LevelData level;
    level.bubbleTypes = requireInt(doc, "bubbletypes", name);
    level.moves = requireInt(doc, "moves", name);
    level.chessBoardMoveType = requireInt(doc, "chessbordmovetype", name);
    auto board = doc.find("level");
    if (board == doc.end() || !board->is_array())
        throw LevelError(name + ": \"level\" is missing or not a list");
    // This limit and the one on cells per row keep the index below in range: a row too many would
    // write past the list, a cell too many into the next row. Fewer rows or cells are allowed, and
    // the rest stay as reset.
    if (static_cast<int>(board->size()) > rows)
        throw LevelError(name + ": " + std::to_string(board->size()) + " rows, the board has " + std::to_string(rows));
    level.cells.resize(static_cast<size_t>(columns * rows));
    for (Grid& cell : level.cells)
        cell.resetForLevel();
    for (int i = 0; i < static_cast<int>(board->size()); ++i) {
        const nlohmann::json& rowText = (*board)[static_cast<size_t>(i)];
        if (!rowText.is_string())
            throw LevelError(name + ": row " + std::to_string(i + 1) + " is not a text");
        const std::vector<std::string> cells = split(rowText.get<std::string>(), '|');
        if (static_cast<int>(cells.size()) > columns)
            throw LevelError(name + ": row " + std::to_string(i + 1) + " has " + std::to_string(cells.size())
                             + " cells, the board has " + std::to_string(columns));
        for (int j = 0; j < static_cast<int>(cells.size()); ++j) {
            const std::string place = name + " row " + std::to_string(i + 1) + " cell " + std::to_string(j + 1);
            // With 9 columns, i = 2 and j = 3 give position 21, which is board index 22.
            Grid& cell = level.cells[static_cast<size_t>(i * columns + j)];
            cell.parentIndex = -1;
            CellReader(place, columns, rows, cell).apply(split(cells[static_cast<size_t>(j)], '-'), level, i, j + 1, i + 1);
        }
    }
    LevelValidator::check(level, name, columns, rows);
    return level;
}
