#include "vornCore/component/ui/container/UIClipBox.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/drawn/ClippingNode.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/scene/drawn/Sprite.h"
#include "vornCore/component/ui/container/ChildElements.h"

#include <glm/common.hpp>

namespace cc {
namespace {

enum Value { kAlphaThreshold, kColor, kEnterAction, kOutAction, kStencil, kInverted };

} // namespace

UIClipBox::UIClipBox(const std::string& form, const std::string& element, const UISourceControlData& data)
    : _clip(engine::ClippingNode::create())
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setAnchorPoint({.5f, .5f});
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));

    _clip->setAlphaThreshold(values.number(kAlphaThreshold));
    _clip->setInverted(values.flag(kInverted));
    _clip->setCascadeColorEnabled(true);
    _clip->setCascadeOpacityEnabled(true);
    addChild(_clip);

    const engine::Size size = getContentSize();
    if (values.hasColor(kColor))
        _clip->addChild(engine::ColorLayer::create(values.color(kColor), size.width, size.height));
    if (Node* stencil = values.string(kStencil).empty() ? nullptr : engine::Sprite::create(values.string(kStencil))) {
        stencil->setPosition(glm::trunc(size.toVec2() / 2.f));
        _clip->setStencil(stencil);
    }
}

void UIClipBox::onChildCreateComplete()
{
    engine::post(this, [this] {
        for (UIBase* element : childElementsOf(*this)) {
            element->removeFromParentAndCleanup(false);
            listElement(element);
            _clip->addChild(element);
            element->runEnterAction();
        }
    });
}

} // namespace cc
