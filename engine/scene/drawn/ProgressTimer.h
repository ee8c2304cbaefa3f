#pragma once

#include "engine/scene/drawn/Sprite.h"

namespace engine {

/// Shows a percentage of a sprite's picture, tinted by the sprite's colour and its own. Anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial, ///< sweeps clockwise from twelve o'clock around the midpoint
        Bar,    ///< grows from the midpoint
    };

    /// Radial, at 0 percent. Without a sprite it draws nothing.
    static ProgressTimer* create(Sprite* sprite);

    /// Also takes the sprite's content size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }

    /// As a fraction of the content size; the centre at first.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return _midpoint; }
    /// For each axis of a bar: 1 when it grows with the percentage, 0 when it is always whole.
    void setBarChangeRate(Vec2 rate) { _barChangeRate = rate; }
    Vec2 getBarChangeRate() const { return _barChangeRate; }
    /// Makes a radial timer sweep anticlockwise.
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    Rect getBarArea() const;
    void drawPart(Renderer& renderer, const Mat4& transform, const Quad& quad, const std::vector<Vec2>& part) const;

    RefPtr<Sprite> _sprite;
    Type _type = Type::Radial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverse = false;
};

} // namespace engine
