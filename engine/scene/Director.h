#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

#include <memory>

namespace engine {

/// Owns the view and the running scene, and makes the frames. A host calls `step` and `drawScene`.
class Director {
public:
    static Director& getInstance();

    /// Null until a host or the application has set one.
    View* getView() const { return _view.get(); }
    void setView(std::unique_ptr<View> view) { _view = std::move(view); }
    /// In design units. Both fit policies show the whole of the window, from the origin.
    Size getWinSize() const { return _view ? _view->getDesignSize() : Size(); }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    Scene* getRunningScene() const { return _running; }
    /// The scene takes over in the next step, right after that step's posts. Null is ignored.
    void replaceScene(Scene* scene);
    void runWithScene(Scene* scene) { replaceScene(scene); }

    /// One frame of the game: posts, a change of scene, actions, updates, timers; then saved values are committed and
    /// the release pool is drained. Does nothing while the animation is stopped.
    void step();
    void drawScene();
    /// Since the start, or the last `shutDown`.
    uint64_t getTotalFrames() const { return _totalFrames; }

    /// The seconds that a step stands for.
    float getAnimationInterval() const { return _interval; }
    void setAnimationInterval(float seconds) { _interval = seconds; }
    void stopAnimation();
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    /// Asks the host to quit.
    void end() { _ending = true; }
    bool isEnding() const { return _ending; }
    /// Ends and frees the scenes and commits saved values, and leaves the director at frame 0, running at its first
    /// interval, with no missing asset counted, as a new game finds it; the view stays. A host calls it before its GL
    /// context goes, and before or after the scheduler's `clear`.
    void shutDown();

private:
    Director();
    void switchScene();
    void leaveRunningScene();

    std::unique_ptr<View> _view;
    RefPtr<Scene> _running;
    RefPtr<Scene> _next;
    uint64_t _totalFrames = 0;
    float _interval = kFrameTime;
    bool _animating = true;
    bool _ending = false;
};

} // namespace engine
