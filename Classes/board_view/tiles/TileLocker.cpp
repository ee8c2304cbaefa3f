/*
 * Idles on one skeleton from creation on. Locking plays once and returns to the idle loop, while
 * breaking plays once and has no loop after it.
 */
#include "board_view/tiles/TileLocker.h"

namespace {

constexpr const char* kIdle = "chain_stand01";

} // namespace

TileLocker* TileLocker::create()
{
    auto* lock = engine::makeAutoreleased<TileLocker>();
    lock->loadRig("element_chain");
    lock->loop(kIdle);
    return lock;
}

void TileLocker::playShowAnimation()
{
    playThenLoop("chain_lock01", kIdle);
}

void TileLocker::playDestroyAnimation(Completion done)
{
    playOnce("chain_broken01", std::move(done));
}
