#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

/// Limits the sounds that are played under one name.
struct AudioProfile {
    std::string name;
    /// How many may play at once; 0 for any number.
    int maxInstances = 0;
};

/// Plays effects and music from mp3 files. Without a device it is silent: files are still looked for and ids handed
/// out, and a sound that does not loop is over at once. Game thread only.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    static AudioEngine& getInstance();

    /// Stops everything, forgets what was loaded, and uses `device`, or none, from now on. The host's last call of a
    /// game gives none: the next game finds the engine as a new process has it, but for the hold of `setSuspended`,
    /// which the host ends first, and the count of ids.
    void setDevice(std::unique_ptr<AudioDevice> device);

    /// Returns an id from 1 up, or kInvalidId when the file is missing or cannot be played now. Ids count on over the
    /// devices and the games of the process, so that an id kept from an earlier one names no sound of this one.
    int play(const std::string& path, bool loop = false, float volume = 1, const AudioProfile* profile = nullptr);

    /// Unknown ids and those of sounds that have ended are ignored.
    void stop(int id);
    void pause(int id) { setPaused(id, true); }
    void resume(int id) { setPaused(id, false); }
    /// Kept within 0 to 1.
    void setVolume(int id, float volume);
    float getVolume(int id) const;
    bool isPlaying(int id) const;
    bool isPaused(int id) const;

    void stopAll();
    void pauseAll();
    void resumeAll();
    /// For the host, while the game is in the background: holds everything without touching the game's own pauses.
    void setSuspended(bool suspended);

    bool preload(const std::string& path);
    /// Stops whatever plays the file, and forgets it.
    void uncache(const std::string& path);

private:
    struct Voice {
        std::string path;
        std::string profile;
        float volume;
        bool paused = false;
    };

    AudioEngine();
    void setPaused(int id, bool paused);
    const Voice* findActive(int id) const;
    bool isFull(const AudioProfile& profile) const;

    std::unique_ptr<AudioDevice> _device;
    std::map<int, Voice> _voices;
    std::set<std::string> _loaded;
    int _nextId = 1;
    bool _suspended = false;
};

} // namespace engine
