#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetc {

/// The content of "Scene/scene.config".
struct SceneSettingsFile {
    struct ActorResource {
        std::string animation;
        bool flag = false;
        int type = 0;
        int valueA = 0;
        int valueB = 0;
    };

    struct Blend {
        std::string image;
        bool additive = true;
    };

    std::string bytes() const;

    std::array<int, 4> header{};
    /// Animation ids are positions in this list.
    std::vector<ActorResource> resources;
    /// Each starts with the name of a scene.
    std::vector<std::array<std::string, 4>> names;
    std::vector<Blend> blends;
};

/// The content of "Scene/music.bin": file names within "sounds/", by sound id.
std::string soundListFile(const std::vector<std::string>& sounds);

/// The content of "Scene/questvar.bin": each variable's flag, which is above 1 for a local one.
std::string systemVariablesFile(const std::vector<int>& flags);

} // namespace assetc
