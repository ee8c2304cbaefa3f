/*
 * Connects animation, skeleton and renderer. An update moves the tracks on, collects completions,
 * renews the pose if it has changed and calls the listeners last; draw() then turns the bone
 * transforms into one quad for each visible slot. Animation names are looked up in the skeleton
 * data first, so an unknown name never reaches the tracks.
 */
#include "engine/rig/SkeletonNode.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine::rig {

namespace {

// Each corner goes through the bone's transform by itself, so the quad need not stay an upright
// rectangle.
Quad makeQuad(const Attachment& picture, const Affine& bone, Color4B color)
{
    const auto [u0, v0] = std::pair(picture.textureRect.getMinX(), picture.textureRect.getMinY());
    const auto [u1, v1] = std::pair(picture.textureRect.getMaxX(), picture.textureRect.getMaxY());
    return {.topLeft = {Vec3(bone * picture.topLeft, 0), color, {u0, v0}},
            .bottomLeft = {Vec3(bone * picture.bottomLeft, 0), color, {u0, v1}},
            .topRight = {Vec3(bone * picture.topRight, 0), color, {u1, v0}},
            .bottomRight = {Vec3(bone * picture.bottomRight, 0), color, {u1, v1}}};
}

} // namespace

SkeletonNode* SkeletonNode::create(std::shared_ptr<const SkeletonData> data)
{
    return data ? makeAutoreleased<SkeletonNode>(std::move(data)) : nullptr;
}

const Animation* SkeletonNode::requireAnimation(std::string_view name) const
{
    const Animation* animation = _skeleton.data().findAnimation(name);
    if (!animation)
        reportMissingAsset("animation", std::string(name) + " of " + _skeleton.data().path);
    return animation;
}

TrackEntry* SkeletonNode::setAnimation(int track, std::string_view animation, bool loop)
{
    const Animation* found = requireAnimation(animation);
    return found ? _state.setAnimation(track, *found, loop) : nullptr;
}

TrackEntry* SkeletonNode::addAnimation(int track, std::string_view animation, bool loop, float delay)
{
    const Animation* found = requireAnimation(animation);
    return found ? _state.addAnimation(track, *found, loop, delay) : nullptr;
}

void SkeletonNode::breakTrack(int track)
{
    // A pass that is 0.5 s into 2 s still plays its remaining 1.5 s. An empty track is left alone.
    if (TrackEntry* entry = _state.current(track))
        entry->setLooping(false);
}

bool SkeletonNode::setSkin(std::string_view skin)
{
    if (_skeleton.setSkin(skin))
        return true;
    log("%s has no skin \"%s\"", _skeleton.data().path.c_str(), std::string(skin).c_str());
    return false;
}

void SkeletonNode::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::advance(float seconds)
{
    _state.advance(seconds * _timeScale);
    pose();
}

void SkeletonNode::update(float seconds)
{
    // With a time scale of 0 the tracks stand still, but a newly set animation is still posed and
    // waiting events are still sent.
    if (const float step = seconds * _timeScale; step > 0) {
        _state.advance(step);
        _state.collectCompletions();
    }
    pose();
    // Listeners come last and so see the finished pose; an animation that they start is not posed
    // by this update.
    _state.dispatchEvents();
}

void SkeletonNode::pose()
{
    // When the pose is unchanged the world transforms still hold, since setFlippedX() renews them
    // itself.
    if (_state.apply(_skeleton))
        _skeleton.updateWorldTransforms();
}

void SkeletonNode::draw(Renderer& renderer, const Mat4& transform)
{
    const Color4B tint(getDisplayedColor(), getDisplayedOpacity());
    // Under any other blend, additive slots keep their alpha and are drawn like the rest.
    const bool addsByAlpha = _blend == BlendFunc::premultiplied();
    Material material{.programState = getGLProgramState(), .blend = _blend};

    for (const Slot& slot : _skeleton.slots()) {
        const Attachment* attachment = _skeleton.attachmentOf(slot);
        Color4B color = premultiplied(modulated(tint, slot.color.toBytes()));
        // The alpha is tested while it still means opacity; an additive slot sets it to 0 just
        // below and must be drawn all the same.
        if (attachment && attachment->page && color.a > 0) {
            // Premultiplied colour with no alpha covers nothing, and so is added without a change of blend.
            if (slot.data->additive && addsByAlpha)
                color.a = 0;
            material.texture = attachment->page;
            const Quad quad = makeQuad(*attachment, slot.bone->world, color);
            renderer.drawQuads(material, {&quad, 1}, transform, getGlobalZOrder());
        }
        drawOverSlot(renderer, transform, slot);
    }
}

} // namespace engine::rig
