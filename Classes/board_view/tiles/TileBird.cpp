/*
 * Plays the show, idle and release animations on one skeleton. Each method that plays something
 * loads the skeleton itself, so none depends on another having run first. The release comes in
 * parts: spread plays the first and loops the second, and destroy plays the third.
 */
#include "board_view/tiles/TileBird.h"

namespace {

constexpr const char* kSkeleton = "powerelements";
constexpr const char* kIdle = "ball_stand";

} // namespace

void TileBird::play(kTileBirdAnimation animation)
{
    if (animation == kTileBirdAnimation::Show)
        playShowAnimation();
    else if (animation == kTileBirdAnimation::Normal)
        playNormalAnimation();
}

void TileBird::playShowAnimation()
{
    loadRig(kSkeleton);
    playThenLoop("ball_show", kIdle);
}

void TileBird::playNormalAnimation()
{
    loadRig(kSkeleton);
    loop(kIdle);
}

void TileBird::spread()
{
    loadRig(kSkeleton);
    playThenLoop("ball_release_part1", "ball_release_part2");
}

void TileBird::destroy(Completion done)
{
    loadRig(kSkeleton);
    playOnce("ball_release_part3", std::move(done));
}
