/*
 * Chooses the player for an animation by the data files that exist, and holds the behaviour that
 * clip and skeletal players share. The static create functions end in `createPlayer`, which
 * reports an animation that cannot be played. Key-frame queries without a step use the current
 * action and step, then go to the source that `getKeyFrames` gives. `retireNode` lets a player be
 * replaced even from inside its own callback.
 */
#include "vornCore/component/animation/BaseAniPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "vornCore/component/animation/clip/ClipAniPlayer.h"
#include "vornCore/component/animation/rig/RigAniPlayer.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

namespace cc {

namespace {

const std::string& nameOf(int aniID)
{
    return SceneCommonDataManager::getInstance().getAniFileNameByClassID(aniID);
}

AniPlayerType playerTypeOf(const std::string& name)
{
    const auto& config = GlobleConfig::getInstance();
    auto& files = engine::FileUtils::getInstance();
    // The clip file is tried first, so it wins when both files exist. The result is not
    // remembered: an `AniPlayer` reset looks once to compare the kinds and again in `create` if
    // they differ.
    if (files.isFileExist(config.getAnimationDataPath(name)))
        return AniPlayerType::Clip;
    return files.isFileExist(config.getRigAnimationDataPath(name)) ? AniPlayerType::Rig : AniPlayerType::None;
}

/// `arguments` name the animation again, by id or by name.
template <class... Arguments>
BaseAniPlayer* createPlayer(const std::string& name, const Arguments&... arguments)
{
    // Stays null when neither file exists, and so reaches the report below. The name serves to
    // choose the kind and to report; the player itself gets only the arguments.
    BaseAniPlayer* player = nullptr;
    if (const AniPlayerType type = playerTypeOf(name); type == AniPlayerType::Clip)
        player = ClipAniPlayer::create(arguments...);
    else if (type == AniPlayerType::Rig)
        player = RigAniPlayer::create(arguments...);

    // A skeleton whose list of actions could not be read would show nothing, and never report an end.
    if (player && player->getActionCount() > 0)
        return player;
    // Logged the first time a game asks for it, as every missing asset is; the caller still gets its null.
    engine::reportMissingAsset("animation", name);
    return nullptr;
}

} // namespace

AniPlayerType BaseAniPlayer::getPlayerType(const AnimationID& id)
{
    // Looks only for files, so it can answer Clip or Rig for an animation that `create` still
    // refuses because it has no actions.
    return playerTypeOf(nameOf(id.aniID));
}

BaseAniPlayer* BaseAniPlayer::create(const AnimationID& id)
{
    // A negative id is how data says "no animation": nothing is missing.
    return id.aniID < 0 ? nullptr : createPlayer(nameOf(id.aniID), id);
}

BaseAniPlayer* BaseAniPlayer::create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                                     AniPlayType type)
{
    // The braces fill `AnimationID` by position, so this order must follow the order of its
    // fields.
    return create({aniID, actionID, sequenceID, selfUpdate, state, type});
}

BaseAniPlayer* BaseAniPlayer::create(const std::string& name, int actionID, int sequenceID, bool selfUpdate,
                                     AniPlayState state, AniPlayType type)
{
    // The first name selects the kind of player, the second is the player's own argument. There is
    // no quiet case as with a negative id: an unknown name is reported.
    return createPlayer(name, name, actionID, sequenceID, selfUpdate, state, type);
}

void BaseAniPlayer::setSelfUpdate(bool selfUpdate)
{
    _selfUpdate = selfUpdate;
    if (selfUpdate)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void BaseAniPlayer::setFlippedX(bool flipped)
{
    // Compared before the assignment, so setting the same value asks for no rebuild. `|=` keeps a
    // rebuild that is already due for another reason.
    _dirty |= flipped != _flippedX;
    _flippedX = flipped;
}

bool BaseAniPlayer::isPausedByHiding() const
{
    // Looks at the direct parent only: neither a hidden grandparent nor the player's own
    // visibility counts. Inside an `AniPlayer` the parent is that node.
    return _pauseWhenHidden && getParent() && !getParent()->isVisible();
}

void BaseAniPlayer::reportPlayOver()
{
    // Set before the call, so that the function sees `isOver()` as true, and an action it starts
    // is not marked as over afterwards.
    _over = true;
    // A copy, because the function may replace itself.
    if (const PlayOverFunction playOver = _playOver)
        playOver(nullptr);
}

int16_t BaseAniPlayer::getKeyFrameBaseData(KeyFrameBaseType type) const
{
    return getKeyFrameBaseData(_actionID, _sequenceID, type);
}

int16_t BaseAniPlayer::getKeyFrameBaseData(int action, int step, KeyFrameBaseType type) const
{
    // A player without key-frame data gives 0, which a stored value can be as well;
    // `isKeyFrameBaseDataExist` tells the two apart.
    return getKeyFrames() ? getKeyFrames()->getKeyFrameBaseData(action, step, type) : 0;
}

int16_t BaseAniPlayer::getKeyFrameCustomData(int id) const
{
    // Takes the step at the moment of the call, so the answer can change as the animation
    // advances.
    return getKeyFrameCustomData(_actionID, _sequenceID, id);
}

int16_t BaseAniPlayer::getKeyFrameCustomData(int action, int step, int id) const
{
    return getKeyFrames() ? getKeyFrames()->getKeyFrameCustomData(action, step, id) : 0;
}

engine::Rect BaseAniPlayer::getKeyFrameCustomZoneData(int id) const
{
    return getKeyFrameCustomZoneData(_actionID, _sequenceID, id);
}

engine::Rect BaseAniPlayer::getKeyFrameCustomZoneData(int action, int step, int id) const
{
    // Without key-frame data this is a default rectangle, so ask `isKeyFrameCustomZoneDataExist`
    // first where the difference matters.
    return getKeyFrames() ? getKeyFrames()->getKeyFrameCustomZoneData(action, step, id) : engine::Rect();
}

bool BaseAniPlayer::isKeyFrameBaseDataExist(KeyFrameBaseType type) const
{
    return isKeyFrameBaseDataExist(_actionID, _sequenceID, type);
}

bool BaseAniPlayer::isKeyFrameBaseDataExist(int action, int step, KeyFrameBaseType type) const
{
    // False, too, for a player that has no key-frame data at all.
    return getKeyFrames() && getKeyFrames()->isKeyFrameBaseDataExist(action, step, type);
}

bool BaseAniPlayer::isKeyFrameCustomDataExist(int id) const
{
    return isKeyFrameCustomDataExist(_actionID, _sequenceID, id);
}

bool BaseAniPlayer::isKeyFrameCustomDataExist(int action, int step, int id) const
{
    return getKeyFrames() && getKeyFrames()->isKeyFrameCustomDataExist(action, step, id);
}

bool BaseAniPlayer::isKeyFrameCustomZoneDataExist(int id) const
{
    return isKeyFrameCustomZoneDataExist(_actionID, _sequenceID, id);
}

bool BaseAniPlayer::isKeyFrameCustomZoneDataExist(int action, int step, int id) const
{
    return getKeyFrames() && getKeyFrames()->isKeyFrameCustomZoneDataExist(action, step, id);
}

void retireNode(engine::Node* node)
{
    // Null is accepted, so `AniPlayer::resetAnimation` can pass a player that it does not have.
    if (!node)
        return;
    node->setVisible(false);
    // A play-over function may reset the `AniPlayer` while the old player's update is still on the
    // stack. Removing the node at once could destroy it there, so it stays a hidden child until
    // the posted call runs.
    engine::post(node, [node] { node->removeFromParent(); });
}

} // namespace cc
