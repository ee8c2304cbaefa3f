#pragma once

#include "board/model/IntCoord.h"

#include <set>

class GameBoardLogic;

/// The root cells of the rafflesias that one blast has already grown.
using RafflesiaHits = std::set<IntCoord>;

/// The neighbours that a hit also acts on, as a match would.
enum class Around { None = 0, Vertical = 1, Horizontal = 2, All = 3 };

/// How a special hits the fences, covers and blockers of a cell.
struct CoverHit {
    Around around = Around::None;
    float power = 1;      ///< The score factor.
    bool keepDig = false; ///< A dig block may lose another layer in the same step.
    bool noScore = false;
    bool spreadGold = false;
};

/// What a special or a prop does to everything at a cell but the item itself.
class SpecialCoverLogic {
public:
    /// The floors: a layer of ice, of sand, a honey puddle.
    static void specialCoverLightUpAtPos(GameBoardLogic& board, IntCoord at, float power, bool evenUnderCoin = false);
    /// The fences, the neighbours and the cover or blocker.
    static void specialCoverAtPos(GameBoardLogic& board, IntCoord at, CoverHit hit = {});
    /// Breaks the sides of the cell's fence on which a hit is recorded.
    static void specialCoverFenceAtPos(GameBoardLogic& board, IntCoord at, float power);
    static void specialCoverAroundFenceAtPos(GameBoardLogic& board, IntCoord at, float power);
    /// Grows the rafflesia that covers the cell, unless `hits` holds it.
    static void doEffectRafflesia(GameBoardLogic& board, IntCoord at, RafflesiaHits& hits);
    static void effectBlockerAt(GameBoardLogic& board, IntCoord at, CoverHit hit);

private:
    static bool _canEffectLightUpAt(const GameBoardLogic& board, IntCoord at, bool evenUnderCoin);
    /// A coin shields sand from every hit, `evenUnderCoin` or not.
    static bool _canEffectSandAtPos(const GameBoardLogic& board, IntCoord at, bool evenUnderCoin);
    static bool _canEffectHoneyPuddleAtPos(const GameBoardLogic& board, IntCoord at, bool evenUnderCoin);
};
