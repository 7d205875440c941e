#pragma once

#include <optional>
#include <string>

// What the board's play asks of the piece views (one per occupied cell). Every call names a
// cell; a cell without a view is left alone.
class PieceViewHost {
public:
    enum class ChessLook { RemoveRow, RemoveColumn, RemoveMatrix, Gingerbread, FirstCollectJewel };

    virtual ~PieceViewHost() = default;

    virtual bool hasChessView(int cell) = 0;
    // A pooled view on the cell showing the id; the record gets the id, nodata and isEmpty false.
    virtual void createChessIntoView(int cell, int pieceId) = 0;
    // The cell's view takes the id's look; the record gets the id, nodata and isEmpty false.
    virtual void setChessItem(int cell, int pieceId) = 0;
    // Only the view's look (Chess::setItem); the record is the caller's.
    virtual void setChessViewItem(int cell, int pieceId) = 0;
    // Chess::remove, then the view leaves its cell.
    virtual void removeChessView(int cell, double time, std::optional<int> removalType) = 0;
    // Chess::topRemove, then the view leaves its cell.
    virtual void topRemoveChess(int cell) = 0;
    virtual void moveChessView(int from, int to) = 0;
    virtual void swapChessViews(int first, int second) = 0;
    virtual void setBelongToTarget(int cell, bool belongs) = 0;
    virtual bool isMatchLxL(int cell) = 0;
    virtual void setMatchLxL(int cell, bool marked) = 0;
    virtual void queueMoveTo(int cell, double x, double y, double time) = 0;
    // After the queued move: the sequence "ChessDropPop" on the view's sprite.
    virtual void queueDropPop(int cell) = 0;
    virtual void clearChessEvents(int cell) = 0;
    virtual void setChessPosition(int cell, double x, double y) = 0;
    virtual void getChessPosition(int cell, double& x, double& y) = 0;
    virtual void setChessLook(int cell, ChessLook look, bool on) = 0;
    virtual void removeBoomFont(int cell) = 0;
    virtual void setChessVisible(int cell, bool visible) = 0;
    virtual void flipChessX(int cell, bool flipped) = 0;
    virtual std::string getCurAnimationName(int cell) = 0;
    virtual void runClimbGinger(int cell) = 0;
    virtual void runMouseMove(int cell) = 0;
    // Chess::randomChange with the cell's marker animation; the record's bubble is the caller's.
    virtual void randomChangeView(int cell, int newId) = 0;
    virtual void hintChess(int cell, bool on) = 0;
    virtual void combineMoveToTarget(int cell, double time, double x, double y) = 0;
    // Queued on the piece's sprite: a wait, then a linear scale over the time to 0 or back to normal.
    virtual void queueSpriteScale(int cell, double delay, double time, bool grow) = 0;
    virtual void setSpriteScaleZero(int cell) = 0;
    // Lengths of the gingerbread climb and of the mouse's move, measured when the scene was built.
    virtual double gingerClimbDuration() = 0;
    virtual double mouseMoveDuration() = 0;
};
