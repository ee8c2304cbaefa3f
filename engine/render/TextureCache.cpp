/*
 * Looks textures up by key and makes those that are absent, holding a reference to each until it
 * is removed.
 */
#include "engine/render/TextureCache.h"

namespace engine {

TextureCache& TextureCache::getInstance()
{
    static auto* instance = new TextureCache;
    return *instance;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    Texture2D* texture = getTextureForKey(path);
    return texture ? texture : keep(Texture2D::createFromFile(path), path);
}

Texture2D* TextureCache::addImage(Image image, const std::string& key)
{
    Texture2D* texture = getTextureForKey(key);
    return texture ? texture : keep(Texture2D::create(std::move(image)), key);
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    const auto found = _textures.find(key);
    return found == _textures.end() ? nullptr : found->second.get();
}

Texture2D* TextureCache::getWhiteTexture()
{
    // Held apart from the map, so removeAllTextures() leaves it in place.
    if (!_white)
        _white = Texture2D::create(Image(2, 2, Color4B(Color3B::white())));
    return _white;
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    _textures.erase(key);
}

void TextureCache::removeAllTextures()
{
    _textures.clear();
}

Texture2D* TextureCache::keep(Texture2D* texture, const std::string& key)
{
    // A failed texture is not stored, so the next request for its key tries again. emplace() would
    // not replace an entry, but the callers have looked the key up first.
    if (texture)
        _textures.emplace(key, texture);
    return texture;
}

} // namespace engine
