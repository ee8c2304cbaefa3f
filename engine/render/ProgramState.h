#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Program.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

/// A program with values for its uniforms. Nodes that share a state and a texture draw in one batch.
class ProgramState : public Ref {
public:
    using Uniform = std::variant<int, float, Vec2, Vec3, Vec4, Mat4, RefPtr<Texture2D>>;

    /// A new state with uniforms of its own. Null without a program.
    static ProgramState* create(Program* program);
    /// The one state that all callers share for this program, for as long as someone holds it.
    static ProgramState* getOrCreate(Program* program);
    /// What draws a node that has no state: the shared state of the default program.
    static ProgramState* getDefault();
    explicit ProgramState(Program* program) : _program(program) {}

    Program* getProgram() const { return _program.get(); }

    void setUniformInt(const std::string& name, int value) { _uniforms[name] = value; }
    void setUniformFloat(const std::string& name, float value) { _uniforms[name] = value; }
    void setUniformVec2(const std::string& name, Vec2 value) { _uniforms[name] = value; }
    void setUniformVec3(const std::string& name, Vec3 value) { _uniforms[name] = value; }
    void setUniformVec4(const std::string& name, Vec4 value) { _uniforms[name] = value; }
    void setUniformMat4(const std::string& name, const Mat4& value) { _uniforms[name] = value; }
    void setUniformTexture(const std::string& name, Texture2D* value) { _uniforms[name] = RefPtr<Texture2D>(value); }

    /// Null unless the uniform was set to a T.
    template <class T>
    const T* getUniform(const std::string& name) const
    {
        const auto found = _uniforms.find(name);
        return found == _uniforms.end() ? nullptr : std::get_if<T>(&found->second);
    }

    /// Uses the program with these uniforms and `matrix` as u_matrix. Needs a context.
    void apply(const Mat4& matrix);

private:
    RefPtr<Program> _program;
    std::map<std::string, Uniform> _uniforms;
};

} // namespace engine
