#pragma once

#include "engine/core/Ref.h"
#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/camera/CameraShake.h"

#include <array>
#include <functional>
#include <optional>

namespace engine {
class Camera;
class Node;
class Scene;
} // namespace engine

namespace cc {

/// A perspective camera over the scene that follows a point or a node within limits, shakes, and zooms by changing its
/// depth. Time is counted in calls of `update`. The camera and the nodes are not kept alive. The game sets up no camera
/// here, so it stays as a new process has it.
class GameCameraManager : public SingletonT<GameCameraManager> {
public:
    enum class CameraStaticLimitType { Left, Right, Bottom, Top };
    enum class CameraScaleState { ZoomingIn, Holding, Returning, Idle };
    enum class FollowMode { None, Object, Point };
    enum class MoveMode { None, Jump, Ease, ConstantSpeed };
    enum class LockMode { None, X, Y, Both };
    static constexpr int kNoLimit = -1;

    /// Makes a camera as a child of `node`.
    void init(engine::Node* node, uint16_t cameraFlag);
    /// Takes the scene's default camera.
    void init(engine::Scene* scene);
    void clear();
    /// Null until `init`.
    engine::Camera* getCamera() const { return _camera; }

    void update();
    void doShakeLogic() { shake.step(); }
    void doCameraScaleLogic();

    /// In world units; a negative value is no limit.
    void setCameraStaticLimit(CameraStaticLimitType type, int value);
    int getCameraStaticLimit(CameraStaticLimitType type) const;

    /// At once.
    void setCameraScaleTo(float zoom);
    /// Zooms in, holds, and returns to 1.
    void setCameraScaleTo(float zoom, int inFrames, int holdFrames, int returnFrames);
    /// Enters one phase; the hold then lasts until the next request.
    void setCameraScaleTo(CameraScaleState state, int frames, float zoom, bool keepAsBase);
    void setCameraScaleLockTo(engine::Node* object, CameraScaleState state, int frames, float zoom);
    CameraScaleState getCameraScaleState() const { return _zoom.state; }
    float getBaseZoom() const { return _zoom.base; }
    engine::Node* getZoomLockObject() const { return _zoomLockObject; }

    /// Without a camera these three give zero.
    float getCameraScale() const;
    /// The bottom-left corner of the view, in the world.
    engine::Vec2 getCameraOffset() const;
    /// The view in the editor's coordinates (y down), as of the last update.
    engine::Rect getCameraSceneRect();

    FollowMode followMode = FollowMode::None;
    engine::WeakPtr<engine::Node> followedObject;
    engine::Vec2 fixedPoint;
    engine::Vec2 followOffset;

    MoveMode moveMode = MoveMode::None;
    /// Easing covers the scale divided by this of the remaining distance in each update.
    float easeDivisor = 10;
    float speed = 10;

    /// The world that the view stays inside, unless it is empty.
    engine::Rect mapRect;
    LockMode lockMode = LockMode::None;
    engine::Rect lockRect;

    CameraShake shake;

    std::function<void()> onInitialised;
    std::function<void()> onZoomStep;
    std::function<void(GameCameraManager&)> onCameraMoved;

private:
    struct Zoom {
        CameraScaleState state = CameraScaleState::Idle;
        float start = 1;
        float target = 1;
        float base = 1;
        int inFrames = 0;
        int holdFrames = 0;
        int returnFrames = 0;
        int framesLeft = 0;
        bool byRequest = false;
    };

    void useCamera(engine::Camera* camera);
    void enterZoomState(CameraScaleState state, int frames);
    /// One step of a phase that lasts `frames`; false when it is over.
    bool stepZoomTowards(float goal, int frames);
    void applyZoom(float zoom);
    engine::Vec2 getHalfView() const;
    engine::Vec2 clampToLimits(engine::Vec2 target) const;
    void moveTowards(engine::Vec2 target);
    void notifyIfMoved();
    engine::Rect computeSceneRect() const;

    engine::WeakPtr<engine::Camera> _camera;
    engine::WeakPtr<engine::Node> _zoomLockObject;
    std::array<int, 4> _staticLimits{kNoLimit, kNoLimit, kNoLimit, kNoLimit};
    Zoom _zoom;
    std::optional<engine::Rect> _sceneRect;
    engine::Vec2 _lastPosition;
    bool _forceNotification = false;
};

} // namespace cc
