#pragma once

#include "engine/scene/drawn/Sprite.h"

/// A sprite with a fragment shader from a file. Without that file it draws as a plain sprite.
class ShaderNode : public engine::Sprite {
public:
    using SpriteFunction = std::function<void(engine::Sprite*)>;

    /// `glFunc` sets the shader's uniforms. These give null when the picture is missing.
    static ShaderNode* create(const std::string& file, const std::string& fragmentFile, SpriteFunction glFunc);
    static ShaderNode* create(const std::string& fragmentFile, SpriteFunction glFunc);
    static ShaderNode* create(engine::Texture2D* texture, const engine::Rect& rect, const std::string& fragmentFile,
                              SpriteFunction glFunc);
    static ShaderNode* create(engine::Texture2D* texture, const std::string& fragmentFile, SpriteFunction glFunc);

    /// Both take effect with the next `initGLProgram`.
    void setFshFileName(std::string name) { _fshFileName = std::move(name); }
    void setGLFunc(SpriteFunction function) { _glFunc = std::move(function); }
    void initGLProgram();

    using Sprite::setTexture;
    /// Null is ignored.
    void setTexture(engine::Texture2D* texture) override;

    /// Called every frame once the node's update is scheduled, for uniforms that change with time.
    void setUpdateFunc(SpriteFunction function) { _updateFunc = std::move(function); }
    void update(float seconds) override;

private:
    static ShaderNode* make(const std::function<bool(Sprite&)>& initSprite, const std::string& fragmentFile,
                            SpriteFunction glFunc);

    SpriteFunction _updateFunc;
    SpriteFunction _glFunc;
    std::string _fshFileName;
};
