/*
 * Shows a looping portal whose animation follows the door kind and whose rotation follows the
 * link's direction and end.
 */
#include "board_view/tiles/TileTransDoor.h"

#include "engine/core/Log.h"
#include "vornCore/component/animation/Rig.h"

TileTransDoor* TileTransDoor::create(int doorKind, TransmissionType end, TransmissionDirection direction)
{
    auto* door = engine::makeAutoreleased<TileTransDoor>();
    door->_doorKind = doorKind;
    // The two ends lie half a turn apart: direction value 2 gives 90 degrees at First and 270
    // otherwise.
    if (door->loadRig("portal_type2"))
        door->getRig()->setRotation(float(90 * (toInt(direction) + (end == TransmissionType::First ? -1 : 1))));
    door->loop(engine::format("t_%d", doorKind));
    return door;
}

void TileTransDoor::playTransAnimation()
{
    loop(engine::format("t_%d_pass", _doorKind));
}
