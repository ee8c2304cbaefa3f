/*
 * Builds a container with up to two portals on the edges of a cell. Both public ways to make one
 * meet in createPortals, where a conveyor piece decides the edges. takeParticles expects the
 * children built there, since it finds their particles by tag.
 */
#include "board_view/tiles/LinkedItemAnimation.h"

#include "board/model/GameBoardData.h"
#include "board_view/effects/Effects.h"
#include "vornCore/component/animation/Rig.h"

using engine::Node;

namespace {

constexpr int kParticlesTag = 3;

/// `edge` is the step to the neighbour across it.
void putOnEdge(Node& portals, Node* portal, int tag, IntCoord edge, int size)
{
    if (!portal)
        return;
    // Rows count downwards and y upwards, hence the minus. The half is an integer: a size of 75
    // gives 37.
    portal->setPosition(float(edge.col * (size / 2)), float(-edge.row * (size / 2)));
    portal->setRotation(edge.col != 0 ? 90 : 0);
    portals.addChild(portal, 0, tag);
}

} // namespace

Node* LinkedItemAnimation::createPortal(int type, int size)
{
    // Items pass a plain portal as they pass this belt: downwards.
    return createPortals(type, size, TileConst::ConveyorFirst + 1, true);
}

Node* LinkedItemAnimation::createPortal(int type, int size, TileConst conveyor)
{
    return createPortals(type, size, conveyor, false);
}

Node* LinkedItemAnimation::createPortals(int type, int size, TileConst conveyor, bool tagged)
{
    Node* portals = effects::createContainer();
    // A type with any bit besides these two gives an empty container, not null.
    if (type & ~(GameBoardData::kPortalExit | GameBoardData::kPortalEntrance))
        return portals;

    // A scratch record, made only to ask which way items move on that piece.
    GameBoardData belt;
    belt.conveyor = conveyor;
    // Items arrive from the cell behind, so the exit lies against the step in.
    if (type & GameBoardData::kPortalExit)
        putOnEdge(*portals, _createPortal("portal", "portal_exit"), tagged ? kExitTag : Node::kNoTag,
                  -belt.conveyorStepIn(), size);
    if (type & GameBoardData::kPortalEntrance)
        putOnEdge(*portals, _createPortal("portal", "portal_entrance"), tagged ? kEntranceTag : Node::kNoTag,
                  belt.conveyorStepOut(), size);
    return portals;
}

Node* LinkedItemAnimation::takeParticles(Node& portals)
{
    Node* all = effects::createContainer();
    // Once out of their portal the particles lose its position and rotation, so both are passed on
    // to them.
    for (Node* portal : portals.getChildren())
        if (Node* particles = effects::place(*all, portal->getChildByTag(kParticlesTag), portal->getPosition(), 0))
            particles->setRotation(portal->getRotation());
    return all;
}

cc::Rig* LinkedItemAnimation::_createPortal(const std::string& skeleton, const std::string& animation)
{
    cc::Rig* rig = effects::createLoopingRig(skeleton, animation);
    if (Node* particles = rig ? effects::place(*rig, effects::createParticles(animation), {0, 0}, 1) : nullptr)
        particles->setTag(kParticlesTag);
    return rig;
}
