/*
 * Turns the animation records of a layout into ids and players and attaches the players to their
 * controls, where they pause while hidden.
 */
#include "vornCore/component/ui/box/UIAnimations.h"

#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/ui/UIManager.h"

namespace cc {
namespace {

const std::string& fileOf(const LayoutAnimation& animation)
{
    return UIManager::getInstance().getAniFileNameByUIAniID(animation.uiAniID);
}

} // namespace

AnimationID toAnimationID(const LayoutAnimation& animation)
{
    return {SceneCommonDataManager::getInstance().getClassIDByAniFileName(fileOf(animation)), animation.action};
}

AniPlayer* addLayoutPlayer(engine::Node& control, const LayoutAnimation& animation, int z)
{
    if (animation.uiAniID < 0)
        return nullptr;
    // Sequence 3 gives a player that stands still at 3; -1 gives one that loops from 0.
    const bool holdsFrame = animation.sequence >= 0;
    AniPlayer* player = AniPlayer::create(fileOf(animation), animation.action, holdsFrame ? animation.sequence : 0,
                                          true, holdsFrame ? AniPlayState::Over : AniPlayState::Loop);
    if (player && holdsFrame)
        player->getPlayer()->setSequenceID(animation.sequence); // a new player starts at its first step
    return addPlayer(control, player, z);
}

AniPlayer* addPlayer(engine::Node& control, AniPlayer* player, int z)
{
    // Null passes straight through, so callers can hand over the result of AniPlayer::create
    // without testing it.
    if (player) {
        player->getPlayer()->setPauseWhenHidden(true);
        control.addChild(player, z);
    }
    return player;
}

} // namespace cc
