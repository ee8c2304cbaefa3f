#pragma once

#include "board/model/Fence.h"
#include "board/model/Grid.h"

#include <set>

/// The fixed part of a cell: its floors, portals, producers, links and fences.
struct GameBoardData {
    // The bits of `portal` and `conveyorPortal`.
    static constexpr int kPortalExit = 1;
    static constexpr int kPortalEntrance = 2;

    static GameBoardData create() { return {}; }
    void initByConfig(const TileMetaData& tile);
    void initLightUp(const TileMetaData& tile);
    void initSeaAnimal(int shape) { seaAnimal = shape; }
    /// A copy without the producers, the collect floor and the flip counter.
    GameBoardData copy() const;

    void addPassEnterInfo(IntCoord exit) { portalExit = exit; }
    void addPassExitInfo(IntCoord entrance) { portalEntrance = entrance; }
    bool hasPortal() const { return portal != 0; }
    bool hasEnterPortal() const { return portal & kPortalEntrance; }
    bool hasExitPortal() const { return portal & kPortalExit; }
    bool hasConveyorPortal() const { return conveyorPortal != 0; }
    bool hasConveyorEnterPortal() const { return conveyorPortal & kPortalEntrance; }

    void setTransmissionConfig(TransmissionType kind, TransmissionDirection direction, int tag, IntCoord next);
    /// Takes the floors that a belt carries along from the cell that it moved here.
    void changeDataAfterTrans(const GameBoardData& from);
    /// The step that items take when this conveyor piece carries them off; (0, 0) without a conveyor.
    IntCoord conveyorStepOut() const;
    /// The step with which items arrive on this conveyor piece; (0, 0) without a conveyor.
    IntCoord conveyorStepIn() const;

    /// Counts a move; every third turns the flip floor over and answers true.
    bool flip();

    /// None without such a floor.
    AnimalTypeConfig dyeColor() const;
    AnimalTypeConfig collectColor() const;

    IntCoord position() const { return {row, col}; }
    void setPosition(IntCoord at)
    {
        row = at.row;
        col = at.col;
    }

    int row = 0;
    int col = 0;
    int width = kCellSize;
    int height = kCellSize;
    bool isValid = false;   ///< the cell is part of the board
    bool isBlocked = false; ///< follows the item's, through GameBoardLogic::checkItemBlock
    bool needViewUpdate = false;

    TransmissionType transmissionKind = TransmissionType::None;
    TransmissionDirection transmissionDirection = TransmissionDirection::None;
    int transmissionTag = 0;
    IntCoord transmissionNext;

    bool isProducer = false;
    std::set<TileConst> producers;
    bool isDropExit = false;

    int portal = 0;
    int conveyorPortal = 0;        ///< takes the place of `portal` on a conveyor
    IntCoord portalExit{0, 0};     ///< on an entrance: where its items come out
    IntCoord portalEntrance{0, 0}; ///< on an exit: where its items come from

    int lightUpLevel = 0;
    int sandLevel = 0; ///< layers of sand on the floor, which no level lays
    int seaAnimal = 0; ///< the shape of the sea animal whose top left cell this is
    bool hasGoldFloor = false;
    TileConst dyeFloor = TileConst::None;
    TileConst collectFloor = TileConst::None;
    TileConst conveyor = TileConst::None;
    TileConst honeyPuddle = TileConst::None;
    TileConst flipSide = TileConst::None;
    int flipCounter = 0;
    Fence fence;
};
