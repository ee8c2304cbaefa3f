#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <span>

namespace cc {
class Rig;
class UIBase;
} // namespace cc
class LevelButton;
class ScrollMap;

/// What the world map plays after a teaching level has been won: the chapter's introduction after the first, a repair
/// after each of the others, and the reveal of the whole map after the last. A step whose asset is missing is skipped.
///
/// It belongs to its map, and all its waiting is done by the map's nodes.
class TeachingFlow {
public:
    explicit TeachingFlow(ScrollMap& map);
    ~TeachingFlow();

    void addCloudWall();
    void addGift();
    /// Ends with the next level unlocked.
    void start(int wonLevel);

private:
    using Step = void (TeachingFlow::*)();
    std::function<void()> next(Step step);
    void after(float seconds, Step step);

    void partClouds();
    void playIntroduction();
    void leaveIntroduction();
    void dropTeachingButtons();
    void showGift();

    void presentKit();
    void useKit();
    void playRepair();
    void leaveRepair();

    void revealMap();
    void dropNextPageButtons();
    void returnToBox();
    void shakeBox();
    void offerTip();
    void collectGift();

    void unlockNextLevel();
    void showBars();
    void hideBars();
    void returnToFirstScreen();
    void resizeInPlace(float height);
    /// Drops the buttons one after another, and goes on when the last has been let go.
    void dropButtons(std::span<LevelButton* const> buttons, float wait, float interval, bool audibly,
                     std::function<void()> then);

    ScrollMap& _map;
    int _won = 0;
    /// The map form's two black bars, which frame the chapter while it plays.
    std::vector<engine::WeakPtr<cc::UIBase>> _bars;
    cc::Rig* _cloudWall = nullptr;
    cc::Rig* _gift = nullptr;
    cc::Rig* _box = nullptr;
    cc::Rig* _kit = nullptr;
};
