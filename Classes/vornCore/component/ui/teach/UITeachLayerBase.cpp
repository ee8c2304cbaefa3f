/*
 * Builds the overlay of a guide and forwards its touches and frames to the TeachManager, which
 * picks the step's callback. The manager in turn calls beginStep on entering a step, which
 * restarts the frame count and expires the tokens of the step before. A frame is counted after the
 * step has handled it, so the first update of a step sees 0.
 */
#include "vornCore/component/ui/teach/UITeachLayerBase.h"

#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/ui/teach/TeachManager.h"

namespace cc {
namespace {

constexpr const char* kName = "_teach";
constexpr float kAlphaThreshold = 0.5f;

} // namespace

UITeachLayerBase::UITeachLayerBase() : _clippingNode(engine::ClippingNode::create(engine::Node::create()))
{
    setUIElementName(kName, kName);
    engine::TouchListener& listener = listenToTouches(true);
    // The listener goes through the virtual methods, so a derived layer can override how it
    // handles touches.
    listener.onTouchBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    listener.onTouchMoved = [this](engine::Touch& touch) { onTouchMoved(touch); };
    listener.onTouchEnded = [this](engine::Touch& touch) { onTouchEnded(touch); };
    scheduleUpdate();

    // Inverted, the stencil cuts holes instead of limiting the drawing to its shapes; while it has
    // no children, nothing is cut out.
    _clippingNode->setInverted(true);
    // Holds until a step sets its own threshold through TeachStep::prepare.
    _clippingNode->setAlphaThreshold(kAlphaThreshold);
    addChild(_clippingNode.get());
}

void UITeachLayerBase::beginStep()
{
    _stepFrames = 0;
    _stepLife.expireLifeTokens();
}

void UITeachLayerBase::update(float seconds)
{
    // A step that begins during this update has not had its frame 0 yet, and may be waiting for it.
    const engine::LifeToken step = getStepToken();
    TeachManager::getInstance().update(this, seconds);
    if (!step.expired())
        ++_stepFrames;
}

bool UITeachLayerBase::onTouchBegan(engine::Touch& touch)
{
    return TeachManager::getInstance().doTouchBegan(this, touch);
}

void UITeachLayerBase::onTouchMoved(engine::Touch& touch)
{
    TeachManager::getInstance().doTouchMoved(this, touch);
}

void UITeachLayerBase::onTouchEnded(engine::Touch& touch)
{
    TeachManager::getInstance().doTouchEnded(this, touch);
}

float UITeachLayerBase::getDataValueByName(const std::string& name) const
{
    return orEmpty(valueAt(_values, name));
}

void UITeachLayerBase::changeDataValueByName(const std::string& name, float delta)
{
    // Looks the name up without operator[], which would create the missing entry.
    if (float* value = valueAt(_values, name))
        *value += delta;
}

} // namespace cc
