/*
 * Loads a level in two phases: both files are read and parsed into staged data, then the board is
 * reset and filled from it. Filling has a fixed order, since the pieces need the records and the
 * colour list in place. The entry index of each column is worked out last and kept for
 * getTopIndexByCurIndex until the next load.
 */
#include "script/board/LevelLoader.h"

#include <algorithm>

#include "platform/services/FileUtils.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelError.h"
#include "script/board/LevelFile.h"
#include "script/board/LevelValidator.h"
#include "script/board/RuleConstants.h"

// The random source is held by reference and must outlive the loader.
LevelLoader::LevelLoader(Reader reader, platform::Random& random) : reader_(std::move(reader)), random_(random) {}

LevelLoader::Reader LevelLoader::searchPathReader()
{
    return [](const std::string& name) { return platform::FileUtils::instance().getDataFromFile(name); };
}

std::string LevelLoader::read(const std::string& name) const
{
    std::optional<std::string> text = reader_(name);
    if (!text)
        throw LevelError(name + " is missing");
    return *text;
}

LevelTarget LevelLoader::getTarget(int level) const
{
    const std::string name = LevelTarget::fileName(level);
    return LevelTarget::parse(read(name), name);
}

LevelLoader::Loaded LevelLoader::loadLevel(int level, Board& board)
{
    const std::string name = LevelFile::fileName(level);
    // Everything that throws LevelError here runs before the reset below; moving the reset up
    // would lose the old board on a bad file.
    Loaded loaded{LevelFile::parse(read(name), name, board.columns(), board.rows()), getTarget(level)};

    board.resetForLevel();
    for (int index = 1; index <= board.cellCount(); ++index)
        *board.at(index) = loaded.level.cells[static_cast<size_t>(index - 1)];
    loaded.level.cells.clear();

    board.chessList().clear();
    // A level asking for more colours than ChessList has gets the whole list.
    for (int i = 0; i < std::min(loaded.level.bubbleTypes, static_cast<int>(ChessList.size())); ++i)
        board.chessList().push_back(ChessList[static_cast<size_t>(i)]);
    board.targets() = loaded.target.targets();

    createChesses(board);
    getTopIndex(board);
    return loaded;
}

// The pieces of the board in index order: links copy the linked cell's piece as
// it stands, random cells draw a colour that makes no match, blocks become 6101.
void LevelLoader::createChesses(Board& board)
{
    for (int index = 1; index <= board.cellCount(); ++index) {
        Grid& cell = *board.at(index);
        if (cell.isEmpty)
            continue;
        if (cell.reference != 0) {
            cell.bubble = board.at(LevelValidator::linkedIndex(cell.reference, board.columns()))->bubble;
        } else {
            if (cell.bubble == RANDOM_COLOR_MARKER)
                GridUtil::unmatchGenerate(index, board, random_);
            // Linked cells do not come here: they keep the copied piece even when flagged as a
            // block.
            if (cell.isMoveBarrier)
                cell.bubble = CHESSID_MOVEBARRIER;
        }
        cell.nodata = cell.bubble == 0;
    }
}

void LevelLoader::getTopIndex(const Board& board)
{
    columns_ = board.columns();
    topIndexContainer_.clear();
    // One row above the topmost cell: with 9 columns, index 22 gives 13, and index 4 gives -5,
    // which lies above the board.
    for (int col = 1; col <= board.columns(); ++col)
        topIndexContainer_[col] = GridUtil::topPlayableIndex(col, board) - board.columns();
}

int LevelLoader::getTopIndexByCurIndex(int index) const
{
    if (columns_ == 0)
        return 0;
    // The last column has remainder 0 and indexes above the board a negative one: with 9 columns,
    // 18 becomes column 9 and -5 column 4.
    int col = index % columns_;
    auto found = topIndexContainer_.find(col <= 0 ? col + columns_ : col);
    return found == topIndexContainer_.end() ? 0 : found->second;
}
