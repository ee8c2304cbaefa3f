#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

#include <vector>

namespace test {

/// Remembers every sound instead of playing it. Sounds go on until they are stopped.
class RecordingAudioDevice : public engine::AudioDevice {
public:
    struct Sound {
        std::string path;
        bool loop = false;
        float volume = 0;
        bool paused = false;
        bool stopped = false;
        /// The director's frame at its start.
        uint64_t frame = 0;
    };

    /// Makes a new recorder the audio engine's device, which owns it.
    static RecordingAudioDevice& install()
    {
        auto* device = new RecordingAudioDevice;
        engine::AudioEngine::getInstance().setDevice(std::unique_ptr<AudioDevice>(device));
        return *device;
    }

    /// In the order of their starts.
    std::vector<std::string> playedPaths() const
    {
        std::vector<std::string> paths;
        for (const auto& [id, sound] : sounds)
            paths.push_back(sound.path);
        return paths;
    }

    bool load(const std::string& path) override { return loaded.insert(path).second; }
    void unload(const std::string& path) override { loaded.erase(path); }
    bool play(int id, const std::string& path, bool loop, float volume) override
    {
        const uint64_t frame = engine::Director::getInstance().getTotalFrames();
        return sounds.insert({id, {path, loop, volume, false, false, frame}}).second;
    }
    void stop(int id) override { sounds.at(id).stopped = true; }
    void setPaused(int id, bool paused) override { sounds.at(id).paused = paused; }
    void setVolume(int id, float volume) override { sounds.at(id).volume = volume; }
    bool isActive(int id) const override { return !sounds.at(id).stopped; }

    /// By id.
    std::map<int, Sound> sounds;
    std::set<std::string> loaded;
};

} // namespace test
