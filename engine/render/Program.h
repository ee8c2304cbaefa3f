#pragma once

#include "engine/core/Ref.h"
#include "engine/render/GLContext.h"

#include <string>
#include <unordered_map>

namespace engine {

/// The attribute locations of every program.
enum VertexAttribute : uint32_t { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

/// A GL ES 2 program, compiled when first drawn with. One that does not compile is logged once, and the default
/// program draws in its place.
///
/// A vertex shader gets `attribute vec4 a_position, a_color`, `attribute vec2 a_texCoord` and `uniform mat4 u_matrix`,
/// which takes a_position to clip space. The built-in one hands `varying vec4 v_color` and `varying vec2 v_texCoord`
/// to the fragment shader, whose picture is `uniform sampler2D u_texture`. Shaders declare those that they use; a
/// default precision is supplied. Colours are premultiplied.
class Program : public Ref {
public:
    static Program* create(std::string vertexSource, std::string fragmentSource);
    /// With the built-in vertex shader.
    static Program* createWithFragmentShader(std::string fragmentSource);
    Program(std::string vertexSource, std::string fragmentSource);

    /// The texture times the vertex colour.
    static Program* getDefault();
    /// The same, but only where the texture's alpha is above the uniform `u_alphaThreshold`.
    static Program* getAlphaTest();

    /// Makes it GL's current program; false when it cannot be built. Needs a context.
    bool use();
    /// -1 when the program, which must be in use, has no such uniform.
    int getUniformLocation(const std::string& name);

private:
    friend class ProgramState;

    bool build();

    std::string _vertexSource;
    std::string _fragmentSource;
    gl::Handle _name;
    bool _broken = false;
    WeakPtr<Ref> _sharedState;
    std::unordered_map<std::string, int> _locations;
};

} // namespace engine
