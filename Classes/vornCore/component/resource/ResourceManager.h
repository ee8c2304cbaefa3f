#pragma once

#include "vornCore/component/base/SingletonT.h"
#include "vornCore/component/resource/FrameLoader.h"

#include <map>

/// The files that "resourceConfig.json" asks to have loaded ahead of their use.
class ResourceManager : public cc::SingletonT<ResourceManager> {
public:
    /// Replaces the lists with the file's names, so that a game that follows another in the process preloads what the
    /// first did. A missing or malformed file is logged and changes nothing.
    bool loadResourceConfig(const std::string& path);
    /// Adds every name to the loader, kind by kind.
    void initFrameLoader(FrameLoader& loader) const;

private:
    std::map<kFrameLoaderType, std::vector<std::string>> _resourceLists;
};
