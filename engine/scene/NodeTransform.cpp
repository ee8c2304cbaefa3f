// A node's placement.
#include "engine/scene/Node.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace engine {

void Node::setPosition(Vec2 position)
{
    _position = {position, _position.z};
    _transformDirty = true;
}

void Node::setPositionZ(float z)
{
    _position.z = z;
    _transformDirty = true;
}

void Node::setPosition3D(Vec3 position)
{
    setPositionZ(position.z);
    setPosition(Vec2(position));
}

void Node::setScale(float scale)
{
    _scale = Vec2(scale);
    _transformDirty = true;
}

void Node::setScaleX(float scale)
{
    _scale.x = scale;
    _transformDirty = true;
}

void Node::setScaleY(float scale)
{
    _scale.y = scale;
    _transformDirty = true;
}

void Node::setScale(float x, float y)
{
    setScaleX(x);
    setScaleY(y);
}

void Node::setRotation(float degrees)
{
    _rotation.z = degrees;
    _transformDirty = true;
}

void Node::setRotation3D(Vec3 degrees)
{
    _rotation = {degrees.x, degrees.y, _rotation.z};
    _transformDirty = true;
    setRotation(degrees.z);
}

void Node::setSkew(Vec2 degrees)
{
    _skew = degrees;
    _transformDirty = true;
}

void Node::setExtraTransform(const Mat4& transform)
{
    // Allocated on first use and kept from then on. A later call overwrites it in place, and an
    // identity matrix cancels its effect.
    if (!_extraTransform)
        _extraTransform = std::make_unique<Mat4>();
    *_extraTransform = transform;
    _transformDirty = true;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    _anchor = anchor;
    _transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorForPosition = ignore;
    _transformDirty = true;
}

void Node::setContentSize(Size size)
{
    _contentSize = size;
    _transformDirty = true;
}

Rect Node::getBoundingBox() const
{
    const Rect content({}, getContentSize());
    return transformRect(getNodeToParentTransform(), content);
}

const Mat4& Node::getNodeToParentTransform() const
{
    // Setters only mark the matrix stale, so a run of them costs one computation, at the next
    // read. The reference returned is to this cache, which the first read after another setter
    // overwrites.
    if (std::exchange(_transformDirty, false))
        _transform = computeTransform();
    return _transform;
}

// What is multiplied in last acts on a point first: a point is shifted by the anchor, then goes
// through the extra transform, skew, scale, the x, y and z rotations, and at last the position.
Mat4 Node::computeTransform() const
{
    Mat4 m;
    if (_rotation.z != 0) {
        const float sine = std::sin(toRadians(_rotation.z));
        const float cosine = std::cos(toRadians(_rotation.z));
        // Positive degrees turn clockwise with y up: 90 sends (1, 0) to (0, -1).
        m[0] = {cosine, -sine, 0, 0};
        m[1] = {sine, cosine, 0, 0};
    }
    if (_rotation.x != 0 || _rotation.y != 0)
        m = glm::rotate(glm::rotate(m, toRadians(_rotation.y), {0, 1, 0}), toRadians(_rotation.x), {1, 0, 0});
    m[0] *= _scale.x;
    m[1] *= _scale.y;
    if (_skew != Vec2()) {
        Mat4 skew;
        skew[1].x = std::tan(toRadians(_skew.x));
        skew[0].y = std::tan(toRadians(_skew.y));
        m *= skew;
    }
    if (_extraTransform)
        m *= *_extraTransform;

    const Vec2 anchor = getAnchorPointInPoints();
    const Vec3 pivot = _ignoreAnchorForPosition ? _position + Vec3(anchor, 0) : _position;
    // Puts the anchor on the pivot. With size 100 by 50, anchor (0.5, 0.5), scale 2 and position
    // (10, 20), the node's origin lands on (-90, -30) and its centre on (10, 20).
    m[3] += Vec4(pivot, 0) - m[0] * anchor.x - m[1] * anchor.y;
    return m;
}

Mat4 Node::getNodeToWorldTransform() const
{
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const
{
    return transformPoint(getNodeToWorldTransform(), point);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    // The point of the node's plane that lies straight behind the world point.
    constexpr float kFarAway = -1e6f;
    const Mat4 m = getNodeToWorldTransform();
    const float determinant = m[0].x * m[1].y - m[1].x * m[0].y;
    // Flattened to a line or a point, as by a zero scale, the node has no inverse. The far point
    // lies outside a content rectangle of ordinary size, so containsWorldPoint() says no.
    if (determinant == 0)
        return Vec2(kFarAway);
    const Vec2 p = worldPoint - Vec2(m[3]);
    // The inverse of the 2 by 2 part: at scale 2, p = (20, 8) gives (40, 16) / 4 = (10, 4).
    return Vec2(m[1].y * p.x - m[1].x * p.y, m[0].x * p.y - m[0].y * p.x) / determinant;
}

bool Node::containsWorldPoint(Vec2 worldPoint) const
{
    return Rect({}, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

} // namespace engine
