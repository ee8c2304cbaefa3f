/*
 * Changes shader uniforms through the engine's actions. `create` makes an action and initialises
 * it; `update` then looks up the target's program state on each call and writes the uniform there,
 * so a state exchanged while the action runs is picked up.
 */
#include "vornCore/component/shader/ShaderUniformActions.h"

#include "engine/render/ProgramState.h"
#include "vornCore/component/base/CreateT.h"
#include "vornCore/component/ui/UIBase.h"

#include <cmath>

namespace {

// The cast decides: a UI element answers with its base state, another node with its own. The
// target must not be null, since the second branch calls through it.
engine::ProgramState* programStateOf(engine::Node* target)
{
    auto* element = dynamic_cast<cc::UIBase*>(target);
    return element ? element->getBaseGLProgramState() : target->getGLProgramState();
}

} // namespace

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::create(float duration, float from, float to,
                                                               const std::string& uniformName)
{
    auto* action = new ShaderUniformFloatChangeTo();
    return cc::autoreleaseIf(action->initWithDuration(duration, from, to, uniformName), action);
}

bool ShaderUniformFloatChangeTo::initWithDuration(float duration, float from, float to, const std::string& uniformName)
{
    _from = from;
    _to = to;
    _uniformName = uniformName;
    // The base sets the duration, and its result alone decides whether the action is usable.
    return IntervalAction::initWithDuration(duration);
}

ShaderUniformFloatChangeTo* ShaderUniformFloatChangeTo::clone() const
{
    return engine::makeAutoreleased<ShaderUniformFloatChangeTo>(*this);
}

void ShaderUniformFloatChangeTo::update(float t)
{
    // With no duration the end value is set whatever `t` is. Otherwise a change from 2 to 6 gives
    // 3 at t = 0.25.
    if (engine::ProgramState* state = programStateOf(_target))
        state->setUniformFloat(_uniformName, getDuration() == 0 ? _to : std::lerp(_from, _to, t));
}

ShaderUniformVec4Change* ShaderUniformVec4Change::create(const std::string& uniformName, engine::Vec4 value)
{
    auto* action = new ShaderUniformVec4Change();
    return cc::autoreleaseIf(action->initWithVec4(uniformName, value), action);
}

bool ShaderUniformVec4Change::initWithVec4(const std::string& uniformName, engine::Vec4 value)
{
    _uniformName = uniformName;
    _value = value;
    return true;
}

ShaderUniformVec4Change* ShaderUniformVec4Change::clone() const
{
    return engine::makeAutoreleased<ShaderUniformVec4Change>(*this);
}

void ShaderUniformVec4Change::update(float)
{
    // The progress goes unused, as the value is set whole.
    if (engine::ProgramState* state = programStateOf(_target))
        state->setUniformVec4(_uniformName, _value);
}
