#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <vector>

/// The particles of one emitter, as one array per property. Positions are in the emitter's space.
struct ExtendParticleBuffers {
    using Floats = std::vector<float>;
    using Channels = std::array<Floats*, 4>;

    Floats prevX, prevY;
    Floats posX, posY;
    Floats startPosX, startPosY; ///< where the emitter was at the birth, by its position type
    Floats colorR, colorG, colorB, colorA;
    Floats deltaColorR, deltaColorG, deltaColorB, deltaColorA; ///< every delta is per second
    Floats sizeX, sizeY, deltaSizeX, deltaSizeY;
    Floats size, deltaSize;
    Floats rotation, deltaRotation; ///< degrees, clockwise
    Floats timeToLive, lastTimeToLive, totalLife;
    std::vector<int> frameStep, frameTicksLeft;

    // Gravity mode
    Floats dirX, dirY;
    Floats radialAccel, tangentialAccel;

    // Radius mode
    Floats angle, degreesPerSecond; ///< both in radians
    Floats radius, deltaRadius;

    int maxCount = 0;

    /// Makes room for `count` particles, losing the present ones. On failure it holds none.
    bool init(int count);
    void release() { *this = {}; }
    void copyParticle(int to, int from);

    float age(int index) const { return totalLife[index] - timeToLive[index]; }
    engine::Vec4 color(int i) const { return {colorR[i], colorG[i], colorB[i], colorA[i]}; }
    engine::Vec4 deltaColor(int i) const { return {deltaColorR[i], deltaColorG[i], deltaColorB[i], deltaColorA[i]}; }
    Channels colors() { return {&colorR, &colorG, &colorB, &colorA}; }
    Channels deltaColors() { return {&deltaColorR, &deltaColorG, &deltaColorB, &deltaColorA}; }
};
