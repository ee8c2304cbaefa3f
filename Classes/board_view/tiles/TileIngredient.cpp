/*
 * Plays the rabbit's idle, touch and collect animations, with skeleton and animation names built
 * from its gender.
 */
#include "board_view/tiles/TileIngredient.h"

TileIngredient* TileIngredient::create(int kind)
{
    auto* rabbit = engine::makeAutoreleased<TileIngredient>();
    // Must come before the two calls below, since gender() reads it.
    rabbit->_kind = kind;
    rabbit->loadRig("rabbit_" + rabbit->gender());
    rabbit->loop(rabbit->gender() + "_stand");
    return rabbit;
}

void TileIngredient::play(kTileIngredientAnimation animation, Completion done)
{
    if (animation == kTileIngredientAnimation::Touch)
        playSelectAnimation();
    else if (animation == kTileIngredientAnimation::Collect)
        playDestroyAnimation(std::move(done));
}

void TileIngredient::playSelectAnimation()
{
    // The flag is set before the animation starts, so that a callback that comes at once still
    // clears it.
    if (!std::exchange(_touchPlaying, true))
        playThenLoop(gender() + "_touch", gender() + "_stand", [this] { _touchPlaying = false; });
}

void TileIngredient::playDestroyAnimation(Completion done)
{
    playOnce(gender() + "_collect", std::move(done));
}
