/*
 * Starts animations, delays and pop-ups for the world map and chains what follows them through
 * `Done` callbacks. The box functions all go through startAction, which clears the callback of the
 * previous action before a new one is set. A missing box or form does not break the chain:
 * playOnce calls `then` directly, and popUpThen hands its exit callback to runAfter.
 */
#include "world_map/MapSteps.h"

#include "board/level/LevelMapManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "screens/forms/UIFormStandby.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIAniBox.h"
#include "world_map/ScrollMap.h"

#include <algorithm>

using namespace engine;

namespace world_map {
namespace {

/// Null when the box has no such action.
cc::BaseAniPlayer* startAction(cc::UIAniBox* box, int action, cc::AniPlayState state)
{
    cc::BaseAniPlayer* player = box ? box->getBasePlayer() : nullptr;
    if (!player || action >= player->getActionCount())
        return nullptr;
    player->setPlayState(state, true);
    player->setActionID(action, true, 0);
    // Cleared on each start, so playOnce has to set its own callback after this function has
    // returned.
    player->setPlayOverFunction({});
    return player;
}

} // namespace

const UserRef& progress()
{
    return UserManager::getInstance().getUserRef();
}

int lastLevel()
{
    constexpr int kMostLevels = 1000;
    return std::min(LevelMapManager::getInstance()->getLevelCount(), kMostLevels);
}

int teachingLevelCount()
{
    return int(ScrollMap::_forTeachingLevelCount);
}

void playLoop(cc::Rig* rig, const std::string& animation)
{
    if (rig)
        rig->setAnimation(0, animation, true);
}

void playThenLoop(cc::Rig* rig, const std::string& first, const std::string& loop, Done then)
{
    // The loop starts before `then` runs, so an animation that `then` starts on the same rig is
    // not replaced by it.
    effects::playOnce(rig, first, [rig, loop, then = std::move(then)] {
        playLoop(rig, loop);
        if (then)
            then();
    });
}

void playLoop(cc::UIAniBox* box, int action)
{
    startAction(box, action, cc::AniPlayState::Loop);
}

void playOnce(cc::UIAniBox* box, int action, Done then)
{
    cc::BaseAniPlayer* player = startAction(box, action, cc::AniPlayState::Once);
    if (!then)
        return;
    if (player) // posted, because `then` may replace the function that calls it
        player->setPlayOverFunction([box, then = std::move(then)](void*) { post(box, then); });
    else
        then();
}

void playThenLoop(cc::UIAniBox* box, int first, int loop)
{
    // Without a box or the `first` action, playLoop is called at once.
    playOnce(box, first, [box, loop] { playLoop(box, loop); });
}

void runAfter(Node* node, float seconds, Done step)
{
    node->runAction(act::sequence({act::delay(seconds), act::call(std::move(step))}));
}

cc::UIBase* popUpThen(const std::string& name, Node* owner, Done closed)
{
    // Posted, because a pop-up also leaves with its scene, when nothing may follow.
    auto onExit = guarded(owner, [owner, closed = std::move(closed)] {
        post(owner, [owner, closed] {
            // Tested on delivery rather than on exit, so that an owner leaving together with the
            // pop-up is found to be no longer running.
            if (owner->isRunning())
                closed();
        });
    });

    cc::UIBase* root = cc::UIManager::getInstance().popUpFormByName(name);
    if (!root) {
        // Goes through an action even at zero seconds, so the caller has its null result before
        // `closed` can run.
        runAfter(owner, 0, onExit);
        return nullptr;
    }
    cc::UIBase* form = cc::UIManager::formAs<cc::UICustomBase*>(root);
    form = form ? form : root;
    form->setOnExitCallback(onExit);
    return form;
}

void openStandby(int level)
{
    cc::UIBase* root = cc::UIManager::getInstance().popUpFormByName("standby");
    if (auto* form = cc::UIManager::formAs<vorn::UIFormStandby*>(root))
        form->initWithLevelId(level);
}

} // namespace world_map
