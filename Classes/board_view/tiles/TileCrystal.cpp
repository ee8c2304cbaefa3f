/*
 * Loops a random one of the colour's two animations.
 */
#include "board_view/tiles/TileCrystal.h"

#include <cstdlib>

TileCrystal* TileCrystal::create(AnimalTypeConfig color)
{
    auto* crystal = engine::makeAutoreleased<TileCrystal>();
    if (isColor(color)) {
        crystal->loadRig("discoloration");
        // Rows start at 0, so colour 3 reads orange or orange2.
        crystal->loop(ANIMATIONS[toInt(color) - 1][std::rand() % 2]);
    }
    return crystal;
}
