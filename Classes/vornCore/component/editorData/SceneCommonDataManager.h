#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace cc {

/// The scene settings of "Scene/scene.config": above all the list of animation files, whose positions are the
/// animation ids, and the pictures that clips draw additively.
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    /// Opaque to the framework.
    enum class ActorResType : int32_t {};

    struct ActorResource {
        bool flag = false;
        ActorResType type{};
        int8_t valueA = 0;
        int8_t valueB = 0;
        std::string animationFileName;
    };

    /// A scene's name comes first; the other three are the editor's.
    using NameRecord = std::array<std::string, 4>;

    struct Settings {
        std::array<int16_t, 4> header{};
        std::vector<ActorResource> actorResources;
        std::vector<NameRecord> nameRecords;
        /// A repeated name has its last index.
        std::unordered_map<std::string, int> nameToIndex;
        /// The indices of the flagged resources, in order.
        std::vector<int> flaggedToIndex;
        /// Full path to position among the blend records.
        std::unordered_map<std::string, int> additiveImages;
    };

    /// A load that fails is logged and changes nothing.
    bool initWithFile(const std::string& path);
    const Settings& getSettings() const { return _settings; }

    /// "__cantFind__" for an id outside the list.
    const std::string& getAniFileNameByClassID(int id) const;
    /// -1 for a name that is not listed.
    int getClassIDByAniFileName(const std::string& name) const;
    /// Empty for an id outside the list.
    const std::string& getSceneName(int sceneId) const;

    /// Takes a full path, such as "vfs/fx/glow.png".
    bool isImageNeedBlendAdditive(const std::string& path) const { return _settings.additiveImages.contains(path); }
    /// Kept for the process: the path follows from the name alone, as the game never changes the path format.
    const std::string& getClipAnimationTextureFullPath(const std::string& name);
    /// Whether the path has been asked for, not whether the file exists.
    bool isClipAnimationTextureFullPathExist(const std::string& name) const { return _texturePaths.contains(name); }

private:
    Settings _settings;
    std::unordered_map<std::string, std::string> _texturePaths;
};

} // namespace cc
