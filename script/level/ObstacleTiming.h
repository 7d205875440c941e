#pragma once

class Board;
class LevelPlay;
class PieceViewHost;
struct LevelSession;

// When the gingerbread and the mice come: the moves each generator has waited, counted after
// every matching swap, and the gingerbread made on a generator cell once enough moves passed.
class ObstacleTiming {
public:
    ObstacleTiming(Board& board, LevelSession& session, LevelPlay& play, PieceViewHost& pieces);

    void addGingerbreadMoves();
    void addMouseMoves();
    int getMiceCount() const;
    // Answers whether a gingerbread was made.
    bool generateGingerMan();

private:
    Board& board_;
    LevelSession& session_;
    LevelPlay& play_;
    PieceViewHost& pieces_;
};
