/*
 * Keeps the sources of a shader pair and builds them on first use, so a Program can be created
 * without a GL context. Since the name reads as 0 once its context is gone, use builds again in a
 * new one by the same path. getUniformLocation asks the program that use has built, so use has to
 * come first.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Medium precision cannot address the texels of a large sheet.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

// The attribute names must match those that build binds. A fragment shader given to
// createWithFragmentShader receives v_color and v_texCoord under just these names and types.
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_Position = u_matrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The bias picks the mipmap that is a little too large rather than one that is blurred.
constexpr const char* kDefaultShader = R"(
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord, -0.4) * v_color;
}
)";

// Equality discards too, so a threshold of 0 still drops fully transparent texels. The test comes
// before the vertex colour is multiplied in, so fading a sprite does not change the shape it cuts.
constexpr const char* kAlphaTestShader = R"(
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec4 v_color;
varying vec2 v_texCoord;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alphaThreshold)
        discard;
    gl_FragColor = texel * v_color;
}
)";

constexpr int kMaxMessageLength = 512;

/// Whether GL reports `status` of the shader or program. If not, logs `failure` with what GL says of it.
bool succeeded(GLuint object, GLenum status, decltype(&glGetShaderiv) getParameter,
               decltype(&glGetShaderInfoLog) getInfoLog, const char* failure)
{
    // Stays GL_FALSE if GL reports an error and writes nothing, which then counts as failure.
    GLint value = GL_FALSE;
    getParameter(object, status, &value);
    if (!value) {
        char message[kMaxMessageLength] = "";
        getInfoLog(object, sizeof message, nullptr, message);
        log("%s: %s", failure, message);
    }
    return value;
}

void attachShader(GLuint program, GLenum type, const std::string& source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // The result can be ignored: a shader that did not compile makes the link fail, and build
    // returns that.
    succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "Cannot compile a shader");
    glAttachShader(program, shader);
    // This only marks the shader, which GL frees once the program no longer holds it.
    glDeleteShader(shader);
}

/// A version directive has to stay the first thing in a shader.
std::string withPrelude(std::string source)
{
    // The prelude goes to the end of the version line, or to the front when there is no directive.
    // It begins with a newline, which closes the version line, and its own #line restarts the
    // count for compiler messages.
    const size_t version = source.find("#version");
    const size_t lineEnd = version == source.npos ? source.npos : source.find('\n', version);
    return source.insert(lineEnd == source.npos ? 0 : lineEnd, kFragmentPrelude);
}

} // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource))
{
}

Program* Program::create(std::string vertexSource, std::string fragmentSource)
{
    return makeAutoreleased<Program>(std::move(vertexSource), std::move(fragmentSource));
}

Program* Program::createWithFragmentShader(std::string fragmentSource)
{
    return create(kVertexShader, std::move(fragmentSource));
}

Program* Program::getDefault()
{
    // The static reference keeps the program for the whole process, whatever callers do with the
    // plain pointer.
    static const auto program = makeRef<Program>(kVertexShader, kDefaultShader);
    return program;
}

Program* Program::getAlphaTest()
{
    static const auto program = makeRef<Program>(kVertexShader, kAlphaTestShader);
    return program;
}

bool Program::use()
{
    // A failed program stays broken, even in a new context, so its error is logged once and not on
    // every frame. The flag is needed because the name remains set after a failed link.
    if (!_name && !_broken)
        _broken = !build();
    if (_broken)
        return false;
    glUseProgram(_name.get());
    return true;
}

int Program::getUniformLocation(const std::string& name)
{
    const auto [entry, isNew] = _locations.try_emplace(name);
    // An unknown name gives -1, which is remembered as well; GL ignores uniforms set at -1.
    if (isNew)
        entry->second = glGetUniformLocation(_name.get(), name.c_str());
    return entry->second;
}

bool Program::build()
{
    const GLuint program = glCreateProgram();
    _name.reset(program, glDeleteProgram);
    // Locations belong to one link and may differ after the next.
    _locations.clear();

    attachShader(program, GL_VERTEX_SHADER, _vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, withPrelude(_fragmentSource));
    // Attribute bindings take effect at the link, so they come before it. Being the same for every
    // program, they let GLPainter set up the vertices without asking which one is in use.
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    return succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "Cannot link a program");
}

} // namespace engine
