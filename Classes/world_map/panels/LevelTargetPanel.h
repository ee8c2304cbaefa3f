#pragma once

#include "world_map/panels/Target.h"
#include "world_map/panels/TargetBase.h"

/// A level's targets, in a row centred on the node.
class LevelTargetPanel : public engine::Node {
public:
    using Icons = std::vector<engine::RefPtr<TargetBase>>;

    static LevelTargetPanel* create() { return engine::makeAutoreleased<LevelTargetPanel>(); }

    /// Only the first call counts.
    void setTargets(const std::vector<Target>& targets);
    /// In the order of the targets, finished ones included.
    const Icons& getIcons() const { return _icons; }

    /// As TargetBase::setTargetNumber, for every icon of that kind and id.
    void setTargetNumber(int kind, int id, int remaining, engine::Vec2 from, engine::Node* layer, int seaType,
                         const TargetBase::Done& done = {});
    /// Calls `done` as soon as nothing flies to an unfinished target, at the earliest in the next frame.
    void registerTargetFlyOverCallBack(std::function<void()> done);
    void cancelFlights();

    /// From a sea animal's top-left cell to its middle.
    static engine::Vec2 getSeaAnimalOffsetPos(int seaType);
    /// The heights of the icons in a row of that many.
    static std::vector<int> getItemYVec(int count);
    static TargetBase* createTarget();
    /// Lets the unfinished targets glide into a row of their own.
    void runTargetsMove();

    /// Where the middle of one of `count` icons lies in a centred row.
    static engine::Vec2 getPlaceInRow(size_t index, size_t count, float iconWidth);

private:
    Icons getUnfinishedIcons() const;

    bool _targetsSet = false;
    Icons _icons;
};
