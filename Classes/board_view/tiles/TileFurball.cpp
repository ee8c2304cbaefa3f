#include "board_view/tiles/TileFurball.h"

#include "engine/core/Log.h"

namespace {

constexpr const char* kIdle = "stand";
/// By TileSide.
constexpr const char* kHops[] = {"move_01", "move_02", "move_04", "move_03"};

} // namespace

TileFurball* TileFurball::create(GameItemFurballType type)
{
    auto* furball = engine::makeAutoreleased<TileFurball>();
    furball->loadRig(engine::format("spider_%d", toInt(type)));
    furball->loop(kIdle);
    return furball;
}

void TileFurball::playDirectionAnimation(TileSide direction, Completion done)
{
    // Its owner replaces it where it has landed, so it holds that pose rather than snapping back.
    playOnce(kHops[toInt(direction)], std::move(done));
}

void TileFurball::playDestroyAnimation(Completion done)
{
    playOnce("dead", std::move(done));
}
