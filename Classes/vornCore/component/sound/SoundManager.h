#pragma once

#include "vornCore/component/base/SingletonT.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
struct AudioProfile;
}

namespace cc {

/// The one door to the audio engine: effects, one track of music, and the player's settings for both.
class SoundManager : public SingletonT<SoundManager> {
public:
    static constexpr int kNotPlayed = -1;

    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// Reads the sound list, whose positions are the editor's sound ids. A load that fails changes nothing.
    bool initWithFile(const std::string& path);
    const std::vector<std::string>& getEditorSounds() const { return _editorSounds; }

    /// The audio id, or `kNotPlayed` when sound is off or the effect has reached this frame's limit.
    int playSound(const std::string& name, bool loop = false, float volume = 1,
                  const engine::AudioProfile* profile = nullptr);
    void playSound(int editorSoundId, bool loop = false);
    /// Whether the effect may still start in this frame; a yes counts as a start.
    bool isConformToAudioCountPerFrame(const std::string& name);
    void setSoundStop(int audioId);
    /// Stops the music too.
    void setAllSoundStop();

    /// Without `force`, asking for the current track leaves it running.
    void playMusic(const std::string& name, bool loop = true, float volume = 1,
                   const engine::AudioProfile* profile = nullptr, bool force = false);
    void setMusicStop();
    void setMusicPause();
    void setMusicResume();

    void setMusicCanPlay(bool on);
    bool isMusicCanPlay() const { return _musicCanPlay; }
    /// Effects that are playing run on.
    void setSoundCanPlay(bool on) { _soundCanPlay = on; }
    bool isSoundCanPlay() const { return _soundCanPlay; }
    /// Each is ignored while its kind of audio is off.
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }

    void pauseAll();
    void resumeAll();

    /// Stops the music and forgets its track. Each game's launch calls it: the host's release of the sound device at
    /// the end of the last game in the process has ended that track, which would otherwise still count as current and
    /// leave the next game's first request for it unheard. The rest stays, since each game sets it afresh before it
    /// plays a sound: the preload sets the per-frame limit and reads the sound list, the saved settings set the two
    /// switches, and the count of this frame's starts follows the scheduler's turns. The volumes are never changed.
    void startOver() { setMusicStop(); }

    void preloadSound(const std::string& path);
    void preloadMusic(const std::string& path) { preloadSound(path); }
    void unloadEffect(const std::string& path);
    void preloadAllEditorSound();
    void unloadAllEffectFromEditor();

    /// While the limit is on, one effect starts at most this many times a frame.
    int maxAudioCountPerFrame = 5;
    bool limitAudioCountPerFrame = false;

private:
    void silenceMusic();
    void restoreMusic();

    std::vector<std::string> _editorSounds;
    bool _soundCanPlay = true;
    bool _musicCanPlay = true;
    float _musicVolume = 0.3f;
    float _soundVolume = 0.3f;
    int _musicAudioId = kNotPlayed;
    std::string _currentMusic;
    std::map<std::string, int> _playCountThisFrame;
    uint64_t _countedTurn = 0;
};

} // namespace cc
