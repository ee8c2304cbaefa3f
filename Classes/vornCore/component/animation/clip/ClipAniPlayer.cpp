/*
 * Steps a frame clip through its action and decides when its sprites are rebuilt. Setters for
 * action, sequence, state and type leave the sprites alone: they go through changed, which sets
 * _dirty, and the next runAnimationCall rebuilds before it advances the timer and redraws the
 * outlines. That call comes from visit when the clip updates itself, and from update when a host
 * drives it. A switch to another file waits for a posted task, and until that has run, advance
 * stands still.
 */
#include "vornCore/component/animation/clip/ClipAniPlayer.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Director.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"

#include <algorithm>

namespace cc {

ClipAniPlayer* ClipAniPlayer::createWithData(std::shared_ptr<const AnimationData> data, const AnimationID& id)
{
    if (!data)
        return nullptr;

    auto* player = new ClipAniPlayer(std::move(data));
    player->autorelease();
    player->start(id);
    player->initAllPlayerAniChildren();
    player->setCascadeColorEnabled(true);
    player->setCascadeOpacityEnabled(true);
    player->setSelfUpdate(id.selfUpdate);
    return player;
}

ClipAniPlayer* ClipAniPlayer::create(const AnimationID& id)
{
    return createWithData(EditorDataManager::getInstance().getAnimationDataBy(id.aniID), id);
}

ClipAniPlayer* ClipAniPlayer::create(int aniID, int actionID, int sequenceID, bool selfUpdate, AniPlayState state,
                                     AniPlayType type)
{
    return create({aniID, actionID, sequenceID, selfUpdate, state, type});
}

ClipAniPlayer* ClipAniPlayer::create(const std::string& name, int actionID, int sequenceID, bool selfUpdate,
                                     AniPlayState state, AniPlayType type)
{
    const int aniID = SceneCommonDataManager::getInstance().getClassIDByAniFileName(name);
    return createWithData(EditorDataManager::getInstance().getAnimationDataBy(name),
                          {aniID, actionID, sequenceID, selfUpdate, state, type});
}

BaseAniPlayer* ClipAniPlayer::clone(bool) const
{
    ClipAniPlayer* copy = createWithData(_data, {_aniID, _actionID, _sequenceID, _selfUpdate, _state, _type});
    // createWithData rewinds to the action's start, so the current step has to be set again
    // afterwards. The timer starts at zero, so the copy shows that step for its full duration.
    copy->setSequenceID(_sequenceID);
    copy->setFlippedX(_flippedX);
    copy->setRotation(getRotation());
    copy->setScaleX(getScaleX());
    copy->setScaleY(getScaleY());
    copy->setSuitChangeMap(_suitChange);
    return copy;
}

void ClipAniPlayer::start(const AnimationID& id)
{
    _aniID = id.aniID;
    _actionID = id.actionID;
    _state = id.state;
    _type = id.type;
    changed(true);
}

void ClipAniPlayer::changed(bool restart)
{
    if (restart)
        autoSetSequenceID();
    // Clearing _over lets stepBy report the end again when a clip that had finished is played once
    // more.
    _over = false;
    _dirty = true;
}

void ClipAniPlayer::reset()
{
    changed(true);
}

void ClipAniPlayer::resetAnimation(const AnimationID& id)
{
    const auto data = EditorDataManager::getInstance().getAnimationDataBy(id.aniID);
    if (!data)
        return;

    // Say file A is playing, and B and then A are requested within one turn: B's posted switch is
    // dropped here, and A merely restarts.
    _pendingReset.expireLifeTokens(); // the latest request holds
    _resetPending = data != _data;
    if (!_resetPending)
        return start(id);
    engine::post(_pendingReset, [this, data, id] {
        _resetPending = false;
        // The data is swapped before start, because a backward clip takes its first step from the
        // step count of the new file.
        _data = data;
        start(id);
        initAllPlayerAniChildren();
    });
}

void ClipAniPlayer::setActionID(int action, bool force, int)
{
    // Without force, asking for the action already playing is no restart, so a caller may repeat
    // the request every frame without holding the clip on its first step.
    if (!force && action == _actionID)
        return;
    _actionID = action;
    changed(true);
}

void ClipAniPlayer::setPlayState(AniPlayState state, bool restart)
{
    _state = state;
    changed(restart);
}

void ClipAniPlayer::setPlayType(AniPlayType type, bool restart)
{
    _type = type;
    changed(restart);
}

void ClipAniPlayer::autoSetSequenceID()
{
    // With 5 steps a backward clip starts at 4. An action without steps would give -1, which is
    // raised to 0.
    _sequenceID = _type == AniPlayType::Backward ? std::max(getSequenceCount() - 1, 0) : 0;
    _timer = 0;
}

void ClipAniPlayer::setSequenceID(int step)
{
    _sequenceID = step;
    _timer = 0;
    changed(false);
}

int ClipAniPlayer::getSuitChangeID(int image) const
{
    const int* alternate = valueAt(_suitChange, image);
    return alternate ? *alternate : -1;
}

void ClipAniPlayer::setSuitChange(int image, int alternate)
{
    if (alternate >= 0)
        _suitChange[image] = alternate;
    else
        _suitChange.erase(image);
}

bool ClipAniPlayer::isKeyFrameDataNeedToDeal() const
{
    return orEmpty(_data->findStep(_actionID, _sequenceID)).isKeyFrame();
}

void ClipAniPlayer::setShowCustomZoneBox(int id, bool show, const engine::Color4F& color)
{
    _outlines.showZone(id, show, color);
}

void ClipAniPlayer::update(float)
{
    if (_selfUpdate)
        makeUpForUndrawnStep();
    else if (!isPausedByHiding())
        runAnimationCall();
}

void ClipAniPlayer::makeUpForUndrawnStep()
{
    const uint64_t step = engine::Director::getInstance().getTotalFrames();
    // The step's number is stored when a visit is expected, and visit clears it. If update in step
    // 42 still finds 41, step 41 was never drawn, and its animation call is made up for now.
    const auto previous = std::exchange(_undrawnStep, wouldBeVisited() ? std::optional(step) : std::nullopt);
    if (_undrawnStep && previous == step - 1)
        runAnimationCall();
}

bool ClipAniPlayer::wouldBeVisited() const
{
    return getParent() && getParent()->isVisibleInTree() && getCameraMask() == _maskLastSeen;
}

void ClipAniPlayer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform)
{
    const engine::Camera* camera = engine::Camera::getVisitingCamera();
    // A scene is visited once for each camera. Only the camera that matches the mask gets through,
    // so a self-updating clip does not advance again for the others.
    if (camera && camera->getCameraFlag() != getCameraMask())
        return;

    _undrawnStep.reset();
    _maskLastSeen = getCameraMask();
    if (_selfUpdate)
        runAnimationCall();
    BaseAniPlayer::visit(renderer, parentTransform);
}

void ClipAniPlayer::runAnimationCall()
{
    // Rebuilding comes before advancing, so a step is on show before its time is counted. The step
    // that advance picks gets its sprites and sound at the next call.
    if (std::exchange(_dirty, false))
        rebuildSprites();
    advance();
    _outlines.redraw();
    ++_callCount;
}

void ClipAniPlayer::advance()
{
    if (_resetPending) // what it is leaving plays on no further, and ends for no one
        return;
    if (_state == AniPlayState::Over)
        return reportPlayOver();

    // With a duration of 3 and a frameTimeUnit of 2, five calls return below and the sixth moves
    // on. _exDuration lengthens the current step only, as it is cleared when that step ends.
    const int duration = _exDuration + orEmpty(_data->findStep(_actionID, _sequenceID)).duration;
    if (++_timer < duration * GlobleConfig::getInstance().frameTimeUnit)
        return;

    _timer = 0;
    _exDuration = 0;
    if (_type == AniPlayType::Forward || _type == AniPlayType::Backward)
        stepBy(_type == AniPlayType::Forward ? 1 : -1);
}

void ClipAniPlayer::stepBy(int direction)
{
    const int count = std::max(getSequenceCount(), 1);
    // setSequenceID accepts any number, so it is brought into range before the move: with 4 steps,
    // a sequence of 9 counts as 3, and going forward gives 4.
    const int next = std::clamp(_sequenceID, 0, count - 1) + direction;

    if (_state == AniPlayState::Once && (next < 0 || next >= count)) {
        // This is the clamped current step again, so a clip played once stays on its final
        // picture. _dirty is left alone, and nothing is rebuilt.
        _sequenceID = next - direction;
        if (!_over)
            reportPlayOver();
        return;
    }
    // Adding count keeps the remainder from going negative: with 4 steps, going back from 0 gives
    // (-1 + 4) % 4 = 3, and going forward from 3 gives 0.
    _sequenceID = (next + count) % count;
    // A forward loop of one step is a still picture: it is not rebuilt, and does not sound again.
    _dirty |= count > 1 || direction < 0;
}

} // namespace cc
