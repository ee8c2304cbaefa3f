/*
 * Keeps the per-particle arrays in step by sending each operation on them through one list,
 * forEachArray: init sizes and zeroes them, and copyParticle copies one particle's values from
 * slot to slot.
 */
#include "vornCore/component/particle/emitter/ExtendParticleBuffers.h"

#include <new>

namespace {

// A new property must be listed here; otherwise its array would stay empty after init and
// copyParticle would leave it behind.
void forEachArray(ExtendParticleBuffers& b, auto action)
{
    const auto each = [&](auto&... arrays) { (action(arrays), ...); };
    each(b.prevX, b.prevY, b.posX, b.posY, b.startPosX, b.startPosY);
    each(b.colorR, b.colorG, b.colorB, b.colorA, b.deltaColorR, b.deltaColorG, b.deltaColorB, b.deltaColorA);
    each(b.sizeX, b.sizeY, b.deltaSizeX, b.deltaSizeY, b.size, b.deltaSize, b.rotation, b.deltaRotation);
    each(b.timeToLive, b.lastTimeToLive, b.totalLife, b.frameStep, b.frameTicksLeft);
    each(b.dirX, b.dirY, b.radialAccel, b.tangentialAccel, b.angle, b.degreesPerSecond, b.radius, b.deltaRadius);
}

} // namespace

bool ExtendParticleBuffers::init(int count)
{
    try {
        forEachArray(*this, [count](auto& array) { array.assign(std::size_t(count), 0); });
    } catch (const std::bad_alloc&) {
        // Some arrays may have grown already, so all are dropped and maxCount falls to 0.
        release();
        return false;
    }
    maxCount = count;
    return true;
}

void ExtendParticleBuffers::copyParticle(int to, int from)
{
    forEachArray(*this, [=](auto& array) { array[to] = array[from]; });
}
