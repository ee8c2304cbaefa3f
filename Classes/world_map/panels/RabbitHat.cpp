/*
 * Plays the hat's idle loop and its drop animations, collecting the callbacks of overlapping drops
 * until one finishes.
 */
#include "world_map/panels/RabbitHat.h"

#include "screens/Effects.h"
#include "vornCore/component/animation/Rig.h"

namespace {

constexpr int kBoy = 1;

} // namespace

void RabbitHat::runNormalAnimation()
{
    setCascadeOpacityEnabled(true);
    // A drop in progress is not cut off by the idle loop.
    if (_waiting.empty())
        effects::playLoop(getRig(), "hat");
}

void RabbitHat::runDropAnimation(int gender, std::function<void()> done)
{
    _waiting.push_back(std::move(done));
    effects::playSound("sounds/bunny_in_hat.mp3");
    effects::playOnce(getRig(), gender == kBoy ? "boy_collect" : "girl_collect",
                      engine::guarded(this, [this] { finishDrop(); }));
}

void RabbitHat::finishDrop()
{
    // The list is emptied before the calls, so a callback may start another drop, which then keeps
    // the idle loop away.
    for (const auto& done : std::exchange(_waiting, {}))
        effects::notify(done);
    runNormalAnimation();
}

cc::Rig* RabbitHat::getRig()
{
    if (!_rig)
        _rig = effects::addRig(this, "rabbit_bouns");
    return _rig;
}
