// What the clip player shows: its pool of sprites, their pictures and their shader.

#include "vornCore/component/animation/clip/ClipAniPlayer.h"

#include "engine/core/Log.h"
#include "engine/render/ProgramState.h"
#include "engine/render/TextureCache.h"
#include "vornCore/component/animation/clip/EncryptManager.h"
#include "vornCore/component/animation/clip/ModulePose.h"
#include "vornCore/component/animation/clip/SpriteEx.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/shader/ShaderManager.h"
#include "vornCore/component/sound/SoundManager.h"

namespace cc {

using engine::BlendFunc;

namespace {

engine::Texture2D* loadContainer(const std::string& path)
{
    engine::Texture2D* texture = EncryptManager::getInstance().addEncryptImage(path);
    if (!texture) // logged the first time a game asks for it, as every missing asset is
        engine::reportMissingAsset("clip picture", path);
    return texture;
}

// The filter is set on every load, not just the first, so a texture that comes from the cache also
// follows the current setting.
engine::Texture2D* loadTexture(const std::string& path)
{
    using engine::TextureFilter;
    engine::Texture2D* texture = GlobleConfig::getInstance().useEncryptImage
                                     ? loadContainer(path)
                                     : engine::TextureCache::getInstance().addImage(path);
    if (texture)
        texture->setFilter(ClipAniPlayer::sUseAntialiasTextures_ ? TextureFilter::Linear : TextureFilter::Nearest);
    return texture;
}

} // namespace

void ClipAniPlayer::initAllPlayerAniChildren()
{
    // The outline nodes are children too and go with the rest, which is why they are renewed
    // straight afterwards.
    removeAllChildren();
    _outlines.renew();

    // The pool has a sprite for each module of the busiest frame, so rebuildSprites can pair them
    // by index and leaves no module out.
    _sprites.resize(_data->getMaxFrameModuleCount());
    int zOrder = 0;
    for (auto& sprite : _sprites) {
        sprite = SpriteEx::create();
        // New sprites have missed earlier calls to setGLProgramState and setCameraMask, so both
        // settings are handed on here. Without the mask, they could be left out by the camera that
        // shows the player.
        sprite->setGLProgramState(_spriteProgramState);
        sprite->setCameraMask(getCameraMask());
        addChild(sprite, zOrder++);
    }
    // The new sprites have no picture yet; this makes the next animation call fill them.
    _dirty = true;
}

// Runs only when _dirty was set, so a step's sound plays as the step is entered and not at each
// animation call. A restart or setSequenceID plays it again, even for the same step.
void ClipAniPlayer::rebuildSprites()
{
    const AnimationData::Step* step = _data->findStep(_actionID, _sequenceID);
    if (step && step->sound >= 0 && _enablePlaySound)
        SoundManager::getInstance().playSound(step->sound, false);

    const auto modules = _data->getModulesOf(orEmpty(_data->findFrame(_actionID, _sequenceID)));
    // With a pool of 6 and a frame of 4 modules, sprites 0 to 3 are placed, and 4 and 5 are hidden
    // but kept for fuller frames. Later modules lie above earlier ones, because the z order rises
    // with the index.
    for (size_t i = 0; i < _sprites.size(); ++i) {
        _sprites[i]->setVisible(i < modules.size());
        if (i < modules.size())
            showModule(*_sprites[i], modules[i]);
    }
}

std::string ClipAniPlayer::getImagePath(int image) const
{
    const AnimationData::Image& record = _data->images[image];
    // An image without an alternate has the suit ID -1, which matches no element, so its own path
    // is used. Only that path goes through _i18n; an alternate is taken as it stands.
    if (const std::string* alternate = elementAt(record.alternatePaths, getSuitChangeID(image)))
        return *alternate;
    return _i18n ? _i18n(record.path) : record.path;
}

void ClipAniPlayer::showModule(SpriteEx& sprite, const AnimationData::FrameModule& placed)
{
    const AnimationData::Module& module = _data->modules[placed.module];
    const std::string path = getImagePath(module.image);
    if (_customShaderName.empty())
        sprite.setTexture(loadTexture(path));
    else
        sprite.setTextureWithCustomGLShader(loadTexture(path), _customShaderName);
    sprite.setTextureRect(module.rect);

    // The lookup uses the path actually loaded, so an alternate picture gets its own blending. An
    // additive picture stays additive whatever _customBlend says; the others use _customBlend, or
    // premultiplied alpha when it is not set.
    const bool additive = SceneCommonDataManager::getInstance().isImageNeedBlendAdditive(path);
    sprite.setBlendFunc(additive ? BlendFunc::additive() : _customBlend.value_or(BlendFunc::premultiplied()));

    // A sprite shows a different module from step to step, so every property is set each time,
    // defaults included. One left out would carry over from the module shown before.
    const ModulePose pose = ModulePose::of(*_data, placed, _flippedX);
    sprite.setOpacity(pose.color.a);
    sprite.setColor(pose.color.rgb());
    sprite.setFlippedX(pose.flippedX);
    sprite.setRotation(pose.rotation);
    sprite.setScaleX(pose.scale.x);
    sprite.setScaleY(pose.scale.y);
    sprite.setPosition(pose.centre);
}

void ClipAniPlayer::setGLProgramState(engine::ProgramState* state)
{
    setCascadeOpacityEnabled(true);
    if (!state)
        return;
    // The state is stored as well as handed out, so that a pool built later by
    // initAllPlayerAniChildren starts with it.
    _spriteProgramState = state;
    for (SpriteEx* sprite : _sprites)
        sprite->setGLProgramState(state);
}

void ClipAniPlayer::setUseCustomFSHShader(const std::string& name)
{
    // showModule chooses its texture call by this name at each rebuild. The name alone does not
    // set _dirty, so that choice takes effect with the next rebuilt step, while the program state
    // reaches the sprites at once.
    _customShaderName = name;
    // A state of its own, so that its uniforms do not reach other players.
    setGLProgramState(name.empty() ? nullptr : ShaderManager::getInstance().getOrCreateWithGLProgram(name, false));
}

// The pool shares one program state, so a single write reaches all sprites. A value given before
// there is a state is dropped, not kept for later, so the shader has to be set first; the same
// holds for the other uniform setters.
void ClipAniPlayer::setUniformInt(const std::string& name, int value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformInt(name, value);
}

void ClipAniPlayer::setUniformFloat(const std::string& name, float value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformFloat(name, value);
}

void ClipAniPlayer::setUniformVec2(const std::string& name, engine::Vec2 value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformVec2(name, value);
}

void ClipAniPlayer::setUniformVec3(const std::string& name, engine::Vec3 value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformVec3(name, value);
}

void ClipAniPlayer::setUniformVec4(const std::string& name, engine::Vec4 value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformVec4(name, value);
}

void ClipAniPlayer::setUniformMat4(const std::string& name, const engine::Mat4& value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformMat4(name, value);
}

void ClipAniPlayer::setUniformTexture(const std::string& name, engine::Texture2D* value)
{
    if (_spriteProgramState)
        _spriteProgramState->setUniformTexture(name, value);
}

} // namespace cc
