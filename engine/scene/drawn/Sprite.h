#pragma once

#include "engine/render/Material.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Setting its content size stretches it. Rectangles within a texture are in design
/// units from the top left.
class Sprite : public Node {
public:
    /// An empty sprite, which draws nothing.
    static Sprite* create();
    /// These give null when the picture is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    /// Keeps the texture rectangle, the blend and the program state.
    virtual void setTexture(Texture2D* texture);
    /// Shows the whole of a picture file; a missing one changes nothing.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return _texture.get(); }
    /// Also sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }

    /// Also sets the content size. A missing frame changes nothing.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    /// A frame of what it shows; null when it is empty.
    SpriteFrame* getSpriteFrame() const;
    /// The size of the picture when it is not stretched.
    const Size& getOriginalSize() const { return _originalSize; }

    /// Mirrors the picture within the content box; children stay as they are.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    /// When off, the picture keeps its own size whatever the content size.
    void setStretchEnabled(bool enabled) { _stretchEnabled = enabled; }

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    /// What it draws, in node space.
    Quad getQuad() const;
    Material getMaterial() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// Where the picture's pixels lie in the unstretched, unflipped content box, which trimming leaves them short of.
    Rect getPictureArea() const;
    /// A quad that shows the part `part` of getPictureArea() in `area`, both before flipping.
    Quad makeQuad(const Rect& part, const Rect& area) const;
    /// False when drawing would change no pixel.
    bool shows(const Renderer& renderer, const Mat4& transform) const;

private:
    void setPicture(const Rect& rect, Vec2 offset, Size originalSize);
    Size getDrawnSize() const { return _stretchEnabled ? getContentSize() : _originalSize; }
    Rect getDrawnArea() const;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    Vec2 _offset;
    Size _originalSize;
    BlendFunc _blend;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _stretchEnabled = true;
};

} // namespace engine
