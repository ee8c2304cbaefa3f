/*
 * Fills a board cell's fixed data from its level tile and works out colours, conveyor steps and
 * flips from it. Floors and conveyors are stored as tile properties, and their colour or direction
 * is derived from the place in the family at each query. initByConfig leaves the light-up level
 * alone, which initLightUp sets.
 */
#include "board/model/GameBoardData.h"

#include "board/level/TileMetaData.h"
#include "board/model/ConveyorPiece.h"

namespace {

constexpr int kMovesPerFlip = 3;

ConveyorPiece pieceOf(TileConst conveyor)
{
    if (conveyor < TileConst::ConveyorFirst || conveyor > TileConst::ConveyorLast)
        return {TileSide::Any, TileSide::Any};
    return kConveyorPieces[rankOf(conveyor, TileConst::ConveyorFirst) - 1];
}

AnimalTypeConfig floorColor(TileConst floor, TileConst first)
{
    // DyeFloor3 is 113, so 113 - 111 + 1 = 3 gives Color3. None needs its own case, as its rank
    // would be far below zero.
    return floor == TileConst::None ? AnimalTypeConfig::None : AnimalTypeConfig(rankOf(floor, first));
}

std::set<TileConst> readProducers(const TileMetaData& tile)
{
    using enum TileConst;
    std::set<TileConst> producers;
    for (const TileConst kind :
         {AnimalProducer, IngredientProducer, DropRuleProducer, RowLineProducer, ColumnLineProducer, WrapProducer})
        if (tile.hasProperty(kind))
            producers.insert(kind);
    // The general Producer counts only where no specific kind is present.
    if (producers.empty() && tile.hasProperty(Producer))
        producers.insert(Producer);
    return producers;
}

} // namespace

void GameBoardData::initByConfig(const TileMetaData& tile)
{
    using enum TileConst;
    setPosition(tile.position());
    isValid = !tile.hasProperty(None);
    producers = readProducers(tile);
    isProducer = !producers.empty();
    isDropExit = tile.hasProperty(DropExit);
    hasGoldFloor = tile.hasProperty(GoldFloor);
    dyeFloor = tile.getProperty(DyeFloor1, DyeFloor6);
    collectFloor = tile.getProperty(CollectFloor1, CollectFloor6);
    // Must be set before the portal bits below, which go to conveyorPortal on a conveyor and to
    // portal elsewhere. A tile with both entrance and exit gets 2 | 1 = 3.
    conveyor = tile.getProperty(ConveyorFirst, ConveyorLast);
    flipSide = tile.getProperty(FlipFaceDown, FlipFaceUp);
    honeyPuddle = tile.getProperty(HoneyPuddle);
    fence.initByConfig(tile);

    (conveyor == None ? portal : conveyorPortal) =
        (tile.hasProperty(PortalEntrance) ? kPortalEntrance : 0) | (tile.hasProperty(PortalExit) ? kPortalExit : 0);
}

void GameBoardData::initLightUp(const TileMetaData& tile)
{
    using enum TileConst;
    // Without a light-up property the level stays as it was.
    if (const int level = tile.getLevel({LightUp1, LightUp2, LightUp3, LightUp4, LightUp5}))
        lightUpLevel = level;
}

GameBoardData GameBoardData::copy() const
{
    GameBoardData result = *this;
    // isProducer is copied unchanged, so it can be true here while the set is empty.
    result.producers.clear();
    result.collectFloor = TileConst::None;
    result.flipCounter = 0;
    return result;
}

void GameBoardData::setTransmissionConfig(TransmissionType kind, TransmissionDirection direction, int tag,
                                          IntCoord next)
{
    transmissionKind = kind;
    transmissionDirection = direction;
    transmissionTag = tag;
    transmissionNext = next;
}

void GameBoardData::changeDataAfterTrans(const GameBoardData& from)
{
    // Fence, portals, producers and the collect floor belong to the place and stay. `from` must
    // still hold its old floors when this runs.
    lightUpLevel = from.lightUpLevel;
    hasGoldFloor = from.hasGoldFloor;
    dyeFloor = from.dyeFloor;
    honeyPuddle = from.honeyPuddle;
    needViewUpdate = true;
}

IntCoord GameBoardData::conveyorStepOut() const
{
    // Piece 134 is fifth in the family, {Up, Left}: items arrive with (-1, 0) and leave with (0,
    // -1).
    return stepAcross(pieceOf(conveyor).out);
}

IntCoord GameBoardData::conveyorStepIn() const
{
    return stepAcross(pieceOf(conveyor).in);
}

bool GameBoardData::flip()
{
    // The first two calls only count; the third resets the counter and turns the floor.
    if (++flipCounter < kMovesPerFlip)
        return false;
    flipCounter = 0;
    // Whatever is not FlipFaceUp, None included, becomes FlipFaceUp.
    flipSide = flipSide == TileConst::FlipFaceUp ? TileConst::FlipFaceDown : TileConst::FlipFaceUp;
    return true;
}

AnimalTypeConfig GameBoardData::dyeColor() const
{
    return floorColor(dyeFloor, TileConst::DyeFloor1);
}

AnimalTypeConfig GameBoardData::collectColor() const
{
    return floorColor(collectFloor, TileConst::CollectFloor1);
}
