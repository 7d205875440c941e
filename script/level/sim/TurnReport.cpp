/*
 * Turns a level snapshot into one line of JSON text, appended piece by piece to a single string.
 * LineText keeps track of the commas, and the write functions add one member each in the order in
 * which line calls them. The coin and booster counts are read from DataHelper during the call and
 * not from the snapshot, so line has to run while the stored data still belongs to that turn. The
 * booster counts are also offered as a JSON document, through the same visitor, so both forms list
 * the names in the same order.
 */
#include "script/level/sim/TurnReport.h"

#include "script/board/RuleConstants.h"
#include "script/features/BoosterName.h"
#include "script/shell/DataHelper.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The level file's special codes.
int specialCode(const Grid& cell)
{
    // The first match wins, so a cell with several marks gets one code: a COMBINE_MATCH5 bubble
    // with isMatchL set gives 4, not 3.
    if (cell.bubble == COMBINE_MATCH5)
        return 4;
    if (cell.isMatchL)
        return 3;
    if (cell.isMatch4V)
        return 2;
    if (cell.isMatch4H)
        return 1;
    return 0;
}

bool isListed(const Grid& cell)
{
    // A cell with nodata set can still be listed for its ice, grass, lock or chocolate; writeCells
    // then gives its piece as 0.
    const bool piece = !cell.nodata && cell.bubble != 0;
    return piece || cell.hasIce || cell.isGrass || cell.hasLock || cell.isChocolate;
}

// Writes members and elements as the JSON writer would print them, commas included.
class LineText {
public:
    explicit LineText(std::string& out) : out_(out) {}

    void open(char bracket)
    {
        separate();
        out_ += bracket;
        first_ = true;
    }
    void close(char bracket)
    {
        out_ += bracket;
        // The closed container counts as an element of the one around it, so whatever follows gets
        // a comma, even after an empty list.
        first_ = false;
    }
    // The key's text needs no escaping: every key is one of ours.
    LineText& key(std::string_view name)
    {
        separate();
        out_ += '"';
        out_ += name;
        out_ += "\":";
        // The value comes right after the colon, so the separate call in its writer must add no
        // comma.
        first_ = true;
        return *this;
    }
    void number(long long value)
    {
        separate();
        // A 64-bit number takes at most 20 characters with its sign, so to_chars cannot run out of
        // room and its error code is not looked at.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, end);
    }
    void flag(bool value)
    {
        separate();
        out_ += value ? "true" : "false";
    }
    // Text from outside (a fail reason) and fractions go through the JSON writer, for its
    // escaping and its shortest exact decimals.
    void json(const nlohmann::json& value)
    {
        separate();
        out_ += value.dump();
    }

private:
    // Called before each key, value and opening bracket. An object with a = 1 and b = 2 becomes
    // {"a":1,"b":2}: only the second key finds first_ false.
    void separate()
    {
        if (!first_)
            out_ += ',';
        first_ = false;
    }

    std::string& out_;
    bool first_ = true;
};

void writeTargets(LineText& text, const LevelSnapshot& level)
{
    text.key("targets").open('[');
    for (const LevelSnapshot::Target& target : level.targets) {
        text.open('{');
        text.key("id").number(target.id);
        text.key("left").number(target.left);
        text.close('}');
    }
    text.close(']');
}

void writeCells(LineText& text, const Board& board)
{
    text.key("cells").open('[');
    // Board indexes start at 1 and include cellCount; "i" carries the same index.
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        if (!isListed(cell))
            continue;
        text.open('{');
        text.key("i").number(index);
        text.key("piece").number(cell.nodata ? 0 : cell.bubble);
        text.key("special").number(specialCode(cell));
        // An id counts only while its flag is set, so one left over in the cell is written as 0.
        // The same holds for grass.
        text.key("ice").number(cell.hasIce ? cell.iceId : 0);
        text.key("grass").number(cell.isGrass ? cell.grassId : 0);
        text.key("lock").flag(cell.hasLock);
        text.key("chocolate").flag(cell.isChocolate);
        text.close('}');
    }
    text.close(']');
}

// Every booster with its owned count: those used in a level, then those chosen before one.
template <class Visit>
void forEachBooster(const Visit& visit)
{
    for (std::string_view name : BoosterName::IN_LEVEL)
        visit(name, DataHelper::getChartboosterCount(std::string(name)));
    for (std::string_view name : BoosterName::PRE_LEVEL)
        visit(name, DataHelper::getChartboosterCount(std::string(name)));
}

void writeBoosters(LineText& text)
{
    text.key("boosters").open('{');
    forEachBooster([&text](std::string_view name, int count) { text.key(name).number(count); });
    text.close('}');
}

double hundredths(double seconds)
{
    // Rounds to the nearest hundredth: 1.234 becomes 123.4, then 123, then 1.23.
    return std::round(seconds * 100) / 100;
}

} // namespace

const char* TurnReport::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Playing: break;
    }
    return "playing";
}

std::string TurnReport::line(const LevelSnapshot& level, int turn, bool refused, Timing timing)
{
    std::string out;
    out.reserve(4096);
    LineText text(out);
    text.open('{');
    text.key("turn").number(turn);
    text.key("refused").flag(refused);
    text.key("moves").number(level.moves);
    text.key("score").number(level.score);
    text.key("state").json(outcomeName(level.outcome));
    // The member is present in every line, as null unless the level is lost.
    text.key("reason").json(level.outcome == Outcome::Lost ? nlohmann::json(level.failReason) : nlohmann::json());
    text.key("coins").number(DataHelper::getCoin());
    // These two members appear only in the line of a won level, so a reader has to treat them as
    // optional.
    if (level.outcome == Outcome::Won) {
        // What the complete dialog paid: the level's coins for its stars and the jewel coins.
        text.key("stars").number(level.stars);
        text.key("paid").number(level.paid);
    }
    writeTargets(text, level);
    writeCells(text, level.board);
    writeBoosters(text);
    text.key("seconds").json(hundredths(timing.seconds));
    text.key("bonusSeconds").json(hundredths(timing.bonusSeconds));
    text.close('}');
    return out;
}

nlohmann::ordered_json TurnReport::boosters()
{
    nlohmann::ordered_json owned = nlohmann::ordered_json::object();
    forEachBooster([&owned](std::string_view name, int count) { owned[std::string(name)] = count; });
    return owned;
}
