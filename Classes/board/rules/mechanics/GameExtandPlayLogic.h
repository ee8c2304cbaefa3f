#pragma once

#include "board/model/IntCoord.h"

#include <functional>

class GameBoardLogic;

/// The board's own mechanics. Those that run between moves queue actions in the game-action list, each with a copy of
/// `onDone`, and return how many they queued.
class GameExtandPlayLogic {
public:
    using Done = std::function<void()>;

    static int checkCrystalChangeColor(GameBoardLogic& board, const Done& onDone);
    static int checkVenomSpread(GameBoardLogic& board, const Done& onDone);
    static int checkRoostReplace(GameBoardLogic& board, const Done& onDone);
    static int flyDandelion(GameBoardLogic& board, const Done& onDone);
    static int checkFurballTransfer(GameBoardLogic& board, const Done& onDone);
    static int checkBlackCuteBallList(GameBoardLogic& board, const Done& onDone);

    static int dye(GameBoardLogic& board, const Done& onDone);
    static int collect(GameBoardLogic& board, const Done& onDone);
    static int conveyor(GameBoardLogic& board, const Done& onDone);
    static int flip(GameBoardLogic& board, const Done& onDone);
    static int checkTransmission(GameBoardLogic& board, const Done& onDone);

    /// Locks two or three random animals.
    static int checkBossUseSkill(GameBoardLogic& board, const Done& onDone);
    // Furballs do not split, and neither balloons nor honey jars act between moves.
    static int checkFurballSplit(GameBoardLogic&, const Done&) { return 0; }
    static int CheckBalloonList(GameBoardLogic&, const Done&) { return 0; }
    static int checkHoneyBottleBroken(GameBoardLogic&, const Done&) { return 0; }

    /// Settles what depends on the kind of an item that is about to leave its cell.
    static void itemDestroyHandler(GameBoardLogic& board, IntCoord at);
    /// Removes one layer. A `scoreScale` of 0 counts as 1.
    static void decreaseDigJewel(GameBoardLogic& board, IntCoord at, float scoreScale, bool noScore);
    static void decreaseDigGround(GameBoardLogic& board, IntCoord at, float scoreScale, bool noScore);
};
