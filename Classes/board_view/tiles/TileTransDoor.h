#pragma once

#include "board/model/BoardTypes.h"
#include "board_view/tiles/RigTile.h"

/// The door at either end of a transmission link.
class TileTransDoor : public RigTile {
public:
    /// Doors of one `doorKind` have one colour, and lead into each other.
    static TileTransDoor* create(int doorKind, TransmissionType end, TransmissionDirection direction);

    /// Goes on until the door is built anew.
    void playTransAnimation();

private:
    int _doorKind = 0;
};
