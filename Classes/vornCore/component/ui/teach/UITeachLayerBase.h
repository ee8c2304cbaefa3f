#pragma once

#include "engine/scene/drawn/ClippingNode.h"
#include "vornCore/component/ui/UIBase.h"

#include <map>

namespace cc {

/// The overlay that a guide runs on. It hands its touches and frames to the TeachManager.
class UITeachLayerBase : public CreateSimpleT<UITeachLayerBase, UIBase> {
public:
    UITeachLayerBase();

    void update(float seconds) override;
    virtual bool onTouchBegan(engine::Touch& touch);
    virtual void onTouchMoved(engine::Touch& touch);
    virtual void onTouchEnded(engine::Touch& touch);

    /// Its children are drawn everywhere but in the holes, which are the children of the stencil.
    engine::ClippingNode& getClippingNode() const { return *_clippingNode; }
    engine::Node& getStencil() const { return *_clippingNode->getStencil(); }

    void beginStep();
    /// How many updates the current step has had.
    int getStepFrames() const { return _stepFrames; }
    /// Expires when the next step begins.
    engine::LifeToken getStepToken() const { return _stepLife.getLifeToken(); }

    /// Where the step types remember that the touch in progress may not complete the step.
    void setTouchCallBackLocked(bool locked) { _touchCallBackLocked = locked; }
    bool isTouchCallBackLocked() const { return _touchCallBackLocked; }

    /// Free values for the step types. An absent one reads as 0, and is not changed.
    float getDataValueByName(const std::string& name) const;
    void setDataValueByName(const std::string& name, float value) { _values[name] = value; }
    void changeDataValueByName(const std::string& name, float delta);

private:
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    int _stepFrames = 0;
    engine::Lifetime _stepLife;
    bool _touchCallBackLocked = false;
    std::map<std::string, float> _values;
};

} // namespace cc
