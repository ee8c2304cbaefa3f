#pragma once

#include "engine/core/Color.h"
#include "engine/rig/data/Animation.h"
#include "engine/rig/data/Atlas.h"
#include "engine/rig/data/Placement.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace engine::rig {

/// Stands for no bone, or no attachment, wherever they are given by index.
constexpr int kNone = -1;

struct BoneData {
    std::string name;
    int parent = kNone; ///< Always an earlier bone.
    Placement rest;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = kNone;
    Color4F color{1, 1, 1, 1};
    bool additive = false;
};

/// What a slot can show: a picture or a bounding box. Points are in the space of the slot's bone.
struct Attachment {
    bool isBoundingBox() const { return !polygon.empty(); }

    std::string name;
    RefPtr<Texture2D> page;
    Rect textureRect;
    Vec2 topLeft, bottomLeft, topRight, bottomRight;
    std::vector<Vec2> polygon;
};

struct Skin {
    /// Null when the skin has nothing for that index.
    const Attachment* find(int attachment) const
    {
        return size_t(attachment) < attachments.size() && attachments[attachment] ? &*attachments[attachment] : nullptr;
    }

    std::string name;
    /// A name has the same index in every skin, so that posing compares no strings.
    std::vector<std::optional<Attachment>> attachments;
};

/// The element of `list` with that name, or null.
template <class List>
auto findNamed(List& list, std::string_view name) -> decltype(list.data())
{
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found == list.end() ? nullptr : &*found;
}

/// Everything that the skeletons of one kind share. See docs/skeletons.md.
struct SkeletonData {
    /// Null, after a log line, when the file is missing or bad. The atlas is not needed afterwards.
    static std::shared_ptr<SkeletonData> load(const std::string& path, const Atlas& atlas);

    Animation* findAnimation(std::string_view name) { return findNamed(animations, name); }
    const Animation* findAnimation(std::string_view name) const { return findNamed(animations, name); }

    std::string path; ///< Of its file, for messages.
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    Skin defaultSkin;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

} // namespace engine::rig
