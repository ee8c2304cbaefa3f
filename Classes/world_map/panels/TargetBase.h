#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
namespace cc {
class UIBase;
}

/// The icon of one target, with what remains of its count.
class TargetBase : public engine::Node {
public:
    using Done = std::function<void(bool)>;

    using Node::init;
    bool init(int kind, int id, int count);

    int getKind() const { return _kind; }
    int getId() const { return _id; }
    int getRemainingCount() const { return _remaining; }
    int getTotalCount() const { return _total; }
    /// "target_KIND_ID".
    const std::string& getKey() const { return _key; }
    void setFlies(bool flies) { _flies = flies; }
    bool isFinished() const { return _finished; }
    void finish() { _finished = true; }
    bool hasFlights() const { return !_flights.empty(); }
    /// Removes what is in the air, and with it the calls that wait for its arrival.
    void cancelFlights();

    virtual void setContentIcon(engine::Node* icon, int count) = 0;
    engine::Size getContentSize() const override = 0;
    /// Something was collected at `from`, a world point; its flight is a child of `layer`. `done` is called once in
    /// the target's life, when it is seen to be finished.
    virtual void setTargetNumber(int id, int remaining, engine::Vec2 from, int seaType, engine::Node* layer,
                                 Done done) = 0;
    virtual void hideFinishAni();
    // Its looks in the goal pop-up, in the HUD until `showIcon`, and after a lost level.
    virtual void initGoalPanel() = 0;
    virtual void initTargetPanel() = 0;
    virtual void initFailPanel() = 0;
    virtual void showIcon() = 0;
    /// A fresh target for what remains of this one.
    virtual TargetBase* clone() const = 0;
    /// Hands over to `other`, which appears.
    virtual void runToTarget(engine::Node* layer, TargetBase* other, std::function<void()> done) = 0;

    /// A sprite of the frame that `icon` is named for.
    static engine::Sprite* cloneIcon(const engine::Node* icon);
    /// Glides there, once any action tagged `kBusyTag` is over.
    void resetLocation(engine::Vec2 position);
    void runFloat();
    void addParticleWhenFlyOver();

    static constexpr int kBusyTag = 999;

protected:
    void runToTarget(TargetBase* other, const std::function<void()>& first, const std::function<void()>& second);
    /// An element of the control, or null.
    cc::UIBase* findPart(const std::string& name) const;
    void showPart(const std::string& name, bool shown);

    engine::RefPtr<cc::UIBase> _control;
    engine::RefPtr<engine::Node> _icon;
    int _id = 0;
    int _remaining = 0;
    int _total = 0;
    int _kind = 0;
    bool _finished = false;
    bool _doneReported = false;
    std::vector<engine::WeakPtr<engine::Node>> _flights;
    bool _flies = true;
    std::string _key;
};
