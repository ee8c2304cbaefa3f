#pragma once

#include "engine/scene/drawn/Sprite.h"

/// A sprite drawn blurred: `sampleNum` samples (16 at most) reach out over `radius` texels in each direction.
/// A radius of 0, or a single sample, shows the picture as it is.
class SpriteBlur : public engine::Sprite {
public:
    /// These show the whole texture, and give null without one.
    static SpriteBlur* create(engine::Sprite* sprite, float radius, float sampleNum);
    static SpriteBlur* createWithTexture(engine::Texture2D* texture, float radius, float sampleNum);
    static SpriteBlur* create(const std::string& file);

    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, float radius, float sampleNum);
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;
    void initGLProgram();

    void setBlurRadius(float radius);
    void setBlurSampleNum(float sampleNum);

private:
    void updateUniforms();

    float _blurRadius = 0;
    float _sampleNum = 0;
};
