/*
 * Loads an animation file and answers lookups by action and step. Actions index a shared step
 * list, steps name a frame, and frames refer to their modules and boxes in further shared lists.
 * The key-frame and box getters accept indices that do not exist and answer with zero, false or
 * the absent rectangle, so callers need no range checks there.
 */
#include "vornCore/component/editorData/AnimationData.h"

#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"
#include "vornCore/component/editorData/AnimationFile.h"

#include <algorithm>

namespace cc {

namespace {

engine::Rect orAbsent(const engine::Rect* rect)
{
    return rect ? *rect : AnimationData::absentRect();
}

} // namespace

bool AnimationData::Step::isKeyFrame() const
{
    // Base values that are all zero do not count, whereas a custom value or zone counts by being
    // present, whatever it holds.
    return baseValues != decltype(baseValues){} || !customValues.empty() || !zones.empty();
}

std::shared_ptr<AnimationData> AnimationData::createWithFileName(const std::string& path)
{
    InputStream stream(path);
    // A missing or empty file returns null without a log line, unlike one that fails to parse.
    if (stream.invalid())
        return nullptr;

    auto data = std::make_shared<AnimationData>();
    if (data->initWithStream(stream))
        return data;
    logLoadFailure(path);
    return nullptr;
}

bool AnimationData::initWithStream(InputStream& stream)
{
    // Parsed into a separate object, so a failed stream leaves the current data untouched.
    AnimationData parsed = readAnimationFile(stream);
    if (stream.failed())
        return false;
    *this = std::move(parsed);
    return true;
}

int AnimationData::getStepCount(int action) const
{
    return orEmpty(elementAt(actions, action)).stepCount;
}

const AnimationData::Step* AnimationData::findStep(int action, int step) const
{
    // The step test also vets the action, since an unknown one has no steps; only then is actions
    // indexed directly. With firstStep 10, step 3 is steps[13]. The pointer leads into steps, so
    // it must not be kept across a reload.
    return step >= 0 && step < getStepCount(action) ? &steps[actions[action].firstStep + step] : nullptr;
}

const AnimationData::Frame* AnimationData::findFrame(int action, int step) const
{
    return elementAt(frames, orEmpty(findStep(action, step)).frame);
}

std::span<const AnimationData::FrameModule> AnimationData::getModulesOf(const Frame& frame) const
{
    // A view into the shared list, not a copy. subspan checks nothing, so the frame's range has to
    // lie within frameModules.
    return std::span(frameModules).subspan(frame.firstModule, frame.moduleCount);
}

int AnimationData::getMaxFrameModuleCount() const
{
    // ranges::max needs at least one element, hence the separate empty case.
    return frames.empty() ? 0 : std::ranges::max(frames, {}, &Frame::moduleCount).moduleCount;
}

int16_t AnimationData::getKeyFrameBaseData(int action, int step, KeyFrameBaseType type) const
{
    // A stored 0 and a missing step look the same here, and isKeyFrameBaseDataExist inherits that.
    return orEmpty(elementAt(orEmpty(findStep(action, step)).baseValues, int(type)));
}

int16_t AnimationData::getKeyFrameCustomData(int action, int step, int id) const
{
    return orEmpty(valueAt(orEmpty(findStep(action, step)).customValues, id));
}

engine::Rect AnimationData::getKeyFrameCustomZoneData(int action, int step, int id) const
{
    return orAbsent(valueAt(orEmpty(findStep(action, step)).zones, id));
}

bool AnimationData::isKeyFrameBaseDataExist(int action, int step, KeyFrameBaseType type) const
{
    return getKeyFrameBaseData(action, step, type) != 0;
}

bool AnimationData::isKeyFrameCustomDataExist(int action, int step, int id) const
{
    // Tests for the entry itself, so a custom value stored as 0 does exist.
    return orEmpty(findStep(action, step)).customValues.contains(id);
}

bool AnimationData::isKeyFrameCustomZoneDataExist(int action, int step, int id) const
{
    return orEmpty(findStep(action, step)).zones.contains(id);
}

engine::Rect AnimationData::getCollisionBox(int action, int step) const
{
    const Frame* frame = findFrame(action, step);
    // A missing frame and a box index outside the list both end as the absent rectangle.
    return orAbsent(frame ? elementAt(collisionBoxes, frame->collisionBox) : nullptr);
}

engine::Rect AnimationData::getAttackBox(int action, int step) const
{
    const Frame* frame = findFrame(action, step);
    return orAbsent(frame ? elementAt(attackBoxes, frame->attackBox) : nullptr);
}

} // namespace cc
