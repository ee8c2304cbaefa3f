#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A perspective camera that looks down its own -z axis. In a scene, it draws the nodes whose mask holds its flag.
class Camera : public Node {
public:
    static constexpr uint16_t kDefaultFlag = 1;
    /// A camera of the standard lens fills a view of height h from a distance of h divided by this.
    static constexpr float kHeightPerDistance = 1.1566f;

    /// `fieldOfView` is vertical, in degrees. A near plane of 0 or less clips nothing in front of the camera.
    static Camera* createPerspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    /// Shows exactly the rectangle from the origin to `size` of the plane z = 0.
    static Camera* createFacing(Size size);

    /// The camera whose pass is being drawn; null outside a scene's passes.
    static const Camera* getVisitingCamera() { return visiting; }

    uint16_t getCameraFlag() const { return _flag; }
    void setCameraFlag(uint16_t flag) { _flag = flag; }
    Mat4 getViewProjection() const;

    void onEnter() override;
    void onExit() override;

private:
    friend class Scene;
    static inline const Camera* visiting = nullptr;

    Mat4 _projection;
    uint16_t _flag = kDefaultFlag;
};

} // namespace engine
