/*
 * Builds perspective cameras and keeps them listed in their scene from `onEnter` to `onExit`, in
 * order of entry.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace engine {

Camera* Camera::createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane)
{
    auto* camera = makeAutoreleased<Camera>();
    // Without a near plane there is no far one either: `farPlane` is ignored, which is why
    // `createFacing` can pass 0 for both.
    camera->_projection = nearPlane > 0 ? glm::perspective(toRadians(fieldOfView), aspect, nearPlane, farPlane)
                                        : glm::infinitePerspective(toRadians(fieldOfView), aspect, 1.0f);
    return camera;
}

Camera* Camera::createFacing(Size size)
{
    // Half the height over the distance is the tangent of half the angle, giving about 60 degrees.
    // A height of 720 puts the camera about 622.5 away.
    const float fieldOfView = toDegrees(2 * std::atan(kHeightPerDistance / 2));
    // An empty size gets aspect 1, which avoids dividing by a zero height.
    Camera* camera = createPerspective(fieldOfView, size.isEmpty() ? 1 : size.width / size.height, 0, 0);
    camera->setPosition3D({size.toVec2() / 2.0f, size.height / kHeightPerDistance});
    return camera;
}

Mat4 Camera::getViewProjection() const
{
    // The inverse takes world points into the camera's own space, which the projection expects.
    return _projection * glm::inverse(getNodeToWorldTransform());
}

void Camera::onEnter()
{
    if (Scene* scene = getScene())
        scene->_cameras.push_back(this);
    Node::onEnter();
}

void Camera::onExit()
{
    Node::onExit();
    if (Scene* scene = getScene())
        std::erase(scene->_cameras, this);
}

} // namespace engine
