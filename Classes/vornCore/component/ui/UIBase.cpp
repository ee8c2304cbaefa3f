// An element's names, its elements and its enter and out actions.
#include "vornCore/component/ui/UIBase.h"

#include "engine/action/Actions.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/ui/UIManager.h"

namespace cc {

bool UIBase::init()
{
    setCascadeColorAndOpacityEnabled(true);
    return true;
}

void UIBase::setCascadeColorAndOpacityEnabled(bool enabled)
{
    setCascadeColorEnabled(enabled);
    setCascadeOpacityEnabled(enabled);
}

void UIBase::onEnter()
{
    // Enter callbacks run after the node's own enter and exit callbacks before its own exit, so
    // both see the node between those two steps.
    Node::onEnter();
    enterList(this);
}

void UIBase::onExit()
{
    exitList(this);
    Node::onExit();
    UIManager::getInstance().removeUIRefreshFunction(this);
    UIManager::getInstance().removeUIRefreshByNameFunction(this);
}

void UIBase::setUIElementName(const std::string& form, const std::string& element)
{
    _formName = form;
    _elementName = element;
    _layout = {form, element};
    // With an empty element name the alignment stays as it was, -1 at first, which
    // `onChildCreateComplete` reads as no alignment.
    if (!element.empty())
        _alignment = _layout[FormDataType::Alignment];
}

void UIBase::initFromLayout(const std::string& form, const std::string& element)
{
    // Has to come first, because it fills the `_layout` that the next two steps read.
    setUIElementName(form, element);
    initFromLayout(_layout);
    if (_layout.startsHidden())
        setVisible(false);
}

void UIBase::initFromLayout(const LayoutValues& layout)
{
    // The qualified call keeps a subclass's `init` from running in the middle of its own set-up.
    UIBase::init();
    _zOrder = layout[FormDataType::ZOrder];
    // Stored before placing, which takes both size and position from this rectangle.
    _layoutRect = layout.rect();
    placeByAnchorType(UIAnchorType::Center);
}

void UIBase::applyCommonValues(const ControlValues& values)
{
    setAnchorType(UIAnchorType(values.integer(ControlValues::kAnchor)));
    setActionIds(values.integer(ControlValues::kEnterAction), values.integer(ControlValues::kOutAction));
}

void UIBase::addElement(UIBase* child)
{
    if (!child || child->getParent())
        return;
    listElement(child);
    addChild(child, child->_zOrder);
    // Until now the child had no parent, so its position was a world position. With an unscaled
    // parent whose origin is at (100, 50), a child at (130, 90) ends up at (30, 40), and that also
    // becomes its home position.
    child->placeAt(convertToNodeSpace(child->getPosition()));
}

// Skips elements that have died and holds the others by strong reference. Callers loop over this
// copy, so a callback may add, remove or release elements without upsetting the loop.
std::vector<engine::RefPtr<UIBase>> UIBase::getElements() const
{
    std::vector<engine::RefPtr<UIBase>> elements;
    for (UIBase* element : _elements)
        if (element)
            elements.emplace_back(element);
    return elements;
}

void UIBase::removeFromParentAndCleanup(bool cleanup)
{
    // Done before the base call, since the parent can no longer be found once the node is
    // detached.
    if (UIBase* parent = getParentElement())
        std::erase(parent->_elements, this);
    Node::removeFromParentAndCleanup(cleanup);
}

UIBase* UIBase::findChildByName(const std::string& form, const std::string& element)
{
    const auto& index = UIManager::getInstance().getUIDataIndexByName(form, element);
    return findChildByIndex(index.formIndex, index.elementIndex);
}

// Searches depth first in the order added, and the first match wins. Children that were attached
// without being listed are not visited.
UIBase* UIBase::findChildByIndex(int formIndex, int elementIndex)
{
    if (formIndex < 0 || elementIndex < 0)
        return nullptr;
    if (_layout == LayoutValues(formIndex, elementIndex))
        return this;
    for (UIBase* element : _elements)
        if (UIBase* found = element ? element->findChildByIndex(formIndex, elementIndex) : nullptr)
            return found;
    return nullptr;
}

void UIBase::onFormReady()
{
    // The element settles its own place first, because those below convert their world points into
    // its space.
    onFormReadyLogic();
    for (UIBase* element : getElements())
        element->onFormReady();
}

void UIBase::beforeRunEnterAction()
{
    for (UIBase* element : getElements())
        element->beforeRunEnterAction();
}

void UIBase::setActionIds(int enterAction, int outAction)
{
    _enterAction = enterAction;
    _outAction = outAction;
}

void UIBase::runEnterActionBy(const ActionWrapper& wrap)
{
    // Skipping leaves out the whole subtree: the elements below are not started from here, and
    // `enterActionList` is not called.
    if (UIManager::getInstance().isElementSkipEnterAction(_formName, _elementName))
        return;
    // An earlier out action, or an enter action cut short, may have left it elsewhere.
    setPosition(_homePosition);
    startAction(_enterAction, kEnterActionTag, wrap);
    // The wrapper applies to this element alone; those below start their enter actions without
    // one.
    for (UIBase* element : getElements())
        element->runEnterAction();
    enterActionList(this);
}

void UIBase::runOutActionBy(const ActionWrapper& wrap)
{
    startAction(_outAction, kOutActionTag, wrap);
    for (UIBase* element : getElements())
        if (sharesOutActionWith(*element))
            element->runOutAction();
    outActionList(this);
}

void UIBase::startAction(int id, int tag, const ActionWrapper& wrap)
{
    // Both tags are cleared, even when there is no new action, so that an out action never runs
    // alongside an unfinished enter action on the same element.
    stopAllActionsByTag(kEnterActionTag);
    stopAllActionsByTag(kOutActionTag);
    // Without an action of its own, the element still runs what the wrapper makes from null, but
    // `tag` is not set on it here.
    if (id != kNoAction)
        GameActionLibrary::getInstance().runActionByNodeBy(this, id, wrap, tag);
    else if (wrap)
        runAction(wrap(nullptr));
}

engine::Action* UIBase::createUIEaseAction(UIEaseType type, engine::Action* action)
{
    using enum engine::Ease;
    // Both enumerations list each family as in, out and in-out.
    static constexpr std::array kFamilies{BackIn, BounceIn, CircIn,  CubicIn, ElasticIn,
                                          ExpoIn, QuadIn,   QuartIn, QuintIn, SineIn};
    constexpr int kVariants = 3;
    if (!action || type < UIEaseType::BackIn || type > UIEaseType::SineInOut)
        return nullptr;
    // The quotient picks the family and the remainder the variant. CubicInOut is number 11: 11 / 3
    // = 3 gives CubicIn, and 11 % 3 = 2 moves two places on to its in-out form. The range check
    // above keeps the index inside the table.
    return engine::act::ease(engine::Ease(int(kFamilies[size_t(type) / kVariants]) + int(type) % kVariants), action);
}

} // namespace cc
