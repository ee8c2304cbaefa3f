#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Node;
}
namespace cc {
class Rig;
}

/// The play state that the scenes, the forms, the world map and the board share. None of it is saved.
class GameData {
public:
    static GameData& getInstance();

    /// Starts counting `secondsPlayed`, which ends with one analytics event after a quarter of an hour of the process.
    /// Each game of the process calls it as it loads: a later game counts on from where the last one stopped, or not at
    /// all once the event has gone out.
    void initTimer();

    /// Puts the play state back as a new process has it, but for `secondsPlayed`, which counts over the process. Each
    /// game's preload calls it, so that a game that follows another in the process takes over none of its state, such
    /// as a map that was unlocking or a revive that was pending.
    void resetPlayState();

    /// Jolts the node `distance` in five directions, and leaves it where it was.
    static void shakeScreen(engine::Node* node, float distance);
    /// Makes every touch of the scene sparkle.
    static void addScreenTouchParticle(engine::Node* scene);
    /// Opens the loading curtain over the running scene.
    static void addLeafWhenFirstOpenScene(std::function<void()> done = {});
    /// A tapping hand at the parent's origin, which fades in after `delay`. Null when it is missing.
    static cc::Rig* addClickRig(engine::Node* parent, float delay, bool loop);

    int mapId = 0;
    /// The level that is being played, or is about to be.
    int levelId = 0;
    /// The stars that the level had before a win improved them. The map's button animates from there.
    int starsBefore = 0;
    /// The newest level has been won, and the map has yet to show it.
    bool levelUnlocked = false;
    float boardScale = 1;
    int secondsPlayed = 0;
    /// A PrevProp: the prop that was chosen before the level.
    int prevPropId = 0;
    /// The world map's form, while it is on screen.
    engine::WeakPtr<engine::Node> mapForm;
    /// False while the map plays an unlock.
    bool mapReady = true;
    /// The continue's video has paid out, and has not closed yet.
    bool revivePending = false;
    /// The last change of scene closed the curtain.
    bool transitionReveal = true;
};
