#pragma once

#include <string>

namespace engine {

/// What makes the sound. AudioEngine chooses the ids; calls for an id that has ended are ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Readies a file, read through FileUtils, so that playing it does not stall. False when it cannot be played.
    virtual bool load(const std::string& path) = 0;
    /// Nothing is playing the file any more.
    virtual void unload(const std::string& path) = 0;

    /// Starts a loaded file at a volume from 0 to 1.
    virtual bool play(int id, const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void setPaused(int id, bool paused) = 0;
    virtual void setVolume(int id, float volume) = 0;
    /// False once it has played to its end; true while it is paused.
    virtual bool isActive(int id) const = 0;
};

} // namespace engine
