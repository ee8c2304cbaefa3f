#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <string>

namespace engine {
class Texture2D;
}

namespace cc {

/// Loads the pictures of frame clips from their containers. It keeps nothing itself: the textures are the cache's.
class EncryptManager : public SingletonT<EncryptManager> {
public:
    /// The texture of "x.png" comes from "x.bin", and is cached under that path. Null, after a log line, when the
    /// container is missing or bad.
    engine::Texture2D* addEncryptImage(const std::string& path);
};

} // namespace cc
