/*
 * Takes a guide from step to step and passes the layer's touches and updates to the callbacks
 * registered for the current step's type. The weak pointer to the layer doubles as the running
 * flag: once it is null, the guide is over and events from the old layer find no type. Callbacks
 * must be registered before a guide reaches a step that needs them.
 */
#include "vornCore/component/ui/teach/TeachManager.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/teach/TeachDataManager.h"
#include "vornCore/component/ui/teach/UITeachLayerBase.h"

namespace cc {

TeachManager::TeachManager() = default;

TeachManager::~TeachManager() = default;

void TeachManager::registerTeachSourceTypeCallBack(int type, TeachSourceTypeCallBackData&& data)
{
    _types[type] = std::move(data);
}

UITeachLayerBase* TeachManager::getLayer() const
{
    return _layer;
}

void TeachManager::runTeachByIndex(int teach)
{
    engine::Node* parent = UIManager::getInstance().getGuideLayer();
    if (!parent || teach < 0 || teach >= TeachDataManager::getInstance().getTeachDataCount())
        return;
    _teach = teach;
    _layer = UITeachLayerBase::create();
    parent->addChild(_layer);
    enterStep(0);
}

void TeachManager::runNextTeachData()
{
    UIManager::getInstance().setIgnoreScrollCheck(false);
    // In a guide of 3 steps, step 1 leads to step 2, and there 2 + 1 < 3 fails, so the guide ends.
    // When nothing runs, setTeachEnd returns without effect.
    if (isRunning() && _step + 1 < TeachDataManager::getInstance().getTeachDataCountByIndex(_teach))
        enterStep(_step + 1);
    else
        setTeachEnd();
}

void TeachManager::enterStep(int step)
{
    _step = step;
    // Must come before onEnter_, so that the new step starts at frame 0 and a token taken while
    // entering belongs to it, not to the step before.
    _layer->beginStep();
    if (const auto* type = currentType(_layer))
        type->onEnter_(_layer, _teach, _step);
}

void TeachManager::setTeachEnd()
{
    // Kept in a local, since clear() empties the member before the layer is removed.
    UITeachLayerBase* layer = _layer;
    if (!layer)
        return;
    clear();
    UIManager::getInstance().setIgnoreScrollCheck(false); // a guide that is cut short must not leave lists disabled
    engine::post(layer, [this, layer] {
        layer->removeFromParent();
        // The copy keeps the function alive even if the callback assigns a new onTeachEnd while it
        // runs.
        if (const auto callback = onTeachEnd)
            callback();
    });
}

void TeachManager::clear()
{
    _layer = nullptr;
}

const TeachSourceTypeCallBackData* TeachManager::currentType(const UITeachLayerBase* layer) const
{
    // An ended layer can still get events until its posted removal, and must not reach the steps
    // of a guide started since.
    if (!layer || layer != getLayer())
        return nullptr;
    return valueAt(_types, TeachDataManager::getInstance().getTeachDataSourceTypeByIndex(_teach, _step));
}

bool TeachManager::doTouchBegan(UITeachLayerBase* layer, engine::Touch& touch)
{
    const auto* type = currentType(layer);
    return type && type->onTouchBeganCallBack_(layer, touch, _teach, _step);
}

void TeachManager::doTouchMoved(UITeachLayerBase* layer, engine::Touch& touch)
{
    if (const auto* type = currentType(layer))
        type->onTouchMovedCallBack_(layer, touch, _teach, _step);
}

void TeachManager::doTouchEnded(UITeachLayerBase* layer, engine::Touch& touch)
{
    if (const auto* type = currentType(layer))
        type->onTouchEndedCallBack_(layer, touch, _teach, _step);
}

void TeachManager::update(UITeachLayerBase* layer, float seconds)
{
    if (const auto* type = currentType(layer))
        type->onUpdateCallBack_(layer, _teach, _step, seconds);
}

} // namespace cc
