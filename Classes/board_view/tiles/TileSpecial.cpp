/*
 * Plays a special animal's animations, named by the number of its colour. The skeleton is loaded
 * by the first animation, not at construction. TileLine also copies its scale to the skeleton
 * after each change.
 */
#include "board_view/tiles/TileSpecial.h"

#include "engine/core/Log.h"
#include "vornCore/component/animation/Rig.h"

void TileSpecial::playNormalAnimation()
{
    loadRig(_skeleton);
    loop(animationName("stand"));
}

void TileSpecial::playShowAnimation()
{
    loadRig(_skeleton);
    playThenLoop(animationName("show"), animationName("stand"));
}

std::string TileSpecial::animationName(const char* suffix) const
{
    return engine::format("item%d_%s", toInt(_color), suffix);
}

void TileLine::setScale(float scale)
{
    TileSpecial::setScale(scale);
    shareScale();
}

void TileLine::setScaleX(float scale)
{
    TileSpecial::setScaleX(scale);
    shareScale();
}

void TileLine::setScaleY(float scale)
{
    TileSpecial::setScaleY(scale);
    shareScale();
}

void TileLine::shareScale()
{
    // Before the first animation there is no skeleton to scale. Afterwards a scale of 0.5 applies
    // to node and skeleton alike, which draws at 0.25.
    if (cc::Rig* rig = getRig())
        rig->setScale(getScaleX(), getScaleY());
}
