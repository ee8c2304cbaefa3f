#pragma once

#include "engine/core/Geometry.h"
#include "vornCore/component/base/SingletonT.h"

#include <string>

namespace cc {

/// The logical screen size, where animation and scene files live, and the settings of the clip player. Each launch sets
/// the screen sizes and the source of clip pictures; nothing in the game changes the rest.
class GlobleConfig : public SingletonT<GlobleConfig> {
public:
    std::string getAnimationImagePath(const std::string& name) const;
    std::string getAnimationDataPath(const std::string& name) const;
    std::string getRigAnimationDataPath(const std::string& name) const;
    std::string getSceneDataPath(const std::string& name) const;
    std::string getRigJsonPath(const std::string& name) const;
    std::string getRigAtlasPath(const std::string& name) const;

    /// Start-up replaces both with the design size.
    engine::Size screenSize{854, 480};
    engine::Size halfScreenSize{427, 240};

    /// "%s" stands for the name.
    std::string animationImagePathFormat = "vfs/%s";
    std::string animationDataPathFormat = "ANIMATION/%s.actor";
    std::string rigAnimationDataPathFormat = "ANIMATION/%s.sp";
    std::string sceneDataPathFormat = "Scene/%s.sc";
    std::string rigJsonPathFormat = "EFFECT/%s.json";
    std::string rigAtlasPathFormat = "EFFECT/%s.atlas";

    /// The factor on the stored duration of a clip's key frame.
    float frameTimeUnit = 1.0f;
    /// Whether clip pictures come from their containers rather than from the texture cache.
    bool useEncryptImage = false;
};

} // namespace cc
