/*
 * Plays the two halves of the loading animation, each on a new rig high above the running scene.
 * close leaves its rig in place, while open removes its own when done.
 */
#include "screens/scenes/Curtain.h"

#include "engine/scene/Director.h"
#include "screens/Effects.h"

namespace curtain {
namespace {

constexpr int kCurtainZ = 100000;

cc::Rig* add()
{
    return effects::addRig(engine::Director::getInstance().getRunningScene(), "loading", kCurtainZ,
                           effects::getScreenCenter());
}

} // namespace

void close(std::function<void()> then)
{
    effects::playOnce(add(), "show_1", std::move(then));
}

void open(std::function<void()> then)
{
    effects::playAndRemove(add(), "show_2", std::move(then));
}

} // namespace curtain
