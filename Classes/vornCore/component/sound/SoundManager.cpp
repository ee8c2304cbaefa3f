/*
 * Passes effects and music to the audio engine, subject to the on/off switches and the stored
 * volumes. An effect is checked against a count for the frame and then left to the engine, while
 * music is followed by one audio id and one track name. The editor's sound list turns ids into
 * paths for playing, preloading and unloading.
 */
#include "vornCore/component/sound/SoundManager.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Scheduler.h"
#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/data/InputStream.h"

#include <utility>

namespace cc {
namespace {

engine::AudioEngine& audio()
{
    return engine::AudioEngine::getInstance();
}

// Puts the folder before each name: "a.mp3" becomes "sounds/a.mp3".
std::vector<std::string> readSoundList(InputStream& in)
{
    return in.readList([](InputStream& in) { return "sounds/" + in.ReadStringUTF8(); });
}

} // namespace

bool SoundManager::initWithFile(const std::string& path)
{
    return loadFile(path, _editorSounds, readSoundList);
}

int SoundManager::playSound(const std::string& name, bool loop, float volume, const engine::AudioProfile* profile)
{
    // The frame check comes last because a yes counts as a start; a call refused by the switch or
    // for an empty name uses up none.
    if (!_soundCanPlay || name.empty() || !isConformToAudioCountPerFrame(name))
        return kNotPlayed;
    // A volume of 0.5 at the default setting of 0.3 plays at 0.15.
    return audio().play(name, loop, volume * _soundVolume, profile);
}

void SoundManager::playSound(int editorSoundId, bool loop)
{
    if (const std::string* path = elementAt(_editorSounds, editorSoundId))
        playSound(*path, loop);
}

bool SoundManager::isConformToAudioCountPerFrame(const std::string& name)
{
    if (!limitAudioCountPerFrame)
        return true;
    // Counted by the scheduler's turns, which go on through a host's start over, as an update of this one would not.
    if (const uint64_t turn = engine::Scheduler::getInstance().getTurn(); turn != _countedTurn) {
        _countedTurn = turn;
        _playCountThisFrame.clear();
    }
    int& count = _playCountThisFrame[name];
    // The first start in a turn passes even with a limit of 0. With a limit of 5, counts 0 to 4
    // pass and the sixth call is refused.
    if (count > 0 && count >= maxAudioCountPerFrame)
        return false;
    ++count;
    return true;
}

void SoundManager::setSoundStop(int audioId)
{
    audio().stop(audioId);
}

void SoundManager::setAllSoundStop()
{
    // Clears the track name as well; with `stopAll` alone the track would still count as current,
    // and a request for it would be ignored.
    setMusicStop();
    audio().stopAll();
}

void SoundManager::playMusic(const std::string& name, bool loop, float volume, const engine::AudioProfile* profile,
                             bool force)
{
    if (name.empty() || (!force && name == _currentMusic))
        return;
    // Stopped before its id is overwritten, since the id is kept nowhere else here.
    audio().stop(_musicAudioId);
    _currentMusic = name;
    // While music is off the track runs silently, so that turning it on needs no restart.
    _musicAudioId = audio().play(name, loop, _musicCanPlay ? _musicVolume * volume : 0, profile);
}

void SoundManager::setMusicStop()
{
    audio().stop(std::exchange(_musicAudioId, kNotPlayed));
    _currentMusic.clear();
}

void SoundManager::setMusicPause()
{
    // While music is off the track is silent already. The same test in `setMusicResume` keeps a
    // resume from making it heard.
    if (_musicCanPlay)
        silenceMusic();
}

void SoundManager::setMusicResume()
{
    if (_musicCanPlay)
        restoreMusic();
}

void SoundManager::setMusicCanPlay(bool on)
{
    // Without this, switching on what is already on would resume a track that `setMusicPause` had
    // paused.
    if (on == _musicCanPlay)
        return;
    _musicCanPlay = on;
    if (on)
        restoreMusic();
    else
        silenceMusic();
}

void SoundManager::silenceMusic()
{
    audio().setVolume(_musicAudioId, 0);
    audio().pause(_musicAudioId);
}

void SoundManager::restoreMusic()
{
    audio().setVolume(_musicAudioId, _musicVolume);
    audio().resume(_musicAudioId);
}

void SoundManager::setSoundVolume(float volume)
{
    // Reaches only effects started from now on, as the volume is applied in `playSound`.
    if (_soundCanPlay)
        _soundVolume = volume;
}

void SoundManager::setMusicVolume(float volume)
{
    if (!_musicCanPlay)
        return;
    _musicVolume = volume;
    audio().setVolume(_musicAudioId, volume);
}

void SoundManager::pauseAll()
{
    audio().pauseAll();
}

void SoundManager::resumeAll()
{
    audio().resumeAll();
}

void SoundManager::preloadSound(const std::string& path)
{
    if (!path.empty())
        audio().preload(path);
}

void SoundManager::unloadEffect(const std::string& path)
{
    if (!path.empty())
        audio().uncache(path);
}

void SoundManager::preloadAllEditorSound()
{
    for (const std::string& path : _editorSounds)
        preloadSound(path);
}

void SoundManager::unloadAllEffectFromEditor()
{
    // Everything stops first, so that no sound is still playing from a file as it leaves the
    // cache.
    setAllSoundStop();
    for (const std::string& path : _editorSounds)
        unloadEffect(path);
}

} // namespace cc
