/*
 * Owns one skeleton as a child node and forwards animation requests to it through the effects
 * helpers.
 */
#include "board_view/tiles/RigTile.h"

#include "board_view/effects/Effects.h"
#include "vornCore/component/animation/Rig.h"

RigTile::RigTile()
{
    // Without cascading, a fade or tint set on the tile would not reach the child that draws it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

RigTile::~RigTile() = default;

bool RigTile::loadRig(const std::string& skeleton)
{
    // The flag decides, not the pointer, so a later call with another name keeps the first result.
    if (!std::exchange(_loaded, true)) {
        _rig = effects::createRig(skeleton);
        addChild(_rig);
    }
    return _rig != nullptr;
}

void RigTile::loop(const std::string& animation)
{
    effects::playLoop(_rig, animation);
}

void RigTile::playOnce(const std::string& animation, Completion done)
{
    effects::playOnce(_rig, animation, std::move(done));
}

void RigTile::playThenLoop(const std::string& animation, const std::string& idle, Completion done)
{
    effects::playThenLoop(_rig, animation, idle, std::move(done));
}
