#include "board/rules/falling/FallingItemLogic.h"

#include "board/model/GameBoardLogic.h"

#include <bitset>
#include <cstdlib>

using Kind = GameItemActionType;
using Status = GameItemStatusType;

namespace {

constexpr IntCoord kUp = stepAcross(TileSide::Up);
constexpr IntCoord kDown = stepAcross(TileSide::Down);
constexpr IntCoord kUpLeft = kUp + stepAcross(TileSide::Left);
constexpr IntCoord kUpRight = kUp + stepAcross(TileSide::Right);

/// Only a bound: a fall ends when its distance is covered.
constexpr int kFallFrames = 3000;

bool awaitsItem(const GameItemData& item)
{
    return item.isEmpty && item.isUsable && item.moveFrom.isNone();
}

/// A special that has gone off stays where its plan will remove it.
bool canStartMove(const GameItemData& item)
{
    return item.isUsable && !item.isEmpty && item.moveTo.isNone() && item.itemType != GameItemType::None &&
           !item.isBlocked && !item.isTriggered && (item.isAtRest() || item.status == Status::Falling);
}

template <class Predicate>
bool anyItem(const GameBoardLogic& board, CellRange cells, Predicate test)
{
    for (const IntCoord at : cells)
        if (std::invoke(test, board.items[at]))
            return true;
    return false;
}

// A move is written into its target's record at once; the action only plays it.

void beginMove(GameBoardLogic& board, IntCoord from, IntCoord to, ActionPtr action)
{
    GameItemData& item = board.items[to];
    item.moveFrom = from;
    item.moveTo = to;
    item.isSettled = false;
    item.isEmpty = false;
    item.status = Status::Falling;
    board.addFallingAction(std::move(action)).state = ActionState::Pass;
}

/// The item in its new cell, or null when `from` holds none that can move.
GameItemData* tryMove(GameBoardLogic& board, Kind kind, int frames, IntCoord from, IntCoord to)
{
    GameItemData& source = board.items[from];
    if (!canStartMove(source))
        return nullptr;
    GameItemData& item = board.items[to];
    item.getAnimalLikeDataFrom(source);
    item.fallOffsetX = 0;
    source.cleanAnimalLikeData();
    beginMove(board, from, to, GameBoardActionDataSet::create(kind, float(frames), from, to));
    return &item;
}

bool tryFallFromAbove(GameBoardLogic& board, IntCoord at)
{
    GameItemData* item = tryMove(board, Kind::FallStraight, kFallFrames, at + kUp, at);
    if (item)
        item->fallDistance += kCellSize; // what the last move overshot carries over, so the fall has no stops
    return item;
}

bool trySlide(GameBoardLogic& board, IntCoord at, FallSources sources)
{
    const bool left = sources.upperLeft && canStartMove(board.items[at + kUpLeft]);
    const bool right = sources.upperRight && canStartMove(board.items[at + kUpRight]);
    if (!left && !right)
        return false;

    const IntCoord step = left && (!right || std::rand() % 2 == 0) ? kUpLeft : kUpRight;
    GameItemData* item = tryMove(board, Kind::FallDiagonal, FallingItemLogic::kSlideFrames, at + step, at);
    item->fallSpeed = 0;
    item->fallDistance = kCellSize;
    item->fallOffsetX = float(step.col * kCellSize);
    return true;
}

void produce(GameBoardLogic& board, IntCoord at)
{
    GameItemData& item = board.items[at];
    item.getAnimalLikeDataFrom(*board.randomANewItemFallingData(at));
    const GameItemData* below = board.items.find(at + kDown);
    item.enterDistance = below && below->fallDistance != 0 ? below->fallDistance : kCellSize;
    item.fallDistance = item.enterDistance;
    item.isEntering = true;
    // It comes from no cell; any `moveFrom` but none marks this one as taken.
    beginMove(board, {0, 0}, at, GameBoardActionDataSet::create(Kind::FallProduct, kFallFrames, at, at + kDown));
}

// The three passes. Each tries to fill one empty cell.

bool tryGetFallingFromPass(GameBoardLogic& board, IntCoord at, FallSources sources)
{
    // Slides can lead from an exit back to its entrance. Items go round once, or a gap would travel there for ever.
    const IntCoord entrance = board.cells[at].portalEntrance;
    if (!sources.portal || board.items[entrance].passedPortals[cellIndex(entrance)])
        return false;
    GameItemData* item = tryMove(board, Kind::FallPortal, kFallFrames, entrance, at);
    if (item) {
        item->passedPortals.set(cellIndex(entrance));
        item->fallSpeed = board.fallTuning.portalEntrySpeed;
        item->fallDistance = kCellSize;
        item->enterDistance = kCellSize;
    }
    return item;
}

bool tryGetFallingStraight(GameBoardLogic& board, IntCoord at, FallSources sources)
{
    if (!sources.producer)
        return sources.above && tryFallFromAbove(board, at);

    const IntCoord top = board.rules.fallingMap.getFallingColumnByPos(at)->top();
    if (anyItem(board, {top, at}, [](const GameItemData& item) { return item.isUsable && !item.isEmpty; }))
        return tryFallFromAbove(board, at);
    produce(board, at);
    return true;
}

bool tryGetFallingDiagonal(GameBoardLogic& board, IntCoord at, FallSources sources)
{
    return !sources.hasStraight() && trySlide(board, at, sources);
}

/// Column by column and from the bottom up, so that a whole column starts to fall in one frame.
template <class Fill>
bool runPass(GameBoardLogic& board, Fill fill)
{
    bool moved = false;
    for (int col = 0; col < kBoardCols; ++col)
        for (IntCoord at{kBoardRows - 1, col}; at.row >= 0; --at.row)
            if (awaitsItem(board.items[at]))
                moved |= fill(board, at, board.rules.fallingMap.sourcesOf(at));
    return moved;
}

/// The empty and the blocked cells that nothing above them will ever fill.
class UnfillableTiles {
public:
    explicit UnfillableTiles(const GameBoardLogic& board)
    {
        for (const IntCoord at : board.items.positions()) {
            const GameItemData& item = board.items[at];
            if ((item.isEmpty || item.isBlocked) && item.isUsable && item.moveFrom.isNone())
                _cells[cellIndex(at)] = isCutOff(board, at);
        }
    }

    bool contains(IntCoord at) const { return _cells[cellIndex(at)]; }

private:
    bool isCutOff(const GameBoardLogic& board, IntCoord at) const
    {
        const FallSources sources = board.rules.fallingMap.sourcesOf(at);
        if (sources.portal) {
            const FallingColumn* feeder = board.rules.fallingMap.getFallingColumnByPos(board.cells[at].portalEntrance);
            return feeder && !board.cells[feeder->top()].isProducer &&
                   !anyItem(board, feeder->cells(), std::not_fn(awaitsItem));
        }
        return !sources.producer && (!sources.above || contains(at + kUp)) &&
               (!sources.upperLeft || contains(at + kUpLeft)) && (!sources.upperRight || contains(at + kUpRight));
    }

    std::bitset<kBoardRows * kBoardCols> _cells;
};

/// A column that is cut off from above takes one item from the side, as high up as it can.
bool tryGetFallingSnowSlide(GameBoardLogic& board, const FallingColumn& column)
{
    for (const IntCoord at : column.cells()) {
        if (!awaitsItem(board.items[at]))
            break;
        if (trySlide(board, at, board.rules.fallingMap.sourcesOf(at)))
            return true;
    }
    return false;
}

bool runSnowSlides(GameBoardLogic& board)
{
    const UnfillableTiles unfillable(board);
    bool moved = false;
    for (const IntCoord at : board.items.positions()) {
        const FallingColumn* column =
            unfillable.contains(at) ? board.rules.fallingMap.getFallingColumnByPos(at) : nullptr;
        if (column && column->top() == at)
            moved |= tryGetFallingSnowSlide(board, *column);
    }
    return moved;
}

/// An item that expected to fall on lands after all when nothing is left that could make way for it.
bool landStrandedItems(GameBoardLogic& board)
{
    if (!board.fallingActions.empty() || !board.destroyActions.empty())
        return false;
    bool landed = false;
    for (GameItemData& item : board.items) {
        if (item.status == Status::Falling) {
            item.fallSpeed = item.fallDistance = item.enterDistance = 0;
            item.addItemStatus(Status::Landed);
            item.needViewUpdate = landed = true;
        }
    }
    return landed;
}

} // namespace

bool FallingItemLogic::FallingGameItemCheck(GameBoardLogic& board)
{
    bool moved = false;
    if (std::ranges::any_of(board.items, awaitsItem)) {
        moved |= runPass(board, tryGetFallingFromPass);
        moved |= runPass(board, tryGetFallingStraight);
        moved |= runPass(board, tryGetFallingDiagonal);
        moved |= runSnowSlides(board);
    }
    return moved || landStrandedItems(board);
}

void FallingItemLogic::preUpdateHelpMap(GameBoardLogic& board)
{
    board.rules.fallingMap.build(board);
}

FallEnd FallingItemLogic::checkStopFallingDown(const GameBoardLogic& board, IntCoord at)
{
    const FallingMap& map = board.rules.fallingMap;
    const FallingColumn* column = map.getFallingColumnByPos(at);
    if (!column || at.row == kBoardRows - 1)
        return FallEnd::Lands;
    if (anyItem(board, {at, column->bottom()}, &GameItemData::isEmpty))
        return FallEnd::KeepsFalling;

    const GameBoardData& last = board.cells[column->bottom()];
    const FallingColumn* beyond = last.hasEnterPortal() ? map.getFallingColumnByPos(last.portalExit) : nullptr;
    const bool leadsOn = beyond && map.sourcesOf(last.portalExit).portal &&
                         board.cells[last.portalExit].portalEntrance == column->bottom();
    return leadsOn && anyItem(board, beyond->cells(), &GameItemData::isEmpty) ? FallEnd::WaitsBeforePortal
                                                                              : FallEnd::Lands;
}
