#pragma once

#include "board/model/GameItemData.h"

#include <vector>

class GameBoardLogic;

/// How a special is set off.
struct Detonation {
    bool own = true;      ///< The special in the cell itself goes off; otherwise only its plan is made.
    float power = 0;      ///< The plan's score factor; 0 for the kind's default.
    bool noScore = false; ///< No bonus for a line special.
};

/// How a bomb hits the item of a cell.
struct BombHit {
    bool hitMoving = true; ///< Also an item that is falling or has just landed.
    float power = 1;       ///< The score factor; only its whole part counts.
    bool force = false;    ///< Also a falling item that is still far from the cell.
    bool noScore = false;
};

enum class BombHitResult { Nothing = 0, Hit = 1, Coin = 2 };

/// What specials do to items: going off, and the hits of bombs and colour bombs. A special that is hit is only
/// marked; the destroy step sets it off.
class BombItemLogic {
public:
    /// Queues the plan of a special of that kind at the cell. Returns the kind, or none when nothing went off.
    static AnimalTypeConfig bombItemToChange(GameBoardLogic& board, IntCoord at, AnimalTypeConfig kind, Detonation how);
    /// The same with the cell's own special.
    static AnimalTypeConfig BombItem(GameBoardLogic& board, IntCoord at, Detonation how = {});

    static BombHitResult tryCoverByBomb(GameBoardLogic& board, IntCoord at, BombHit hit = {});

    /// The colour bomb at `bird` takes the item at `at`.
    static void tryCoverByBird(GameBoardLogic& board, IntCoord at, IntCoord bird, float power);
    /// Queues the plans that turn `targets` into specials of that kind, and marks them as this colour bomb's.
    static void setSignOfBombResWithBirdSpread(GameBoardLogic& board, IntCoord bird, AnimalTypeConfig kind,
                                               const std::vector<IntCoord>& targets);
    /// Sets off the first item that is marked as this colour bomb's, unless it is moving. False when none is left.
    static bool tryBombWithBombRes(GameBoardLogic& board, IntCoord bird, float power);
    /// Two colour bombs hit the whole board.
    static void tryCoverByBirdBird(GameBoardLogic& board, IntCoord origin, float power);

    /// Keeps matched specials from lighting up their own group's cells a second time.
    static void BombByMatch(GameBoardLogic& board);

    static bool isItemTypeCanBeEliminateByBird(const GameBoardLogic& board, IntCoord at);
    static bool canBeBombByBirdBird(const GameBoardLogic& board, IntCoord at);
    static int getNumSpecialBomb(const GameBoardLogic& board);
    /// Hits every unlocked special outside the first column.
    static void bombAll(GameBoardLogic& board);
};
