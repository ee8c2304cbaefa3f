/*
 * Plays sounds by id on a replaceable device and keeps the game's view of them. A play loads the
 * file if needed, starts it on the device and records a voice under the new id. Later calls look
 * that voice up and also ask the device whether it is still active, since nothing reports the end
 * of a sound. A voice's pause flag holds only what the game asked for, and the suspension is added
 * on the way to the device.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <algorithm>

namespace engine {
namespace {

class SilentDevice : public AudioDevice {
public:
    bool load(const std::string&) override { return true; }
    void unload(const std::string&) override {}
    bool play(int id, const std::string&, bool loop, float) override
    {
        // Only loops are remembered, because a loop has no end of its own; other sounds count as
        // over at once.
        if (loop)
            _loops.insert(id);
        return true;
    }
    void stop(int id) override { _loops.erase(id); }
    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
    bool isActive(int id) const override { return _loops.contains(id); }

private:
    std::set<int> _loops;
};

float limited(float volume)
{
    // Written so that NaN fails the comparison and gives 0.
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

} // namespace

AudioEngine& AudioEngine::getInstance()
{
    // Never destroyed, so nothing at process exit depends on the order in which static objects go.
    static auto* instance = new AudioEngine;
    return *instance;
}

AudioEngine::AudioEngine()
{
    setDevice(nullptr);
}

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device)
{
    // Must come before the device is replaced, as the voices belong to the old one. The loaded set
    // is cleared because the new device has to load files itself.
    stopAll();
    _loaded.clear();
    _device = device ? std::move(device) : std::make_unique<SilentDevice>();
}

int AudioEngine::play(const std::string& path, bool loop, float volume, const AudioProfile* profile)
{
    // Ended voices go first, so that they neither fill up a profile nor pile up in the map.
    std::erase_if(_voices, [this](const auto& voice) { return !_device->isActive(voice.first); });
    if (!preload(path) || (profile && isFull(*profile)) || !_device->play(_nextId, path, loop, limited(volume)))
        return kInvalidId;

    _voices[_nextId] = {path, profile ? profile->name : "", limited(volume)};
    // A sound started during a suspension is held on the device only; its own flag stays false, so
    // it begins when the suspension ends.
    if (_suspended)
        _device->setPaused(_nextId, true);
    // The id is used up only on success.
    return _nextId++;
}

void AudioEngine::stop(int id)
{
    if (_voices.erase(id))
        _device->stop(id);
}

void AudioEngine::setPaused(int id, bool paused)
{
    if (!findActive(id))
        return;
    // The check above ensures that the id exists, so this adds no entry, and the loops over the
    // voices can call here safely for their iterators.
    _voices[id].paused = paused;
    _device->setPaused(id, paused || _suspended);
}

void AudioEngine::setVolume(int id, float volume)
{
    if (findActive(id))
        _device->setVolume(id, _voices[id].volume = limited(volume));
}

float AudioEngine::getVolume(int id) const
{
    const Voice* voice = findActive(id);
    return voice ? voice->volume : 0;
}

bool AudioEngine::isPlaying(int id) const
{
    const Voice* voice = findActive(id);
    return voice && !voice->paused;
}

bool AudioEngine::isPaused(int id) const
{
    const Voice* voice = findActive(id);
    return voice && voice->paused;
}

void AudioEngine::stopAll()
{
    // Not a plain loop over the map, because stop erases the entry.
    while (!_voices.empty())
        stop(_voices.begin()->first);
}

void AudioEngine::pauseAll()
{
    for (const auto& [id, voice] : _voices)
        pause(id);
}

void AudioEngine::resumeAll()
{
    for (const auto& [id, voice] : _voices)
        resume(id);
}

void AudioEngine::setSuspended(bool suspended)
{
    _suspended = suspended;
    // Sends each voice its own flag again: one that the game paused stays paused when the
    // suspension ends, the others go on.
    for (const auto& [id, voice] : _voices)
        setPaused(id, voice.paused);
}

bool AudioEngine::preload(const std::string& path)
{
    if (_loaded.contains(path))
        return true;
    if (!FileUtils::getInstance().isFileExist(path)) {
        reportMissingAsset("sound", path);
        return false;
    }
    if (!_device->load(path)) {
        log("Malformed sound: %s", path.c_str());
        return false;
    }
    // Only a success is remembered, so a file that failed is tried again next time.
    _loaded.insert(path);
    return true;
}

void AudioEngine::uncache(const std::string& path)
{
    // Goes through a copy, since stop erases from the map. The device may unload only after the
    // stops.
    for (const auto& [id, voice] : decltype(_voices)(_voices)) {
        if (voice.path == path)
            stop(id);
    }
    if (_loaded.erase(path))
        _device->unload(path);
}

const AudioEngine::Voice* AudioEngine::findActive(int id) const
{
    const auto found = _voices.find(id);
    return found != _voices.end() && _device->isActive(id) ? &found->second : nullptr;
}

bool AudioEngine::isFull(const AudioProfile& profile) const
{
    // Voices are matched by profile name, and paused ones count too.
    const auto sharesProfile = [&](const auto& voice) { return voice.second.profile == profile.name; };
    return profile.maxInstances > 0 && std::ranges::count_if(_voices, sharesProfile) >= profile.maxInstances;
}

} // namespace engine
