#pragma once

// Where the board layer rests at a level start: the used cells centred between the head
// panel and the booster bar. Pure arithmetic over the level's used area and the layout.
class BoardPlacement {
public:
    struct Input {
        double screenWidth;
        double gridWidth;
        double gridHeight;
        int columns;
        int chessboardWidth;
        int chessboardHeight;
        int chessboardTop;
        int chessboardBottom;
        bool bottomHasDropHole;
        // Lower edge of "HeadPanel" and upper edge of "gameBoosterParent", in the layer's parent space.
        double headPanelBottom;
        double boosterTop;
    };
    struct Position {
        double x;
        double y;
    };

    static Position setChessboardToCenter(const Input& input);
};
