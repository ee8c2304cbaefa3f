/*
 * Runs the frame cycle around one running scene and one pending scene. A replacement is only noted
 * when asked for; the step carries it out inside the scheduler's update, before the actions
 * advance. Drawing is separate from stepping and does not look at whether the animation is
 * stopped.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Saving opens no store, so that a game that fails to start leaves no folder and no file behind.
void save(void (KeyValueStore::*write)())
{
    if (KeyValueStore* store = KeyValueStore::getOpened())
        (store->*write)();
}

} // namespace

Director& Director::getInstance()
{
    static auto* instance = new Director;
    return *instance;
}

Director::Director() = default;

void Director::replaceScene(Scene* scene)
{
    if (scene)
        _next = scene;
}

void Director::switchScene()
{
    // Emptied before the scene enters, so a scene that asks for another one in its `onEnter` keeps
    // that request for a later switch.
    const RefPtr<Scene> next = std::exchange(_next, nullptr);
    if (!next || next == _running)
        return;
    leaveRunningScene();
    _running = next;
    next->onEnter();
    next->onEnterFinished();
}

void Director::leaveRunningScene()
{
    if (!_running)
        return;
    EventDispatcher::getInstance().cancelTouches();
    _running->onExit();
    _running->cleanup();
    _running.reset();
}

void Director::step()
{
    if (!_animating)
        return;
    ++_totalFrames;
    Clock::advance(_interval);
    Scheduler::getInstance().update(_interval, [this](float seconds) {
        switchScene();
        ActionRunner::getInstance().update(seconds);
    });
    // Drained only after the update, so nodes removed inside callbacks outlive those callbacks.
    drainReleasePool();
    save(&KeyValueStore::commit);
}

void Director::drawScene()
{
    if (!_view)
        return;
    Renderer& renderer = Renderer::getInstance();
    renderer.beginFrame(_view->getViewport());
    if (_running)
        _running->render(renderer);
}

void Director::stopAnimation()
{
    _animating = false;
    EventDispatcher::getInstance().cancelTouches();
    save(&KeyValueStore::flush);
}

void Director::shutDown()
{
    // The scene leaves first, so that the drain frees what its exit released and the flush
    // includes what its exit saved.
    leaveRunningScene();
    _next.reset();
    drainReleasePool();
    save(&KeyValueStore::flush);
    _ending = false;
    _animating = true;
    _interval = kFrameTime;
    _totalFrames = 0;
    resetMissingAssetCount(); // a game that follows says again what it lacks
}

} // namespace engine
