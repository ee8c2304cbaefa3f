/*
 * Builds sprites with a fragment shader attached. Each create passes its own way of loading the
 * picture to make, which stores the shader file and the uniform function and then runs
 * initGLProgram. Uniforms that change with time go through a separate function, called by update.
 */
#include "vornCore/component/effects/ShaderNode.h"

#include "vornCore/component/shader/ShaderManager.h"

using engine::Texture2D;

ShaderNode* ShaderNode::make(const std::function<bool(Sprite&)>& initSprite, const std::string& fragmentFile,
                             SpriteFunction glFunc)
{
    auto* node = engine::makeAutoreleased<ShaderNode>();
    // On failure the node is left to the autorelease pool, and no shader is set up.
    if (!initSprite(*node))
        return nullptr;
    // Both setters only store, so they have to come before initGLProgram, which reads what they
    // stored.
    node->setFshFileName(fragmentFile);
    node->setGLFunc(std::move(glFunc));
    node->initGLProgram();
    return node;
}

ShaderNode* ShaderNode::create(const std::string& file, const std::string& fragmentFile, SpriteFunction glFunc)
{
    return make([&](Sprite& sprite) { return sprite.initWithFile(file); }, fragmentFile, std::move(glFunc));
}

ShaderNode* ShaderNode::create(const std::string& fragmentFile, SpriteFunction glFunc)
{
    return make(&Sprite::init, fragmentFile, std::move(glFunc));
}

ShaderNode* ShaderNode::create(Texture2D* texture, const engine::Rect& rect, const std::string& fragmentFile,
                               SpriteFunction glFunc)
{
    return make([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); }, fragmentFile, std::move(glFunc));
}

ShaderNode* ShaderNode::create(Texture2D* texture, const std::string& fragmentFile, SpriteFunction glFunc)
{
    return make([&](Sprite& sprite) { return sprite.initWithTexture(texture); }, fragmentFile, std::move(glFunc));
}

void ShaderNode::initGLProgram()
{
    ShaderManager::getInstance().initGLProgram(this, _fshFileName);
    // Without a program state there are no uniforms to set, so the function is skipped.
    if (_glFunc && getGLProgramState())
        _glFunc(this);
}

void ShaderNode::setTexture(Texture2D* texture)
{
    if (texture)
        Sprite::setTexture(texture);
}

void ShaderNode::update(float)
{
    if (_updateFunc)
        _updateFunc(this);
}
