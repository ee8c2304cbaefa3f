/*
 * Fills the slots just past the living particles with a batch of newborn ones. The curves are read
 * at the emitter's clock, most readings are also kept as options, and each particle then draws its
 * own values from a base and a spread. Lifetimes are drawn first, because the rates of colour,
 * size, spin and radius are worked out from them. The emitter's mode decides the last step, a
 * launch with a velocity or a place on an orbit.
 */
#include "vornCore/component/particle/emitter/Emission.h"

#include "engine/core/Random.h"
#include "engine/scene/particles/ParticleMath.h"
#include "vornCore/component/particle/data/ParticleTextureData.h"
#include "vornCore/component/particle/emitter/CreateZone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

namespace cc {
namespace {

using engine::ParticleOptions;
using engine::toRadians;
using enum TimeLineType;
using Floats = ExtendParticleBuffers::Floats;

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

/// A base value with its random spread.
struct Spread {
    float base = 0;
    float var = 0;
};

// Serves one batch, in the slots from _first up to but not including _end. It holds references
// only, so the emitter and the emission must outlive it. Its random source is seeded from
// std::rand, so the state of that generator decides the whole batch.
class Birth {
public:
    Birth(EmitterState& emitter, const Emission& emission)
        : _emitter(emitter), _emission(emission), _record(*emitter.record), _options(emitter.options),
          _p(emitter.particles), _first(emitter.particleCount), _end(_first + emission.count),
          _random(uint32_t(std::rand()))
    {
    }

    void run()
    {
        // The slot range was fixed in the constructor, so raising the count here does not shift
        // it.
        _emitter.particleCount = _end;
        giveLives();
        startFlipBook();
        place();
        giveColors();
        giveSizes();
        giveSpins();
        const Spread angle = read(Angle, _options.angle, _options.angleVar);
        if (_emitter.isGravityMode())
            launch(angle);
        else
            putInOrbit(angle);
    }

private:
    /// A curve and the one of its spread, at the emitter's clock.
    Spread read(TimeLineType type) { return {_emitter.curves.now(type), _emitter.curves.now(type + 1)}; }

    /// The same for a pair that the emitter keeps as options.
    Spread read(TimeLineType type, float& base, float& var)
    {
        // The spread's curve is the enumerator right after the base's, so reordering TimeLineType
        // would silently pair the wrong curves.
        const Spread spread = read(type);
        base = spread.base;
        var = spread.var;
        return spread;
    }

    engine::Vec4 readColor(TimeLineType red)
    {
        engine::Vec4 color;
        // The four channels must be consecutive enumerators starting at red. The curves count to
        // 255, so 51 becomes 0.2.
        for (int channel = 0; channel < kChannels; ++channel)
            color[channel] = _emitter.curves.now(red + channel) / 255;
        return color;
    }

    float draw(Spread spread) { return _random.around(spread.base, spread.var); }
    // Limits the bulk helpers to the new slots, so they cannot overwrite living particles.
    std::span<float> newborn(Floats& values) const { return {values.begin() + _first, values.begin() + _end}; }
    void fill(Floats& values, float value) const { std::ranges::fill(newborn(values), value); }
    void generate(Floats& values, auto next) const { std::ranges::generate(newborn(values), next); }

    /// Sets the rates that take `values` to `nextTarget()` by the end of each life.
    void aim(Floats& perSecond, const Floats& values, auto nextTarget) const
    {
        // Needs the values and the lifetimes to be in place already. A size of 10 aimed at 30 over
        // a life of 4 seconds grows by 5 per second.
        for (int i = _first; i < _end; ++i)
            perSecond[i] = engine::ratePerSecond(nextTarget() - values[i], _p.timeToLive[i]);
    }

    void giveLives()
    {
        const Spread life = read(Life, _options.life, _options.lifeVar);
        // The time left, the time left at the previous update and the whole life start out equal,
        // so the age begins at 0. A negative draw becomes a life of 0, and such a particle is
        // removed in its first update.
        for (int i = _first; i < _end; ++i)
            _p.timeToLive[i] = _p.lastTimeToLive[i] = _p.totalLife[i] = std::max(0.f, draw(life));
    }

    void startFlipBook()
    {
        const auto* book = _emission.flipBook;
        // Without a flip book the loop does not run at all. The ticks must come from the step just
        // chosen, since a random start may differ for each particle.
        for (int i = _first; book && i < _end; ++i) {
            _p.frameStep[i] = book->randomStart ? engine::randomInt(0, int(book->sequences.size()) - 1) : 0;
            _p.frameTicksLeft[i] = book->sequences[_p.frameStep[i]].frameCount;
        }
    }

    void place()
    {
        // The curves give the full width and height, while places spread both ways from the
        // origin: 80 by 40 becomes (40, 20).
        _options.zoneHalfExtents = engine::Vec2(_emitter.curves.now(ZoneWidth), _emitter.curves.now(ZoneHeight)) / 2.f;
        placeInCreateZone(_record, _options.zoneHalfExtents, _random, newborn(_p.posX), newborn(_p.posY));
        // A newborn has not moved yet, so its previous place is its present one and not that of
        // the slot's last user.
        std::ranges::copy(newborn(_p.posX), _p.prevX.begin() + _first);
        std::ranges::copy(newborn(_p.posY), _p.prevY.begin() + _first);
        fill(_p.startPosX, _emission.referencePoint.x);
        fill(_p.startPosY, _emission.referencePoint.y);
    }

    bool changesOverLife(int channel) const
    {
        // Alpha follows the alpha-only mode and the other three channels the colour-only one. A
        // channel that gets false here keeps a rate of 0.
        return _record.colorMode == ParticleColorMode::All ||
               _record.colorMode == (channel == kAlpha ? ParticleColorMode::AlphaOnly : ParticleColorMode::ColorOnly);
    }

    void giveColors()
    {
        // The red start curve answers for all the colour curves. Without it the particles are
        // opaque white with no spread.
        const bool colored = _emitter.curves.has(StartColorR);
        _options.startColor = colored ? readColor(StartColorR) : engine::Vec4(1);
        _options.startColorVar = colored ? readColor(StartColorVarR) : engine::Vec4(0);
        _options.endColor = colored ? readColor(EndColorR) : engine::Vec4(1);
        _options.endColorVar = colored ? readColor(EndColorVarR) : engine::Vec4(0);

        const auto level = [this](float base, float var) { return std::clamp(draw({base, var}), 0.f, 1.f); };
        const auto colors = _p.colors();
        const auto deltas = _p.deltaColors();
        for (int c = 0; c < kChannels; ++c) {
            generate(*colors[c], [&] { return level(_options.startColor[c], _options.startColorVar[c]); });
            // The first newborn's draw is copied over the batch, so two batches can still differ.
            // This has to precede the loop below, which measures its rates from the start colours.
            if (_record.sameStartColor)
                fill(*colors[c], (*colors[c])[_first]);
        }
        for (int c = 0; c < kChannels; ++c) {
            if (changesOverLife(c))
                aim(*deltas[c], *colors[c], [&] { return level(_options.endColor[c], _options.endColorVar[c]); });
            else
                fill(*deltas[c], 0);
            // Comes last so that the parent's colour and rate replace what was drawn above,
            // whatever the colour mode.
            if (const auto& inherited = _emitter.inheritedColor) {
                fill(*colors[c], inherited->value[c]);
                fill(*deltas[c], inherited->perSecond[c]);
            }
        }
    }

    void giveSizes()
    {
        if (_emitter.separateSizeXY) {
            // Start sizes must be ready before growth, which is measured from them.
            giveStartSizes(_p.sizeX, read(StartSizeX));
            giveStartSizes(_p.sizeY, read(StartSizeY));
            giveGrowth(_p.deltaSizeX, _p.sizeX, read(EndSizeX), _record.keepSize);
            giveGrowth(_p.deltaSizeY, _p.sizeY, read(EndSizeY), _record.keepSize);
        } else {
            giveStartSizes(_p.size, read(StartSize, _options.startSize, _options.startSizeVar));
            const Spread end = read(EndSize, _options.endSize, _options.endSizeVar);
            // The keep-start value is a marker and not a size. It is compared exactly, so the
            // curve has to yield precisely that number.
            giveGrowth(_p.deltaSize, _p.size, end, _record.keepSize || end.base == ParticleOptions::kKeepStart);
        }
    }

    void giveStartSizes(Floats& sizes, Spread start)
    {
        generate(sizes, [&] { return std::max(0.f, draw(start)); });
        if (_record.sameStartSize)
            fill(sizes, sizes[_first]);
    }

    void giveGrowth(Floats& perSecond, const Floats& sizes, Spread end, bool constant)
    {
        if (constant)
            fill(perSecond, 0);
        else
            aim(perSecond, sizes, [&] { return std::max(0.f, draw(end)); });
    }

    void giveSpins()
    {
        const Spread shared = read(SpinBase);
        const Spread start = read(StartSpin, _options.startSpin, _options.startSpinVar);
        const Spread end = read(EndSpin, _options.endSpin, _options.endSpinVar);
        for (int i = _first; i < _end; ++i) {
            // One base per particle enters both start and end, so it shifts the spin without
            // changing its rate. Base 90, start 0 and end 180 give a rotation of 90 and a target
            // of 270, which is 90 per second over a life of 2 seconds.
            const float base = draw(shared);
            _p.rotation[i] = base + draw(start);
            _p.deltaRotation[i] = engine::ratePerSecond(base + draw(end) - _p.rotation[i], _p.timeToLive[i]);
        }
    }

    void putInOrbit(Spread angle)
    {
        const Spread start = read(StartRadius, _options.startRadius, _options.startRadiusVar);
        const Spread end = read(EndRadius, _options.endRadius, _options.endRadiusVar);
        const Spread turning = read(RotatePerSecond, _options.rotatePerSecond, _options.rotatePerSecondVar);
        generate(_p.radius, [&] { return draw(start); });
        generate(_p.angle, [&] { return toRadians(draw(angle)); });
        // The array holds radians per second despite its name, because each step adds it straight
        // to an angle in radians.
        generate(_p.degreesPerSecond, [&] { return toRadians(draw(turning)); });
        if (end.base == ParticleOptions::kKeepStart)
            fill(_p.deltaRadius, 0);
        else
            aim(_p.deltaRadius, _p.radius, [&] { return draw(end); });
    }

    void launch(Spread angle)
    {
        const Spread speed = read(Speed, _options.speed, _options.speedVar);
        const Spread radial = read(RadialAccel, _options.radialAccel, _options.radialAccelVar);
        const Spread tangential = read(TangentialAccel, _options.tangentialAccel, _options.tangentialAccelVar);
        generate(_p.radialAccel, [&] { return draw(radial); });
        generate(_p.tangentialAccel, [&] { return draw(tangential); });
        // A fan draws its middle once for the batch, while the loop below draws an angle for each
        // particle.
        if (_record.fanEmission)
            return launchAsFan(draw(angle), speed);

        for (int i = _first; i < _end; ++i) {
            // An inherited angle is already in radians, so only the drawn one is converted.
            const float radians = _emitter.inheritedAngle ? *_emitter.inheritedAngle : toRadians(draw(angle));
            launchOne(i, radians, _emitter.inheritedSpeed ? *_emitter.inheritedSpeed : draw(speed));
        }
    }

    void launchAsFan(float middle, Spread speed)
    {
        const float half = std::max(0.f, _emitter.curves.now(FanHalfAngle));
        const float jitter = _emitter.curves.now(FanJitter);
        for (int n = 0; n < _emission.count; ++n) {
            // Dividing by the count leaves the last particle one step short of the far edge:
            // middle 90, half angle 45 and a count of 3 give 45, 75 and 105. In a full circle this
            // keeps the first and last from coinciding.
            const float radians =
                toRadians(draw({middle - half + float(n) * 2 * half / float(_emission.count), jitter}));
            launchOne(_first + n, radians, draw(speed));
        }
    }

    void launchOne(int slot, float radians, float speed)
    {
        _p.dirX[slot] = std::cos(radians) * speed;
        _p.dirY[slot] = std::sin(radians) * speed;
        // Overwrites the rotation drawn with the spins, so launching has to come after them.
        if (_options.rotationIsDir)
            _p.rotation[slot] = engine::rotationAlong({_p.dirX[slot], _p.dirY[slot]});
        if (_emission.onLaunch)
            _emission.onLaunch(slot, radians, speed);
    }

    EmitterState& _emitter;
    const Emission& _emission;
    const ExtendParticleData& _record;
    ParticleOptions& _options;
    ExtendParticleBuffers& _p;
    const int _first;
    const int _end;
    engine::ParticleRandom _random;
};

} // namespace

void emitParticles(EmitterState& emitter, const Emission& emission)
{
    // An empty batch must not get further, because the shared start colour and size are read from
    // the first new slot, which in a full store lies past the end.
    if (emission.count > 0)
        Birth(emitter, emission).run();
}

} // namespace cc
