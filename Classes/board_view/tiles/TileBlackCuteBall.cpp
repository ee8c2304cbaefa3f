/*
 * Turns lives and jumps into animations of one skeleton. Waking, falling asleep and landing each
 * settle into a matching idle loop, while dying plays once with no loop after it.
 */
#include "board_view/tiles/TileBlackCuteBall.h"

#include "board/model/GameItemData.h"
#include "board_view/effects/Effects.h"

namespace {

constexpr const char* kAwake = "stand_01";
constexpr const char* kAsleep = "sleep_stand";

} // namespace

TileBlackCuteBall* TileBlackCuteBall::create(int lives)
{
    auto* ball = engine::makeAutoreleased<TileBlackCuteBall>();
    ball->loadRig("spider_2");
    // Any other count sleeps, zero included.
    ball->loop(lives == GameItemData::kBlackBallLives ? kAwake : kAsleep);
    return ball;
}

void TileBlackCuteBall::playJumpToAnimation(engine::Vec2 target, Completion first, Completion second)
{
    const auto landed = [first = std::move(first), second = std::move(second)] {
        effects::notify(first);
        effects::notify(second);
    };
    playOnce("jump_01", [this, target, landed] {
        // The node moves between the two halves, so jump_01 plays at the old place and jump_02 at
        // the target. If jump_01 is cut short, the node stays put and neither callback runs.
        setPosition(target);
        playThenLoop("jump_02", kAwake, landed);
    });
}

void TileBlackCuteBall::playLife2(Completion done)
{
    playThenLoop("sleep_to_stand", kAwake, std::move(done));
}

void TileBlackCuteBall::playLife1(Completion done)
{
    playThenLoop("stand_to_sleep", kAsleep, std::move(done));
}

void TileBlackCuteBall::playLife0(Completion done)
{
    playOnce("dead_01", std::move(done));
}
