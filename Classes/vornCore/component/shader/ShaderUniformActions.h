#pragma once

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

#include <string>

// Both actions set a uniform of the target's program state, or of its base state when the target is a UI element.
// A target without such a state is left alone.

/// Moves a float uniform from one value to another.
class ShaderUniformFloatChangeTo : public engine::IntervalAction {
public:
    static ShaderUniformFloatChangeTo* create(float duration, float from, float to, const std::string& uniformName);
    bool initWithDuration(float duration, float from, float to, const std::string& uniformName);

    ShaderUniformFloatChangeTo* clone() const override;
    ShaderUniformFloatChangeTo* reverse() const override { return create(getDuration(), _to, _from, _uniformName); }
    void update(float t) override;

private:
    float _from = 0;
    float _to = 0;
    std::string _uniformName;
};

/// Sets a vec4 uniform.
class ShaderUniformVec4Change : public engine::InstantAction {
public:
    static ShaderUniformVec4Change* create(const std::string& uniformName, engine::Vec4 value);
    bool initWithVec4(const std::string& uniformName, engine::Vec4 value);

    ShaderUniformVec4Change* clone() const override;
    ShaderUniformVec4Change* reverse() const override { return clone(); }
    void update(float) override;

private:
    engine::Vec4 _value;
    std::string _uniformName;
};
