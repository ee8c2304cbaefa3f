/*
 * Pairs a GL program with stored uniform values and sends both to GL just before drawing. apply()
 * makes the program current first, because uniform locations and glUniform calls refer to the
 * program in use. A program refers to its shared state weakly, so the two do not keep each other
 * alive.
 */
#include "engine/render/ProgramState.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// Hands uniforms of any type to the program in use. Texture unit 0 is left to the material.
struct UniformSetter {
    GLint location = -1;
    GLint lastTextureUnit = 0;

    void operator()(int value) { glUniform1i(location, value); }
    void operator()(float value) { glUniform1f(location, value); }
    void operator()(const Vec2& value) { glUniform2fv(location, 1, &value.x); }
    void operator()(const Vec3& value) { glUniform3fv(location, 1, &value.x); }
    void operator()(const Vec4& value) { glUniform4fv(location, 1, &value.x); }
    void operator()(const Mat4& value) { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }
    void operator()(const RefPtr<Texture2D>& texture)
    {
        if (!texture)
            return;
        // Units count up from 1 within one apply(): the first texture gets unit 1, the second unit
        // 2. A null texture takes none.
        glActiveTexture(GL_TEXTURE0 + ++lastTextureUnit);
        texture->bind();
        glUniform1i(location, lastTextureUnit);
        glActiveTexture(GL_TEXTURE0);
    }
};

} // namespace

ProgramState* ProgramState::create(Program* program)
{
    return program ? makeAutoreleased<ProgramState>(program) : nullptr;
}

ProgramState* ProgramState::getOrCreate(Program* program)
{
    if (!program)
        return nullptr;
    // The new state is autoreleased, so a caller must retain it to keep its uniforms.
    if (!program->_sharedState)
        program->_sharedState = create(program);
    return static_cast<ProgramState*>(program->_sharedState.get());
}

ProgramState* ProgramState::getDefault()
{
    static const RefPtr<ProgramState> state = getOrCreate(Program::getDefault());
    return state;
}

void ProgramState::apply(const Mat4& matrix)
{
    Program* program = _program;
    if (!program->use()) {
        // The stored values then go to the default program; names that it lacks get location -1,
        // which GL ignores.
        program = Program::getDefault();
        program->use();
    }

    UniformSetter setter{program->getUniformLocation("u_matrix")};
    setter(matrix);
    for (const auto& [name, value] : _uniforms) {
        setter.location = program->getUniformLocation(name);
        std::visit(setter, value);
    }
}

} // namespace engine
