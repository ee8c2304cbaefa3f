/*
 * Switches a control between forms that are built on demand and then kept by weak pointer, so one
 * destroyed elsewhere can be built again. show sends the old layer out, makes the index current,
 * and then builds or reuses the new layer and runs its enter action. configure must come first, as
 * without form names show ignores any index.
 */
#include "vornCore/component/ui/toggle/UILayerSwitcher.h"

#include "vornCore/component/ui/UIManager.h"

#include <algorithm>

namespace cc {

void UILayerSwitcher::configure(Settings settings)
{
    _settings = std::move(settings);
    _layers.assign(_settings.formNames.size(), nullptr);
    _builtPosition = _control.getWorldPosition();
}

void UILayerSwitcher::show(int index)
{
    if (!has(index) || index == _current)
        return;

    const int z = _control.getElementZOrder() + std::clamp(_settings.zOffset, INT16_MIN, INT16_MAX);
    if (UIBase* old = getLayer(_current)) {
        // With the control at 10 and an offset of 5 the new layer gets 15, and the old one 14 or
        // 16 while it leaves.
        old->setLocalZOrder(_settings.oldLayerBelow ? z - 1 : z + 1);
        old->runOutAction();
    }
    _current = index;

    // The control's own enter action reaches all its elements, and must not bring the others back.
    UIManager& manager = UIManager::getInstance();
    for (const UIBase* layer : _layers)
        if (layer)
            manager.registerSkipEnterActionElement(layer->getFormName(), layer->getElementName());
    const std::string& name = _settings.formNames[size_t(index)];
    manager.unRegisterSkipEnterActionElement(name, name);

    if (UIBase* layer = getLayer(index) ? getLayer(index) : build(index)) {
        layer->setLocalZOrder(z);
        layer->runEnterAction();
    }
}

void UILayerSwitcher::replay()
{
    if (UIBase* layer = getLayer(_current)) {
        layer->runOutAction();
        layer->runEnterAction();
    }
}

bool UILayerSwitcher::isHiddenLayer(const UIBase& element) const
{
    return &element != getLayer(_current) &&
           std::ranges::any_of(_layers, [&](const UIBase* layer) { return layer == &element; });
}

UIBase* UILayerSwitcher::build(int index)
{
    UIBase* layer = UIManager::getInstance().createFormByName(_settings.formNames[size_t(index)], false);
    if (layer) {
        _control.addElement(layer);
        // Adds the control's movement since configure: moved by 30 to the right, it gets its layer
        // 30 further right.
        layer->placeAt(layer->getPosition() + _control.getWorldPosition() - _builtPosition);
    }
    return _layers[size_t(index)] = layer;
}

void UILayerSwitcher::stopSkipping()
{
    for (const std::string& name : _settings.formNames)
        UIManager::getInstance().unRegisterSkipEnterActionElement(name, name);
}

} // namespace cc
