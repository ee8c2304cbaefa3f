/*
 * Gives access to the motion options inside an emitter's state, as a base class for the emitter
 * itself. Nothing is cached or checked: a setter writes straight into the options that births and
 * movement work with. Options with a spread come as a pair, the base value and its random
 * variation.
 */
#pragma once

#include "vornCore/component/particle/emitter/EmitterState.h"

namespace cc {

/// An emitter's motion options, one by one. With a record, each is overwritten whenever its curve is next read.
class EmitterOptions {
public:
    const engine::ParticleOptions& getOptions() const { return _state.options; }

    engine::Vec2 getGravity() const { return _state.options.gravity; }
    // Movement in gravity mode reloads this from its two curves at the start of each step, so a
    // value set here lasts until then.
    void setGravity(engine::Vec2 gravity) { _state.options.gravity = gravity; }
    float getSpeed() const { return _state.options.speed; }
    // Speed and the two accelerations are reloaded when a batch is born in gravity mode. Living
    // particles hold their own copies and do not react to a change here.
    void setSpeed(float value) { _state.options.speed = value; }
    float getSpeedVar() const { return _state.options.speedVar; }
    void setSpeedVar(float value) { _state.options.speedVar = value; }
    float getTangentialAccel() const { return _state.options.tangentialAccel; }
    void setTangentialAccel(float value) { _state.options.tangentialAccel = value; }
    float getTangentialAccelVar() const { return _state.options.tangentialAccelVar; }
    void setTangentialAccelVar(float value) { _state.options.tangentialAccelVar = value; }
    float getRadialAccel() const { return _state.options.radialAccel; }
    void setRadialAccel(float value) { _state.options.radialAccel = value; }
    float getRadialAccelVar() const { return _state.options.radialAccelVar; }
    void setRadialAccelVar(float value) { _state.options.radialAccelVar = value; }

    float getStartRadius() const { return _state.options.startRadius; }
    // The radii and the turning rate are reloaded when a batch is born outside gravity mode.
    void setStartRadius(float value) { _state.options.startRadius = value; }
    float getStartRadiusVar() const { return _state.options.startRadiusVar; }
    void setStartRadiusVar(float value) { _state.options.startRadiusVar = value; }
    float getEndRadius() const { return _state.options.endRadius; }
    void setEndRadius(float value) { _state.options.endRadius = value; }
    float getEndRadiusVar() const { return _state.options.endRadiusVar; }
    void setEndRadiusVar(float value) { _state.options.endRadiusVar = value; }
    float getRotatePerSecond() const { return _state.options.rotatePerSecond; }
    // Given in degrees; the conversion to radians happens at each birth.
    void setRotatePerSecond(float value) { _state.options.rotatePerSecond = value; }
    float getRotatePerSecondVar() const { return _state.options.rotatePerSecondVar; }
    void setRotatePerSecondVar(float value) { _state.options.rotatePerSecondVar = value; }

    /// Whether particles turn to their direction of travel. Each mode has a flag of its own.
    bool getRotationIsDir() const
    {
        // After a change of mode the other flag answers, so a value set in one mode does not carry
        // over.
        return _state.isGravityMode() ? _state.options.rotationIsDir : _state.options.radiusRotationIsDir;
    }
    void setRotationIsDir(bool turns)
    {
        (_state.isGravityMode() ? _state.options.rotationIsDir : _state.options.radiusRotationIsDir) = turns;
    }

protected:
    // Protected and not virtual: an emitter cannot be deleted through this type, so no virtual
    // destructor is needed.
    ~EmitterOptions() = default;

    EmitterState _state;
};

} // namespace cc
