#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::rig {
struct SkeletonData;
}

namespace cc {

/// A skeleton with what its optional extras file adds: keyed sounds, and a numbered list of actions with their boxes.
class RigAnimationData {
public:
    /// Empty when the atlas or the skeleton of that name is missing or bad.
    static std::shared_ptr<RigAnimationData> createWithFileName(const std::string& name);

    /// Reads an extras file. A missing one changes nothing; nor does a bad one, which is logged.
    void addSoundTimeLineData(const std::string& path);

    int getActionCount() const { return int(_actionNames.size()); }
    /// Empty when the extras list no such action.
    std::string getActionNameByIndex(int action) const;
    /// The zero rectangle when the extras list no such action. Boxes do not vary with `frame`.
    engine::Rect getCollisionBox(int action, int frame = 0) const;
    engine::Rect getAttackBox(int action, int frame = 0) const;

    /// Its attachments keep the atlas's pages.
    std::shared_ptr<engine::rig::SkeletonData> skeletonData;

private:
    struct Boxes {
        engine::Rect collision;
        engine::Rect attack;
    };

    const Boxes& getBoxes(int action) const;

    std::vector<std::string> _actionNames;
    std::unordered_map<std::string, Boxes> _boxes;
};

} // namespace cc
