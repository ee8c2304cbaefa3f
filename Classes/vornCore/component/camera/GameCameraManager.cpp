/*
 * Steers one perspective camera: each update advances the shake and the zoom, picks a follow
 * target, clamps it to the limits, moves the camera towards it and reports a change. The current
 * zoom lives in the camera's depth, so the scale, the visible half size and the clamping all
 * derive from its z position. An init call has to come first; through clear it also resets the
 * follow, move and lock modes, the static limits and the shake.
 */
#include "vornCore/component/camera/GameCameraManager.h"

#include "engine/scene/Director.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace cc {
namespace {

using engine::Vec2;
using State = GameCameraManager::CameraScaleState;
using Limit = GameCameraManager::CameraStaticLimitType;

engine::Size designSize()
{
    return GlobleConfig::getInstance().screenSize;
}

/// The depth from which the design size is seen at zoom 1.
float referenceDepth()
{
    return designSize().height / engine::Camera::kHeightPerDistance;
}

/// Keeps a view that reaches `half` either way from `centre` between two edges; one too wide for them is centred.
float keepBetween(float centre, float half, float low, float high)
{
    // An open side comes in as an infinity and always takes the clamp branch. With a half of 50
    // between 0 and 200, a centre of 10 becomes 50; with a half of 150 the result is 100.
    return low + half <= high - half ? std::clamp(centre, low + half, high - half) : (low + high) / 2;
}

void call(const std::function<void()>& callback)
{
    // Calling an empty std::function would throw.
    if (callback)
        callback();
}

} // namespace

void GameCameraManager::init(engine::Node* node, uint16_t cameraFlag)
{
    constexpr float kFieldOfView = 60, kNearPlane = 0, kFarPlane = 1000;
    clear();
    if (!node)
        return;
    const float aspect = designSize().width / designSize().height;
    auto* camera = engine::Camera::createPerspective(kFieldOfView, aspect, kNearPlane, kFarPlane);
    node->addChild(camera);
    camera->setPosition3D({0, 0, referenceDepth()});
    camera->setCameraFlag(cameraFlag);
    useCamera(camera);
}

void GameCameraManager::init(engine::Scene* scene)
{
    clear();
    if (scene)
        useCamera(scene->getDefaultCamera());
}

void GameCameraManager::useCamera(engine::Camera* camera)
{
    _camera = camera;
    _sceneRect.reset();
    call(onInitialised);
}

// The map and lock rectangles, the speeds and the callbacks survive. useCamera relies on that, as
// it calls onInitialised after init has cleared.
void GameCameraManager::clear()
{
    _camera.reset();
    followedObject.reset();
    _zoomLockObject.reset();
    _staticLimits.fill(kNoLimit);
    followMode = FollowMode::None;
    moveMode = MoveMode::None;
    lockMode = LockMode::None;
    shake.stop();
    fixedPoint = followOffset = {0, 0};
    _zoom.base = 1;
}

void GameCameraManager::setCameraStaticLimit(CameraStaticLimitType type, int value)
{
    // The enumerator is the array index, so a new limit type also needs a longer _staticLimits.
    if (int* limit = elementAt(_staticLimits, int(type)))
        *limit = value;
}

int GameCameraManager::getCameraStaticLimit(CameraStaticLimitType type) const
{
    const int* limit = elementAt(_staticLimits, int(type));
    return limit ? *limit : kNoLimit;
}

void GameCameraManager::update()
{
    if (!_camera)
        return;
    // Shake and zoom go first, because the target below uses this update's offset and the half
    // view at the new scale.
    doShakeLogic();
    doCameraScaleLogic();
    // The camera is checked again because onZoomStep may have dropped it. When the followed node
    // is gone, the camera stays put and a pending notification waits for a later update.
    if (!_camera || (followMode == FollowMode::Object && !followedObject))
        return;
    if (followMode != FollowMode::None) {
        const Vec2 target =
            followMode == FollowMode::Object ? followedObject->getPosition() : fixedPoint + followOffset;
        // The shake is added before clamping, so it cannot push the target past the limits.
        moveTowards(clampToLimits(target + shake.getOffset()));
    }
    _sceneRect.reset();
    notifyIfMoved();
}

Vec2 GameCameraManager::clampToLimits(Vec2 target) const
{
    const Vec2 half = getHalfView();
    const auto keepX = [&](const engine::Rect& in) {
        target.x = keepBetween(target.x, half.x, in.getMinX(), in.getMaxX());
    };
    const auto keepY = [&](const engine::Rect& in) {
        target.y = keepBetween(target.y, half.y, in.getMinY(), in.getMaxY());
    };
    const auto edge = [this](Limit type, float none) {
        return getCameraStaticLimit(type) >= 0 ? float(getCameraStaticLimit(type)) : none;
    };

    // Each clamp works on the result of the one before: where they conflict, the static limits win
    // over the map and the lock rectangle wins over both.
    if (!mapRect.isEmpty()) {
        keepX(mapRect);
        keepY(mapRect);
    }
    target.x = keepBetween(target.x, half.x, edge(Limit::Left, -INFINITY), edge(Limit::Right, INFINITY));
    target.y = keepBetween(target.y, half.y, edge(Limit::Bottom, -INFINITY), edge(Limit::Top, INFINITY));
    if (lockMode == LockMode::X || lockMode == LockMode::Both)
        keepX(lockRect);
    if (lockMode == LockMode::Y || lockMode == LockMode::Both)
        keepY(lockRect);
    return target;
}

void GameCameraManager::moveTowards(Vec2 target)
{
    if (moveMode == MoveMode::None)
        return;
    const Vec2 position = _camera->getPosition();
    const float distance = glm::distance(position, target);
    // Stays the full distance for Jump, for an ease with less than 1 unit to go and for a divisor
    // that is not positive. At scale 1 and divisor 10, a remaining distance of 100 shrinks to 90,
    // then 81.
    float stride = distance;
    if (moveMode == MoveMode::ConstantSpeed)
        stride = std::max(speed, 0.0f);
    else if (moveMode == MoveMode::Ease && distance >= 1 && easeDivisor > 0)
        stride = distance * getCameraScale() / easeDivisor;
    // A distance of 0 takes the first branch, which keeps it out of the division.
    _camera->setPosition(stride >= distance ? target : position + (target - position) * (stride / distance));
}

void GameCameraManager::notifyIfMoved()
{
    const Vec2 position = _camera->getPosition();
    const bool moved = std::exchange(_lastPosition, position) != position;
    // The exchange stands left of the || so that the flag is also cleared when the camera moved;
    // on the right it would be skipped then and cause a second notification.
    if ((std::exchange(_forceNotification, false) || moved) && onCameraMoved)
        onCameraMoved(*this);
}

void GameCameraManager::setCameraScaleTo(float zoom)
{
    applyZoom(zoom);
    // Drops any phase under way, so the next update does not overwrite this zoom.
    _zoom.state = State::Idle;
}

void GameCameraManager::setCameraScaleTo(float zoom, int inFrames, int holdFrames, int returnFrames)
{
    setCameraScaleTo(State::ZoomingIn, inFrames, zoom, false);
    // Has to follow the call above, which sets it to true. False lets the hold run out into the
    // return.
    _zoom.byRequest = false;
    _zoom.holdFrames = holdFrames;
    _zoom.returnFrames = returnFrames;
    if (inFrames < 1)
        applyZoom(zoom);
}

void GameCameraManager::setCameraScaleTo(CameraScaleState state, int frames, float zoom, bool keepAsBase)
{
    enterZoomState(state, frames);
    _zoom.byRequest = true;
    _zoom.start = getCameraScale();
    // A return heads for 1, so zoom and keepAsBase are ignored. The frames are stored as well as
    // counted down, since stepZoomTowards needs the total.
    if (state == State::Returning) {
        _zoom.returnFrames = frames;
        return;
    }
    _zoom.target = zoom;
    _zoom.inFrames = frames;
    if (keepAsBase)
        _zoom.base = zoom;
}

// Only records the node for getZoomLockObject; the follow mode and the base zoom stay as they are.
void GameCameraManager::setCameraScaleLockTo(engine::Node* object, CameraScaleState state, int frames, float zoom)
{
    _zoomLockObject = object;
    setCameraScaleTo(state, frames, zoom, false);
}

void GameCameraManager::doCameraScaleLogic()
{
    switch (_zoom.state) {
    case State::ZoomingIn:
        if (!stepZoomTowards(_zoom.target, _zoom.inFrames)) {
            enterZoomState(State::Holding, _zoom.holdFrames);
            // The later return interpolates from this scale.
            _zoom.start = getCameraScale();
        }
        break;
    case State::Holding:
        // After a requested phase the count runs out and the state stays Holding, with no more
        // onZoomStep calls.
        if (_zoom.framesLeft > 0)
            --_zoom.framesLeft;
        else if (_zoom.byRequest)
            return;
        else
            enterZoomState(State::Returning, _zoom.returnFrames);
        break;
    case State::Returning:
        if (!stepZoomTowards(1, _zoom.returnFrames))
            enterZoomState(State::Idle, 0);
        break;
    case State::Idle:
        return;
    }
    call(onZoomStep);
}

void GameCameraManager::enterZoomState(CameraScaleState state, int frames)
{
    _zoom.state = state;
    _zoom.framesLeft = frames;
}

bool GameCameraManager::stepZoomTowards(float goal, int frames)
{
    const bool running = _zoom.framesLeft > 0;
    // Uses the count before the decrement: from 1 to 2 in 4 frames gives 1, 1.25, 1.5 and 1.75,
    // and a fifth call sets exactly 2 and returns false. With no frames the goal is set directly,
    // without the division.
    applyZoom(running ? std::lerp(_zoom.start, goal, float(frames - _zoom.framesLeft--) / float(frames)) : goal);
    return running;
}

void GameCameraManager::applyZoom(float zoom)
{
    if (!_camera || zoom <= 0)
        return;
    // Zoom 2 puts the camera at half the reference depth, from which getCameraScale gets 2 back.
    _camera->setPositionZ(referenceDepth() / zoom);
    // A new depth leaves x and y alone, so notifyIfMoved would not notice it by itself.
    _forceNotification = true;
}

float GameCameraManager::getCameraScale() const
{
    return _camera ? referenceDepth() / _camera->getPositionZ() : 0;
}

Vec2 GameCameraManager::getHalfView() const
{
    // Needs a camera, because the scale is 0 without one.
    return GlobleConfig::getInstance().halfScreenSize.toVec2() / getCameraScale();
}

Vec2 GameCameraManager::getCameraOffset() const
{
    return _camera ? _camera->getPosition() - getHalfView() : Vec2(0, 0);
}

engine::Rect GameCameraManager::getCameraSceneRect()
{
    if (!_camera)
        return {};
    if (!_sceneRect)
        _sceneRect = computeSceneRect();
    return *_sceneRect;
}

engine::Rect GameCameraManager::computeSceneRect() const
{
    const auto [width, height] = designSize();
    const float scale = getCameraScale();
    // Every view fixes one side of the design size.
    if (const engine::View* view = engine::Director::getInstance().getView()) {
        // The result has the design height and the shown aspect ratio. For a 960x640 design with
        // fixed width and 960x720 shown, the width is 960 * 640 / 720 = 853 at scale 1.
        const engine::Size shown = view->getDesignSize();
        const bool fixedHeight = view->getFitPolicy() == engine::FitPolicy::FixedHeight;
        return {{0, 0}, engine::Size(fixedHeight ? shown.width : width * height / shown.height, height) / scale};
    }
    const engine::Size size = designSize() / scale;
    // Turns y over: with a height of 640, a camera at y 200 is centred on 440, and taking off half
    // the size gives the top-left corner.
    return {Vec2(_camera->getPositionX(), height - _camera->getPositionY()) - size.toVec2() / 2.0f, size};
}

} // namespace cc
