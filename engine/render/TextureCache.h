#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Keeps one texture for each picture file, or for any other key.
///
/// They stay for the process: every game of a process reads the same asset folder, so a texture that one game loaded
/// is the one that the next would load. A key that is no file names the same picture in every game.
class TextureCache {
public:
    static TextureCache& getInstance();

    /// The file's texture, loaded on first use. Null, with a log line, when it is missing or malformed.
    Texture2D* addImage(const std::string& path);
    /// The texture under `key`, made from `image` when there is none yet.
    Texture2D* addImage(Image image, const std::string& key);
    /// Null when nothing is cached under the key or path.
    Texture2D* getTextureForKey(const std::string& key) const;
    /// 2 by 2 opaque white pixels.
    Texture2D* getWhiteTexture();

    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

private:
    Texture2D* keep(Texture2D* texture, const std::string& key);

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    RefPtr<Texture2D> _white;
};

} // namespace engine
