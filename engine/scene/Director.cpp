#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"

#include <climits>

namespace engine {

Director& Director::getInstance()
{
    static auto* instance = new Director;
    return *instance;
}

Director::Director()
{
    scheduleOwnUpdate();
}

void Director::scheduleOwnUpdate()
{
    const auto beforeUpdates = [this](float seconds) {
        switchScene();
        ActionRunner::getInstance().update(seconds);
    };
    Scheduler::getInstance().scheduleUpdate(this, beforeUpdates, INT_MIN);
}

void Director::replaceScene(Scene* scene)
{
    if (scene)
        _next = scene;
}

void Director::switchScene()
{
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
    Scheduler::getInstance().update(_interval);
    drainReleasePool();
    KeyValueStore::getInstance().commit();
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
    KeyValueStore::getInstance().flush();
}

void Director::shutDown()
{
    leaveRunningScene();
    _next.reset();
    drainReleasePool();
    KeyValueStore::getInstance().flush();
    _ending = false;
    _animating = true;
    _interval = kFrameTime;
    _totalFrames = 0;
    resetMissingAssetCount(); // a game that follows says again what it lacks
    scheduleOwnUpdate();      // in case the host has cleared the scheduler
}

} // namespace engine
