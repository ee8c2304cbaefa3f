/*
 * Gives a sprite a fragment shader that wraps coordinates outside 0 to 1 itself. For each pixel it
 * wraps and fetches four texels, then blends them by distance. A coordinate of 1.25 reads 0.25
 * when repeated, 0.75 when mirrored and 1 when clamped to the edge; with a border it stays
 * outside, which makes texel() return the border colour.
 */
#include "engine/scene/drawn/WrappedSprite.h"

#include "engine/render/ProgramState.h"

namespace engine {
namespace {

// The four neighbouring texels are wrapped one by one, or a seam would show between the tiles.
constexpr const char* kShader = R"(
uniform sampler2D u_texture;
uniform vec2 u_texels;
uniform vec2 u_wrap;
uniform vec4 u_border;
varying vec4 v_color;
varying vec2 v_texCoord;

const float kRepeat = 0.0, kMirroredRepeat = 1.0, kClampToEdge = 2.0;
const float kNoMipmaps = -16.0;

float wrapped(float coordinate, float wrap)
{
    if (wrap == kRepeat)
        return fract(coordinate);
    if (wrap == kMirroredRepeat)
        return 1.0 - abs(mod(coordinate, 2.0) - 1.0);
    return wrap == kClampToEdge ? clamp(coordinate, 0.0, 1.0) : coordinate;
}

vec4 texel(vec2 index)
{
    vec2 centre = (index + 0.5) / u_texels;
    vec2 at = vec2(wrapped(centre.x, u_wrap.x), wrapped(centre.y, u_wrap.y));
    vec4 color = texture2D(u_texture, at, kNoMipmaps);
    return at == clamp(at, 0.0, 1.0) ? color : u_border;
}

void main()
{
    vec2 position = v_texCoord * u_texels - 0.5;
    vec2 first = floor(position), weight = position - first;
    vec4 upper = mix(texel(first), texel(first + vec2(1, 0)), weight.x);
    vec4 lower = mix(texel(first + vec2(0, 1)), texel(first + vec2(1, 1)), weight.x);
    gl_FragColor = mix(upper, lower, weight.y) * v_color;
}
)";

} // namespace

WrappedSprite* WrappedSprite::create(const std::string& file, TextureWrap wrapX, TextureWrap wrapY, Color4B border)
{
    auto* sprite = makeAutoreleased<WrappedSprite>();
    if (!sprite->initWithFile(file))
        return nullptr;

    // One program serves all these sprites; the uniforms go into a state made for each sprite.
    static const RefPtr<Program> program = Program::createWithFragmentShader(kShader);
    const Color4F color(premultiplied(border));
    ProgramState* state = ProgramState::create(program);
    // The shader steps from texel to texel, so it needs pixels, not design units. The size is read
    // once, so a texture set later must have the same one.
    state->setUniformVec2("u_texels", sprite->getTexture()->getContentSizeInPixels().toVec2());
    // The numbers must match the shader's constants, so the order of TextureWrap matters.
    state->setUniformVec2("u_wrap", Vec2(int(wrapX), int(wrapY)));
    state->setUniformVec4("u_border", {color.r, color.g, color.b, color.a});
    sprite->setGLProgramState(state);
    return sprite;
}

} // namespace engine
