/*
 * Shows a rectangle of a texture as one quad. The creators and init methods end in setTexture()
 * and setPicture(), which hold the texture, its rectangle and the trimmed placement. Drawing goes
 * from getPictureArea(), the unstretched place, through getDrawnArea(), which stretches it, to
 * makeQuad(), which flips it and finds the texture coordinates.
 */
#include "engine/scene/drawn/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create()
{
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return createWithTexture(TextureCache::getInstance().addImage(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return createWithTexture(TextureCache::getInstance().addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& file)
{
    return initWithTexture(TextureCache::getInstance().addImage(file));
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    // The null test must come first, since the rectangle is taken from the texture's size.
    return texture && initWithTexture(texture, {{}, texture->getContentSize()});
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture)
        return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

// Goes through the virtual initWithTexture() first, so that a subclass's override also runs for
// frames. That leaves the picture untrimmed; setSpriteFrame() then puts in the frame's offset and
// original size.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect()))
        return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture)
{
    _texture = texture;
}

void Sprite::setTexture(const std::string& file)
{
    if (Texture2D* texture = TextureCache::getInstance().addImage(file)) {
        setTexture(texture);
        setTextureRect({{}, texture->getContentSize()});
    }
}

void Sprite::setTextureRect(const Rect& rect)
{
    setPicture(rect, {}, rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    setTexture(frame->getTexture());
    setPicture(frame->getRect(), frame->getOffset(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name)
{
    setSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    return SpriteFrame::create(_texture, _rect, _offset, _originalSize);
}

void Sprite::setPicture(const Rect& rect, Vec2 offset, Size originalSize)
{
    _rect = rect;
    _offset = offset;
    _originalSize = originalSize;
    // A new picture drops any earlier stretch, so a wanted content size must be set after it.
    setContentSize(originalSize);
}

Rect Sprite::getPictureArea() const
{
    // The offset counts from the centred position. A 60 by 40 picture trimmed from 100 by 80 with
    // offset (5, -10) lies at x = 20 + 5 = 25 and y = 20 - 10 = 10.
    return {(_originalSize.width - _rect.size.width) / 2 + _offset.x,
            (_originalSize.height - _rect.size.height) / 2 + _offset.y, _rect.size.width, _rect.size.height};
}

Rect Sprite::getDrawnArea() const
{
    const Rect picture = getPictureArea();
    // An empty picture leaves here too, as an empty sprite's original size of zero would be a
    // divisor below.
    if (getDrawnSize() == _originalSize || picture.isEmpty())
        return picture;
    const Vec2 stretch = getDrawnSize().toVec2() / _originalSize.toVec2();
    return {picture.origin * stretch, Size(picture.size.toVec2() * stretch)};
}

Quad Sprite::makeQuad(const Rect& part, const Rect& area) const
{
    const Rect picture = getPictureArea();
    // Node space counts y upwards and the texture downwards, so the part's top is measured from
    // the picture's top. For a picture from y 10 to 50, the part from 10 to 30 starts 50 - 30 = 20
    // units below the top of the texture rectangle.
    const Rect inTexture(_rect.origin.x + part.origin.x - picture.origin.x,
                         _rect.origin.y + picture.getMaxY() - part.getMaxY(), part.size.width, part.size.height);

    // Flipping mirrors within the whole box, so trimmed margins change sides. In a box 100 wide, x
    // 25 with width 60 becomes x 75 with width -60, which reaches back to 15.
    Rect placed = area;
    if (_flippedX)
        placed = {getDrawnSize().width - placed.origin.x, placed.origin.y, -placed.size.width, placed.size.height};
    if (_flippedY)
        placed = {placed.origin.x, getDrawnSize().height - placed.origin.y, placed.size.width, -placed.size.height};
    return Quad::fromRect(placed, _texture ? _texture->toTexCoords(inTexture) : Rect(),
                          premultiplied(getDisplayedColor(), getDisplayedOpacity()));
}

Quad Sprite::getQuad() const
{
    return makeQuad(getPictureArea(), getDrawnArea());
}

Material Sprite::getMaterial() const
{
    return {_texture, getGLProgramState(), _blend};
}

bool Sprite::shows(const Renderer& renderer, const Mat4& transform) const
{
    // Zero opacity alone is no reason to skip: the renderer must also find that this material's
    // transparent pixels leave the target unchanged.
    if (!_texture || _rect.isEmpty() || (getDisplayedOpacity() == 0 && renderer.ignoresTransparent(getMaterial())))
        return false;
    return renderer.isVisible({{}, getDrawnSize()}, transform);
}

void Sprite::draw(Renderer& renderer, const Mat4& transform)
{
    if (!shows(renderer, transform))
        return;
    const Quad quad = getQuad();
    renderer.drawQuads(getMaterial(), {&quad, 1}, transform, getGlobalZOrder());
}

} // namespace engine
