#pragma once

#include "world_map/panels/TargetBase.h"

namespace cc {
class Rig;
}

/// A target in the look of the element "or1" of the form "itemlist".
class OrderTarget : public TargetBase {
public:
    static OrderTarget* create() { return engine::makeAutoreleased<OrderTarget>(); }
    OrderTarget();

    void setContentIcon(engine::Node* icon, int count) override;
    engine::Size getContentSize() const override;
    void setTargetNumber(int id, int remaining, engine::Vec2 from, int seaType, engine::Node* layer,
                         Done done) override;
    void initGoalPanel() override;
    void initTargetPanel() override;
    void initFailPanel() override;
    void showIcon() override;
    OrderTarget* clone() const override;
    void runToTarget(engine::Node* layer, TargetBase* other, std::function<void()> done) override;

private:
    /// `done` is empty for all flights but the one that finishes the target.
    void fly(cc::Rig* flight, int seaType, Done done);
    void land(cc::Rig* flight, int seaType, Done done);
    std::string getAnimationName(int seaType, const char* phase) const;
    void showCount(int count);
    void countDown();
    void reportDone(const Done& done);

    int _shownCount = 0;
};
