#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace engine::rig {

struct AtlasRegion {
    RefPtr<Texture2D> page;
    Rect textureRect; ///< In fractions of the page, from its top left corner.
    Rect bounds;      ///< In units, around the pivot.
};

/// Named pictures on texture pages, which atlases share through the texture cache. See docs/skeletons.md.
struct Atlas {
    /// Null, after a log line, when the file or one of its pages is missing or bad.
    static std::unique_ptr<Atlas> load(const std::string& path);

    std::map<std::string, AtlasRegion> regions;
};

} // namespace engine::rig
