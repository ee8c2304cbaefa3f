/*
 * Drives one skeleton node from an action index, and keeps the flip, blend, rate and play-over
 * function in members so that they outlast the node. Both `init` and `setActionID` first note
 * whether the action has a name; only a named one goes on to `buildSkeleton` and `startAction`.
 * From then on `update` switches the skeleton's own schedule on and off, and `visit` sets its time
 * scale. The skeleton can be null, so code that touches it has to check first or run after
 * `buildSkeleton`.
 */
#include "vornCore/component/animation/rig/RigAniPlayer.h"

#include "engine/core/Scheduler.h"
#include "engine/rig/SkeletonNode.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/RigAnimationData.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

namespace cc {

namespace {

/// An action starts about a frame in.
constexpr float kHeadStart = 0.016f;
// `setExDuration(3)` therefore holds the skeleton still for 6 visits, and the seventh runs again.
constexpr int kVisitsPerExFrame = 2;

} // namespace

RigAniPlayer* RigAniPlayer::createWithData(std::shared_ptr<RigAnimationData> data, const AnimationID& id)
{
    if (!data)
        return nullptr;

    auto* player = engine::makeAutoreleased<RigAniPlayer>();
    player->_aniID = id.aniID;
    player->init(std::move(data), id.actionID, id.state);
    player->setSelfUpdate(id.selfUpdate);
    return player;
}

RigAniPlayer* RigAniPlayer::create(const AnimationID& id)
{
    return createWithData(EditorDataManager::getInstance().getRigAnimationDataBy(id.aniID), id);
}

RigAniPlayer* RigAniPlayer::create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                                   AniPlayType type)
{
    return create({aniID, actionID, sequenceID, selfUpdate, state, type});
}

RigAniPlayer* RigAniPlayer::create(const std::string& name, int actionID, int sequenceID, bool selfUpdate,
                                   AniPlayState state, AniPlayType type)
{
    const int aniID = SceneCommonDataManager::getInstance().getClassIDByAniFileName(name);
    return createWithData(EditorDataManager::getInstance().getRigAnimationDataBy(name),
                          {aniID, actionID, sequenceID, selfUpdate, state, type});
}

// The copy starts the action from its beginning and shares the data. Flip, blend, rate and the
// play-over function are not handed on.
BaseAniPlayer* RigAniPlayer::clone(bool) const
{
    return createWithData(_data, {.aniID = _aniID, .actionID = _actionID, .state = _state});
}

bool RigAniPlayer::init(std::shared_ptr<RigAnimationData> data, int actionID, AniPlayState state)
{
    _data = std::move(data);
    _actionID = actionID;
    _state = state;
    _over = false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    // Cleared before `noteWhetherListed`, which would otherwise rewire the listener of the
    // previous node. Null data counts as unlisted, because `getActionName` then gives an empty
    // name, so `buildSkeleton` is not reached and never reads it.
    _skeleton = nullptr;
    noteWhetherListed();
    if (!_unlisted) {
        buildSkeleton();
        startAction(0);
    }
    return true;
}

// Has to run after `_data` and `_actionID` are set and on each request for an action, as the
// recorded turn is what delays the end of an unlisted one in `update`.
void RigAniPlayer::noteWhetherListed()
{
    _unlisted = getActionName().empty();
    _askedInTurn = engine::Scheduler::getInstance().getTurn();
    connectPlayOver();
}

void RigAniPlayer::connectPlayOver()
{
    // What the skeleton still shows in place of an unlisted action is no longer asked for.
    if (_skeleton)
        _skeleton->getState().listeners.onComplete = _unlisted ? nullptr : _playOver;
}

void RigAniPlayer::buildSkeleton()
{
    // Also after a reset to another skeleton: the new node takes the flip, the blend and the play-over function that
    // were set on the player, or it would show unmirrored, in the plain blend, and its end would go unheard.
    _skeleton = engine::rig::SkeletonNode::create(_data->skeletonData);
    _skeleton->setCascadeColorEnabled(true);
    _skeleton->setCascadeOpacityEnabled(true);
    _skeleton->getSkeleton().setFlippedX(_flippedX);
    _skeleton->setBlendFunc(_customBlend.value_or(engine::BlendFunc::premultiplied()));
    addChild(_skeleton);
    // Matches the state that `update` compares with, so that a skeleton built while the player is
    // hidden is stopped by the next update.
    _skeletonUpdateScheduled = true;
    connectPlayOver();
}

std::string RigAniPlayer::getActionName() const
{
    return _data ? _data->getActionNameByIndex(_actionID) : std::string();
}

// Needs a skeleton and a listed action. Every state but `Once` loops. The head start comes second
// because it moves the animation that has just been set.
void RigAniPlayer::startAction(int track)
{
    _skeleton->setAnimation(track, getActionName(), _state != AniPlayState::Once);
    _skeleton->advance(kHeadStart);
}

// Without `force`, asking for the current action changes nothing, so it plays on instead of
// starting over. An unlisted action is still stored and clears `_over`, but returns before the
// skeleton is touched.
void RigAniPlayer::setActionID(int action, bool force, int track)
{
    if (!force && action == _actionID)
        return;

    _actionID = action;
    _over = false;
    noteWhetherListed();
    if (_unlisted)
        return;
    // A player made with an action that its file does not list has waited for one that it does.
    if (!_skeleton)
        buildSkeleton();
    startAction(track);
    // The box is looked up by `_actionID`, so this has to follow its assignment above. Player and
    // skeleton get the same size.
    setContentSize(getCollisionBox().size);
    _skeleton->setContentSize(getContentSize());
}

void RigAniPlayer::reset()
{
    setActionID(_actionID, true, 0);
}

// When the lookup gives the very data already in use, the skeleton is kept and only the action
// restarts. Other data, or none, retires the node and goes through `init` again; the play-over
// function stays and is connected to the new skeleton.
void RigAniPlayer::resetAnimation(const AnimationID& id)
{
    auto data = EditorDataManager::getInstance().getRigAnimationDataBy(id.aniID);
    _aniID = id.aniID;
    if (data == _data) {
        _state = id.state;
        setActionID(id.actionID, true, 0);
        return;
    }

    // The outgoing node loses its listeners first, so that a late completion cannot be taken for
    // the end of the new action.
    if (_skeleton)
        _skeleton->getState().listeners = {};
    retireNode(_skeleton);
    init(std::move(data), id.actionID, id.state);
}

// The state is stored before the restart because `startAction` reads it to choose looping. For
// `Once` this replaces whatever play-over function was set, so a caller with its own has to set it
// after this call.
void RigAniPlayer::setPlayState(AniPlayState state, bool)
{
    _state = state;
    reset();
    if (state == AniPlayState::Once)
        setPlayOverFunction(engine::guarded(this, [this](void*) { _over = true; }));
}

int RigAniPlayer::getActionCount() const
{
    return _data ? _data->getActionCount() : 0;
}

void RigAniPlayer::breakTrack(int track)
{
    if (_skeleton)
        _skeleton->breakTrack(track);
}

void RigAniPlayer::setPlayOverFunction(PlayOverFunction function)
{
    _playOver = std::move(function);
    connectPlayOver();
}

void RigAniPlayer::setExDuration(int frames)
{
    _exDuration = frames * kVisitsPerExFrame;
}

void RigAniPlayer::setPlayRate(float rate)
{
    _playRate = rate;
    if (_skeleton)
        _skeleton->setTimeScale(rate);
}

// Stored even without a skeleton, since `buildSkeleton` reads the member when one is made.
void RigAniPlayer::setFlippedX(bool flipped)
{
    _flippedX = flipped;
    if (_skeleton)
        _skeleton->getSkeleton().setFlippedX(flipped);
}

void RigAniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend)
{
    _customBlend = blend;
    if (_skeleton)
        _skeleton->setBlendFunc(blend);
}

// Only the skin counts here; an empty name leaves the current one on.
void RigAniPlayer::setI18nFunc(I18nFunction, const std::string& skin)
{
    if (_skeleton && !skin.empty())
        _skeleton->setSkin(skin);
}

// The colour is held by the skeleton node, not by the player, so white stands in while there is no
// node.
engine::Color3B RigAniPlayer::getColor() const
{
    return _skeleton ? _skeleton->getColor() : engine::Color3B::white();
}

void RigAniPlayer::setColor(engine::Color3B color)
{
    if (_skeleton)
        _skeleton->setColor(color);
}

engine::ProgramState* RigAniPlayer::getBaseGLProgramState() const
{
    return _skeleton ? _skeleton->getGLProgramState() : nullptr;
}

void RigAniPlayer::setGLProgramState(engine::ProgramState* state)
{
    if (_skeleton)
        _skeleton->setGLProgramState(state);
}

engine::Rect RigAniPlayer::getAttackBox() const
{
    return _data ? _data->getAttackBox(_actionID) : engine::Rect();
}

// Depends on the data and the action index alone, so it also answers before a skeleton exists.
engine::Rect RigAniPlayer::getCollisionBox() const
{
    return _data ? _data->getCollisionBox(_actionID) : engine::Rect();
}

// Gives the bounding boxes in the pose of the moment, one polygon for each matching slot. An empty
// name matches every box.
std::vector<BaseAniPlayer::Polygon> RigAniPlayer::getCollisionPolygons(const std::string& name) const
{
    if (!_skeleton)
        return {};

    std::vector<Polygon> polygons;
    const engine::rig::Skeleton& skeleton = _skeleton->getSkeleton();
    for (const engine::rig::Slot& slot : skeleton.slots()) {
        const auto* box = skeleton.attachmentOf(slot);
        if (!box || !box->isBoundingBox() || (!name.empty() && box->name != name))
            continue;
        // The points are moved in the copy just added to the list, which leaves the attachment's
        // own polygon as it was for the next call.
        for (engine::Vec2& point : polygons.emplace_back(box->polygon))
            point = slot.bone->world * point;
    }
    return polygons;
}

// If the flag kept a false from before the player left the scene, a hidden player would find it
// equal to `shouldRun` in `update` and would leave the freshly scheduled skeleton running.
void RigAniPlayer::onEnter()
{
    BaseAniPlayer::onEnter();
    _skeletonUpdateScheduled = true; // the skeleton has just scheduled itself
    scheduleUpdate();
}

void RigAniPlayer::update(float)
{
    const bool shouldRun = !isPausedByHiding();
    if (!getParent())
        return;
    // As a clip's unknown action, an unlisted one that plays once ends at once; but in a later turn than the one that
    // asked for it, when whoever asked has put its own play-over function in place.
    const bool askedEarlier = engine::Scheduler::getInstance().getTurn() > _askedInTurn;
    // An action asked for in turn 10 is reported at the first update of turn 11 or later. `_over`
    // keeps a finished action from being reported again.
    if (shouldRun && _state == AniPlayState::Once && _unlisted && askedEarlier && !_over)
        reportPlayOver();
    // Schedules only on a change, not on each update.
    if (!_skeleton || shouldRun == _skeletonUpdateScheduled)
        return;

    _skeletonUpdateScheduled = shouldRun;
    if (shouldRun)
        _skeleton->scheduleUpdate();
    else
        _skeleton->unscheduleUpdate();
}

// The freeze counts down even without a skeleton, so a skeleton built later is held only for the
// visits that are left.
void RigAniPlayer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform)
{
    const bool frozen = _exDuration > 0;
    if (frozen)
        --_exDuration;
    if (!_skeleton)
        return;

    // Written on each visit, which ends a freeze without further code and also gives a newly built
    // skeleton the stored rate.
    _skeleton->setTimeScale(frozen ? 0 : _playRate);
    BaseAniPlayer::visit(renderer, parentTransform);
}

} // namespace cc
