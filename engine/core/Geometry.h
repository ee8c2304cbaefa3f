#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <numbers>

namespace engine {

/// x runs right and y up. Vectors start as zero and matrices as the identity; <glm/geometric.hpp> has the lengths.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians)
{
    return radians * (180 / kPi);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}
    explicit Size(Vec2 extent) : width(extent.x), height(extent.y) {}

    Vec2 toVec2() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

/// `origin` is the corner with the least x and y.
struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    Vec2 getCenter() const { return {getMidX(), getMidY()}; }
    bool isEmpty() const { return size.isEmpty(); }

    /// Edges count as inside, in both tests.
    bool containsPoint(Vec2 point) const;
    bool intersectsRect(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect unitedWith(const Rect& other) const;
    /// The common part; empty when there is none.
    Rect intersectedWith(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A point of the z = 0 plane through an affine transform, dropping z.
inline Vec2 transformPoint(const Mat4& m, Vec2 point)
{
    return {m[0].x * point.x + m[1].x * point.y + m[3].x, m[0].y * point.x + m[1].y * point.y + m[3].y};
}

/// The upright box around a transformed rectangle.
Rect transformRect(const Mat4& transform, const Rect& rect);

} // namespace engine
