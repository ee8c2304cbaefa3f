/*
 * Turns sprite sheets, skeletons and bitmap fonts into strips of a contact sheet. Each function
 * loads its resource, picks what the filter or text asks for and passes nodes to add(), with an
 * area that fits them. False means that the resource could not be loaded; a filter that matches
 * nothing still gives true.
 */
#include "tools/art_preview/Subjects.h"

#include "engine/io/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/drawn/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "tools/art_preview/ContactSheet.h"

#include <glm/common.hpp>

#include <algorithm>

using namespace engine;

namespace {

/// A board cell, and the design resolution: no strip shows less or more.
constexpr Vec2 kLeastReach(35, 35);
// Both reach from the middle to either side, so a skeleton's strip is between 70 by 70 and 720 by
// 1280.
constexpr Vec2 kMostReach(360, 640);

// Fits nodes whose position is their middle: one of 40 by 20 gets an area from (-20, -10).
Rect areaAroundMiddle(const Node& node)
{
    const Size size = node.getContentSize();
    return {Vec2(size.width, size.height) * -0.5F, size};
}

/// Widens `least` and `most` to the pictures that a pose shows. Light is left out, since it reaches far.
void takeIn(const rig::Skeleton& pose, Vec2& least, Vec2& most)
{
    for (const rig::Slot& slot : pose.slots()) {
        const rig::Attachment* picture = pose.attachmentOf(slot);
        if (!picture || slot.color.a == 0 || slot.data->additive)
            continue;
        for (const Vec2& corner : {picture->topLeft, picture->topRight, picture->bottomLeft, picture->bottomRight}) {
            // Works as a minimum with a floor: from -35, a corner at -50 gives -50, one at 10
            // leaves -35, and one at -500 stops at -360.
            least = glm::clamp(slot.bone->world * corner, -kMostReach, least);
            most = glm::clamp(slot.bone->world * corner, most, kMostReach);
        }
    }
}

} // namespace

bool addSpriteSheet(ContactSheet& sheet, const std::string& path, const std::string& filter)
{
    if (!SpriteFrameCache::getInstance().addSpriteFramesWithFile(path))
        return false;
    const ValueMap list = loadPropertyList(path).value();
    for (const auto& [name, frame] : lookUp(list, "frames").asMap()) {
        // An empty filter is found in every name and so lets all of them through.
        if (name.find(filter) != std::string::npos) {
            Sprite* sprite = Sprite::createWithSpriteFrameName(name);
            sheet.add(name.substr(name.rfind('/') + 1), {sprite}, areaAroundMiddle(*sprite));
        }
    }
    return true;
}

bool addSkeleton(ContactSheet& sheet, const std::string& name, const std::string& filter, int moments)
{
    const auto atlas = rig::Atlas::load("EFFECT/" + name + ".atlas");
    const auto data = atlas ? rig::SkeletonData::load("EFFECT/" + name + ".json", *atlas) : nullptr;
    if (!data)
        return false;
    for (const rig::Animation& animation : data->animations) {
        if (animation.name.find(filter) == std::string::npos)
            continue;
        std::vector<Node*> poses;
        // Shared by all moments of the animation, so that its poses are cut out alike and can be
        // compared.
        Vec2 least = -kLeastReach, most = kLeastReach;
        for (int moment = 0; moment < moments; ++moment) {
            rig::SkeletonNode* pose = rig::SkeletonNode::create(data);
            pose->setAnimation(0, animation.name, false);
            // Takes the middle of equal parts: four moments of a 2 second animation fall at 0.25,
            // 0.75, 1.25 and 1.75.
            pose->advance(animation.duration * (moment + 0.5F) / moments);
            // Freezes the pose after it has been advanced, since drawing the sheet steps the
            // director and would move it on.
            pose->setTimeScale(0);
            takeIn(pose->getSkeleton(), least, most);
            poses.push_back(pose);
        }
        sheet.add(name + " " + animation.name, poses, {least, Size(most - least)});
    }
    return true;
}

bool addBitmapFont(ContactSheet& sheet, const std::string& path, const std::string& text)
{
    const std::string shown = text.empty() ? "0123456789 Level +/:%" : text;
    Label* label = Label::createWithBitmapFont(shown, path);
    if (!label)
        return false;
    // A text of letters that the font lacks would show only its caption, so it is left off like an unmatched filter.
    const GlyphStyle style{.fontSize = label->getFontSize()};
    // One letter with a picture is enough for the strip to be added.
    if (std::ranges::any_of(decodeUtf8(shown),
                            [&](char32_t letter) { return label->getFont()->getGlyph(letter, style).texture; }))
        sheet.add(path, {label}, areaAroundMiddle(*label));
    return true;
}
