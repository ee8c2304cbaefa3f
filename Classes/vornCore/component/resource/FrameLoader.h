#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// What a preloaded file is. The values between these load nothing.
enum class kFrameLoaderType : int32_t { Particle = 1, Music = 4, Sound = 5, Png = 7, Jpg = 8, Skeleton = 10 };

/// Warms the caches with one file a frame, so that the screen keeps drawing. Once started it needs no owner: it lives
/// until it has finished.
class FrameLoader : public engine::Ref {
public:
    struct Resource {
        std::string path;
        kFrameLoaderType type;
    };

    static FrameLoader* create() { return engine::makeAutoreleased<FrameLoader>(); }

    void add(std::string path, kFrameLoaderType type) { _resources.push_back({std::move(path), type}); }
    const std::vector<Resource>& getResources() const { return _resources; }
    /// Starts loading, once. With nothing to load it completes inside this call.
    void load();
    /// The percentage of the files before the one being loaded, so never 100.
    float getProgress() const { return float(_index) * 100 / float(_resources.size()); }

    std::function<void()> onItemLoaded;
    std::function<void()> onCompleted;

private:
    void update(float);
    void syncLoad();
    void onLoaderCompleted();

    std::vector<Resource> _resources;
    bool _started = false;
    size_t _index = 0;
};
