/*
 * Shows a progress bar that fills from empty to full in one second and then calls onFinished. Each
 * start empties the bar first, and nothing fills while `enabled` is off.
 */
#include "world_map/panels/LoadingBar.h"

#include "board_view/motion/MultiProgressFromTo.h"
#include "board_view/motion/MultiProgressTimer.h"
#include "engine/action/Actions.h"
#include "vornCore/component/ui/UIManager.h"

namespace act = engine::act;

namespace {

constexpr float kFull = 100;
constexpr float kFillSeconds = 1;

} // namespace

bool LoadingBar::init()
{
    _bar = MultiProgressTimer::create({{"img/bar_loading2.png", kFull, {}}}, MultiProgressTimer::Direction::Right);
    _bar->setPercentage(0);

    // Without the form's control or its groove the bar hangs on the nearest node there is, so it
    // still works without the frame.
    Node* holder = this;
    if (cc::UIBase* control = cc::UIManager::getInstance().createUIControlByName("maplist", "bt4", true)) {
        control->setPosition(0, 0);
        addChild(control);
        if (cc::UIBase* groove = control->findElement("tb2"))
            holder = groove;
    }
    holder->addChild(_bar);
    setVisible(false);
    return true;
}

void LoadingBar::setProgressBarEnable(bool on)
{
    setVisible(enabled && on);
    if (!enabled)
        return;
    // Stopping the old run keeps its onFinished from firing after the bar is hidden or restarted.
    _bar->stopAllActions();
    _bar->setPercentage(0);
    if (on)
        _bar->runAction(act::sequence({MultiProgressFromTo::create(kFillSeconds, 0, kFull), act::call(onFinished)}));
}
