/*
 * Draws a sprite through a fragment shader that averages weighted samples around each point. The
 * `create` functions all lead to `createWithTexture`, whose init stores the two settings, sets up
 * the texture and attaches a program state. Later changes go through `updateUniforms`, which sends
 * all the uniforms again.
 */
#include "vornCore/component/shader/SpriteBlur.h"

#include "engine/render/ProgramState.h"
#include "engine/render/TextureCache.h"
#include "vornCore/component/base/CreateT.h"

namespace {

// GL ES 2 takes only loops with constant bounds, so these run to a fixed limit and leave early. They start one step
// in, because the samples on the rim weigh nothing.
constexpr const char* kBlurShader = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

const int kMaxSamples = 16;

vec4 blurred()
{
    float samples = min(sampleNum, float(kMaxSamples));
    vec2 reach = blurRadius / resolution;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = 1; i < 2 * kMaxSamples; ++i) {
        float x = float(i) / samples - 1.0;
        if (x >= 1.0)
            break;
        for (int j = 1; j < 2 * kMaxSamples; ++j) {
            float y = float(j) / samples - 1.0;
            if (y >= 1.0)
                break;
            float weight = (1.0 - abs(x)) * (1.0 - abs(y));
            sum += texture2D(u_texture, v_texCoord + vec2(x, y) * reach) * weight;
            total += weight;
        }
    }
    return sum / total;
}

void main()
{
    if (blurRadius > 0.0 && sampleNum > 1.0)
        gl_FragColor = blurred() * v_color;
    else
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

/// One program for all blur sprites, each with a state of its own. The engine rebuilds it after a lost context.
engine::Program* blurProgram()
{
    // Built on the first call; the static reference keeps the program alive when no blur sprite is
    // left.
    static const engine::RefPtr<engine::Program> program = engine::Program::createWithFragmentShader(kBlurShader);
    return program;
}

} // namespace

SpriteBlur* SpriteBlur::create(engine::Sprite* sprite, float radius, float sampleNum)
{
    // Only the texture is taken over, so a sprite that shows part of an atlas gives a blur of the
    // whole atlas.
    return sprite ? createWithTexture(sprite->getTexture(), radius, sampleNum) : nullptr;
}

SpriteBlur* SpriteBlur::createWithTexture(engine::Texture2D* texture, float radius, float sampleNum)
{
    if (!texture)
        return nullptr;
    auto* sprite = new SpriteBlur();
    const engine::Rect whole({0, 0}, texture->getContentSize());
    return cc::autoreleaseIf(sprite->initWithTexture(texture, whole, radius, sampleNum), sprite);
}

SpriteBlur* SpriteBlur::create(const std::string& file)
{
    // With both settings at 0 the shader draws the plain picture until the setters change them.
    return createWithTexture(engine::TextureCache::getInstance().addImage(file), 0, 0);
}

bool SpriteBlur::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, float radius, float sampleNum)
{
    // The settings must be stored before the init below, which ends in sending them to the shader.
    _blurRadius = radius;
    _sampleNum = sampleNum;
    return initWithTexture(texture, rect);
}

bool SpriteBlur::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect)
{
    if (!Sprite::initWithTexture(texture, rect))
        return false;
    initGLProgram();
    return true;
}

void SpriteBlur::initGLProgram()
{
    // Uniform values live in the state, so a shared one would let one sprite's radius overwrite
    // another's.
    setGLProgramState(engine::ProgramState::create(blurProgram()));
    updateUniforms();
}

void SpriteBlur::setBlurRadius(float radius)
{
    _blurRadius = radius;
    updateUniforms();
}

void SpriteBlur::setBlurSampleNum(float sampleNum)
{
    _sampleNum = sampleNum;
    updateUniforms();
}

void SpriteBlur::updateUniforms()
{
    engine::ProgramState* state = getGLProgramState();
    // Without a state or texture the new setting just waits in its field for the next call.
    if (!state || !getTexture())
        return;
    // The shader divides the radius by this size to get texture coordinates: a radius of 8 on a
    // width of 256 pixels reaches 0.03125 to each side.
    state->setUniformVec2("resolution", getTexture()->getContentSizeInPixels().toVec2());
    state->setUniformFloat("blurRadius", _blurRadius);
    // With 4 samples the shader steps from -0.75 to 0.75 by quarters, 7 steps an axis and so 49
    // texture reads for each fragment. At the cap of 16 it is 31 steps an axis, or 961 reads, so
    // the cost grows with the square.
    state->setUniformFloat("sampleNum", _sampleNum);
}
