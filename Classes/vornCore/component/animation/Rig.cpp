/*
 * Wraps one skeleton animation in a scene node: playback, skin and bone requests pass through to
 * it, and other nodes can be hung on its slots. A successful initWithFile has to come first, since
 * the playback and slot methods use _skeleton without testing it. Events take a detour: the
 * listener setters wrap what they are given in deferred, which posts the call to the scheduler
 * instead of running it inside the event. The slot methods all work on a holder node looked up by
 * slot name.
 */
#include "vornCore/component/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "vornCore/component/animation/rig/SkeletonAnimation.h"
#include "vornCore/component/base/CreateT.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/RigAnimationData.h"

namespace cc {

using engine::Node;

Rig* Rig::create(const std::string& name)
{
    Rig* rig = new Rig();
    return autoreleaseIf(rig->initWithFile(name), rig);
}

bool Rig::initWithFile(const std::string& name)
{
    const auto data = EditorDataManager::getInstance().getRigAnimationDataBy(name);
    _skeleton = data ? SkeletonAnimation::createWithData(data->skeletonData) : nullptr;
    if (!_skeleton) {
        // Logged the first time a game asks for it, as every missing asset is: an effect that silently shows nothing
        // is hard to trace back to its file.
        engine::reportMissingAsset("skeleton", name);
        return false;
    }
    // The child list draws the skeleton, while _skeleton holds a reference of its own, so the
    // pointer stays valid even if the children are removed.
    addChild(_skeleton);
    setCascadeOpacityEnabled(true);
    return true;
}

TrackEntry* Rig::setAnimation(int track, const std::string& animation, bool loop)
{
    TrackEntry* entry = _skeleton->setAnimation(track, animation, loop);
    // A step of zero seconds applies the new pose without moving time on; otherwise the old pose
    // would stay until the next update.
    _skeleton->advance(0);
    return entry;
}

TrackEntry* Rig::addAnimation(int track, const std::string& animation, bool loop, float delay)
{
    return _skeleton->addAnimation(track, animation, loop, delay);
}

void Rig::clearTrack(int track)
{
    getState()->clearTrack(track);
}

void Rig::breakTrack(int track)
{
    _skeleton->breakTrack(track);
}

void Rig::setSkin(const std::string& skin)
{
    _skeleton->setSkin(skin);
}

engine::rig::AnimationState* Rig::getState() const
{
    return &_skeleton->getState();
}

engine::rig::Skeleton* Rig::getSkeleton() const
{
    return &_skeleton->getSkeleton();
}

const engine::rig::Animation* Rig::findAnimation(const std::string& name) const
{
    return getSkeleton()->data().findAnimation(name);
}

engine::rig::Bone* Rig::findBone(const std::string& name) const
{
    return getSkeleton()->findBone(name);
}

Rig::Listener Rig::deferred(Listener listener)
{
    // An empty listener has to stay empty: wrapped in the lambda below it would look set, and then
    // be called.
    if (!listener)
        return {};
    // By the time the posted task runs, the track may have dropped the entry and a setter may have
    // replaced the listener. The task therefore holds a shared reference to the one and a copy of
    // the other.
    return engine::guarded(this, [this, listener = std::move(listener)](TrackEntry* entry) {
        engine::post(this, [listener, kept = entry->shared_from_this()] { listener(kept.get()); });
    });
}

void Rig::setCompleteListener(Listener listener)
{
    getState()->listeners.onComplete = deferred(std::move(listener));
}

void Rig::setEndListener(Listener listener)
{
    getState()->listeners.onEnd = deferred(std::move(listener));
}

void Rig::setTrackCompleteListener(TrackEntry* entry, Listener listener)
{
    // setAnimation gives null for an unknown animation, so its result can be passed here untested;
    // the listener is then dropped.
    if (entry)
        entry->listeners.onComplete = deferred(std::move(listener));
}

bool Rig::addSlotChild(const std::string& slot, Node* child)
{
    Node* holder = child ? _skeleton->getNodeWithSlot(slot) : nullptr;
    if (holder)
        holder->addChild(child);
    return holder != nullptr;
}

Node* Rig::getSlotChild(const std::string& slot) const
{
    const auto children = getSlotChildren(slot);
    return children.empty() ? nullptr : children.front();
}

Node* Rig::shiftSlotChild(const std::string& slot, bool cleanup)
{
    Node* child = getSlotChild(slot);
    if (!child)
        return nullptr;

    // The holder may own the last reference, so the child is retained before it is removed. With
    // cleanup, the autorelease below balances this retain; without it, the reference passes to the
    // caller.
    child->retain();
    child->removeFromParentAndCleanup(cleanup);
    if (cleanup)
        child->autorelease();
    return child;
}

std::vector<Node*> Rig::getSlotChildren(const std::string& slot) const
{
    const Node* holder = _skeleton->getNodeWithSlot(slot);
    if (!holder)
        return {};
    // The result is a copy of the child list, so a caller may add or remove slot children while
    // going through it.
    return {holder->getChildren().begin(), holder->getChildren().end()};
}

void Rig::removeSlotAllChildren(const std::string& slot, bool cleanup)
{
    if (Node* holder = _skeleton->getNodeWithSlot(slot))
        holder->removeAllChildrenWithCleanup(cleanup);
}

} // namespace cc
