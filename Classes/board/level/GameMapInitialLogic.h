#pragma once

class GameBoardLogic;
struct LevelConfig;

/// Turns a level's configuration into its starting board: one without a match and, if it can be had, with a move.
/// Whatever would lead off the board is left out, with a log line.
class GameMapInitialLogic {
public:
    static void init(GameBoardLogic& board, const LevelConfig& config);

private:
    static void initTileData(GameBoardLogic& board, const LevelConfig& config);
    static void initRafflesias(GameBoardLogic& board);
    static void initColorAndSpecialData(GameBoardLogic& board, const LevelConfig& config);
    static void initColorType(GameBoardLogic& board, int numberOfColours);
    static void calculateItemColors(GameBoardLogic& board, const LevelConfig& config);
    static void _calculateItemColors(GameBoardLogic& board, int moveCheckRows);
    static void checkItemBlock(GameBoardLogic& board);
    static void initIngredientProducer(GameBoardLogic& board);

    // GameMapLinks.cpp
    static void initPortal(GameBoardLogic& board, const LevelConfig& config);
    static void checkConveyors(GameBoardLogic& board);
    static void initTransmission(GameBoardLogic& board, const LevelConfig& config);
};
