#pragma once

#include "engine/scene/drawn/Sprite.h"

namespace engine {

/// What lies beyond a texture's edge.
enum class TextureWrap { Repeat, MirroredRepeat, ClampToEdge, ClampToBorder };

/// A sprite whose texture rectangle may reach beyond its texture, which it filters linearly. A shader does the
/// wrapping, since GL ES 2 has no border and repeats only textures whose sides are powers of two.
class WrappedSprite : public Sprite {
public:
    /// Null when the picture is missing.
    static WrappedSprite* create(const std::string& file, TextureWrap wrapX, TextureWrap wrapY, Color4B border);
};

} // namespace engine
