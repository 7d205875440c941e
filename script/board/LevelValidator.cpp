/*
 * Checks a staged level for contents that cannot be played and throws LevelError at the first one.
 * The level's own numbers come first, then all links, then each cell with its piece, lock and
 * transporter. The link formula and the list of known piece ids also serve the reading and loading
 * of levels, so a change here affects those steps too.
 */
#include "script/board/LevelValidator.h"

#include "script/board/LevelError.h"
#include "script/board/RuleConstants.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Holds references to the level and its name for the length of one check, and changes nothing in
// them.
class Checker {
public:
    Checker(const LevelData& level, const std::string& name, int columns, int rows)
        : level_(level), name_(name), columns_(columns), rows_(rows)
    {
    }

    void run() const
    {
        // With fewer colours the refill keeps matching and the board never settles.
        if (level_.bubbleTypes < LevelValidator::kMinColours)
            fail("\"bubbletypes\" must name at least " + std::to_string(LevelValidator::kMinColours) + " colours");
        if (level_.moves < 0)
            fail("\"moves\" must not be negative");
        if (level_.moves > LevelValidator::kMaxMoves)
            fail("\"moves\" must be at most " + std::to_string(LevelValidator::kMaxMoves));
        // right is still -1 when no cell was playable.
        if (level_.right < 0)
            fail("the level has no playable cell");
        // Links get their own pass before the cells, because finalPiece follows them without a
        // range test and may pass through several.
        for (int index = 1; index <= static_cast<int>(level_.cells.size()); ++index) {
            if (const Grid& cell = level_.cells[static_cast<size_t>(index - 1)]; cell.reference != 0)
                checkLink(index, cell.reference);
        }
        for (int index = 1; index <= static_cast<int>(level_.cells.size()); ++index)
            checkCell(index, level_.cells[static_cast<size_t>(index - 1)]);
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw LevelError(name_ + ": " + what); }

    [[noreturn]] void failAt(int index, const std::string& what) const
    {
        fail("row " + std::to_string((index - 1) / columns_ + 1) + " cell " + std::to_string((index - 1) % columns_ + 1)
             + ": " + what);
    }

    void checkCell(int index, const Grid& cell) const
    {
        if (cell.isEmpty) {
            // A piece or bomb on a gap would take part in play unseen.
            if (cell.bubble != 0 || cell.compose != 0)
                failAt(index, "a gap cannot hold a piece or a special code");
            if (cell.canDrop && cell.hasBottomBarrier)
                failAt(index, "a wall under a gap stops the pieces that fall through it");
        } else if (needsPiece(cell.compose) && finalPiece(index) == 0) {
            failAt(index, "special code " + std::to_string(cell.compose) + " needs a piece");
        }
        if (cell.hasLock && cell.isMoveBarrier)
            failAt(index, "a lock cannot hold a movable block");
        if (cell.isTransportSender)
            checkTransporter(index);
    }

    // The piece the cell holds once the board is built (links resolved in index order).
    int finalPiece(int index) const
    {
        const Grid& cell = level_.cells[static_cast<size_t>(index - 1)];
        if (cell.reference == 0)
            return cell.isMoveBarrier ? CHESSID_MOVEBARRIER : cell.bubble;
        const int linked = LevelValidator::linkedIndex(cell.reference, columns_);
        // The recursion ends because each step goes to a lower index. A link to the cell itself or
        // a later one takes the staged piece, as that cell is not built yet when the copy is made.
        return linked < index ? finalPiece(linked) : level_.cells[static_cast<size_t>(linked - 1)].bubble;
    }

    static bool needsPiece(int code) { return code == 1 || code == 2 || code == 3 || code == 5 || code > 100; }

    void checkLink(int index, int reference) const
    {
        // Must split the number just as linkedIndex does: 305 is row 5 and column 3, as 3.05
        // rounds to 3.
        const int row = reference % 100;
        const int col = static_cast<int>(std::lround(reference / 100.0));
        if (row < 1 || row > rows_ || col < 1 || col > columns_)
            failAt(index, "link " + std::to_string(reference) + " is not a cell of the board");
        const int linked = LevelValidator::linkedIndex(reference, columns_);
        // Cells are built in index order: a later random cell is still the marker.
        if (linked >= index && level_.cells[static_cast<size_t>(linked - 1)].bubble == RANDOM_COLOR_MARKER)
            failAt(index, "link " + std::to_string(reference) + " copies a random colour not drawn yet");
    }

    // Follows the exits from one sender until a cell that sends no further. The chain may be
    // longer than one step.
    void checkTransporter(int index) const
    {
        int at = index;
        for (size_t steps = 0; steps <= level_.cells.size(); ++steps) {
            const Grid& cell = level_.cells[static_cast<size_t>(at - 1)];
            if (!cell.isTransportSender)
                return;
            at = cell.transportTo;
            if (at == index)
                failAt(index, "transporters lead in a circle");
        }
        // Reached when the chain runs into a circle that leaves out the start, such as 5 to 8 to
        // 12 to 8: more steps than cells means a cell was repeated.
        failAt(index, "transporters lead in a circle");
    }

    const LevelData& level_;
    const std::string& name_;
    int columns_;
    int rows_;
};

} // namespace

// 0 is accepted and means no piece; the range from 1001 to COMBINE_MATCH5 is taken without gaps.
bool LevelValidator::isKnownPiece(int id)
{
    static constexpr std::array<int, 6> others = {CHESSID_COLLECT_ONE, CHESSID_COLLECT_TWO, CHESSID_MOUSE,
                                                  JEWEL_CHESS, COLLECT_FIRST_JEWEL, CHESSID_MOVEBARRIER};
    const bool colourOrBomb = id >= 1001 && id <= COMBINE_MATCH5;
    return id == 0 || colourOrBomb || id == COLLECT_SECOND_JEWEL
        || std::find(others.begin(), others.end(), id) != others.end();
}

void LevelValidator::check(const LevelData& level, const std::string& name, int columns, int rows)
{
    Checker(level, name, columns, rows).run();
}

// With 9 columns, 305 gives (5 - 1) * 9 + 3 = 39. The result is a board index only for a reference
// that passed checkLink.
int LevelValidator::linkedIndex(int reference, int columns)
{
    return (reference % 100 - 1) * columns + static_cast<int>(std::lround(reference / 100.0));
}
