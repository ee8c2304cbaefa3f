/*
 * Plays sounds through SDL_mixer, short files as decoded samples on ordinary channels and long
 * ones as a stream. A loaded Sound keeps the bytes of its file, which the stream reads while it
 * plays. Playing picks a channel and notes the id there; the other calls find the channel again by
 * that id and by its still being busy. There is one stream, so a second long file is decoded in
 * full and takes an ordinary channel.
 */
#include "engine/backend/MixerDevice.h"

#include "engine/backend/SdlSubsystem.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 a second, 1024 samples last about 23 ms; a larger buffer would delay each sound more.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
/// The one stream is handled as a channel after the real ones.
constexpr int kStream = kChannels;
/// A longer file is decoded while it plays, since decoding it at once would stall the game.
constexpr size_t kLongestEffectBytes = 96 * 1024;
constexpr int kForever = -1;

/// The sound libraries print a page of complaints when they find no device, which is no error here.
class QuietStandardError {
public:
    // Redirects the descriptor itself, as C libraries write to it directly. This affects the whole
    // process for as long as the object lives.
    QuietStandardError() : _saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError()
    {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

struct Sound {
    // Must outlive the stream, which reads these bytes without a copy. Members are destroyed in
    // reverse order, so it is declared first.
    Bytes file;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};

    SDL_RWops* open() const { return SDL_RWFromConstMem(file.data(), int(file.size())); }
    Mix_Chunk* decode()
    {
        // Decoded at most once while it succeeds; a streamed file gets here only when it needs an
        // ordinary channel.
        if (!samples) {
            // Closed here, because the mixer forgets to when it does not know the format.
            const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(open(), SDL_RWclose);
            samples.reset(Mix_LoadWAV_RW(source.get(), false));
        }
        return samples.get();
    }
};

bool isBusy(int channel)
{
    // A paused channel still counts as busy, which keeps its sound active and its channel from
    // being given away.
    return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel);
}

void setChannelVolume(int channel, float volume)
{
    const int level = int(std::lround(volume * MIX_MAX_VOLUME));
    channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

class MixerDevice : public AudioDevice {
public:
    ~MixerDevice() override
    {
        // Sounds are freed while the mixer is open, and the mixer closes before the _audio member
        // ends SDL's audio.
        _sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool open()
    {
        return _audio.isRunning() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0 &&
               Mix_AllocateChannels(kChannels) == kChannels;
    }

    bool load(const std::string& path) override
    {
        Sound sound{FileUtils::getInstance().getDataFromFile(path)};
        // If no stream can be made, the test below falls back on decoding the whole file.
        if (sound.file.size() > kLongestEffectBytes)
            sound.stream.reset(Mix_LoadMUS_RW(sound.open(), true));
        if (sound.file.empty() || (!sound.stream && !sound.decode()))
            return false;
        _sounds.emplace(path, std::move(sound));
        return true;
    }

    void unload(const std::string& path) override { _sounds.erase(path); }

    bool play(int id, const std::string& path, bool loop, float volume) override
    {
        // Throws for a path that is not loaded, so load has to come first.
        Sound& sound = _sounds.at(path);
        const std::optional<int> channel = sound.stream && !isBusy(kStream) ? kStream : findFreeChannel();
        if (!channel)
            return false;
        // Replaces the id of the sound that ended here, so the old id no longer finds this
        // channel. If the start fails, the channel is not busy and the new id finds nothing
        // either.
        _ids[*channel] = id;
        setChannelVolume(*channel, volume);
        // The two calls count differently: for a channel 0 means no repeats, for music 1 means one
        // play.
        if (channel != kStream)
            return Mix_PlayChannel(*channel, sound.decode(), loop ? kForever : 0) >= 0;
        // A pause applies to the music output as a whole, so one left by an earlier stream is
        // lifted first.
        Mix_ResumeMusic();
        return Mix_PlayMusic(sound.stream.get(), loop ? kForever : 1) == 0;
    }

    void stop(int id) override
    {
        if (const auto channel = findChannel(id))
            channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
    }

    void setPaused(int id, bool paused) override
    {
        const auto channel = findChannel(id);
        // An empty result equals no channel number, so an ended sound falls through both branches.
        if (channel == kStream)
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else if (channel)
            paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

    void setVolume(int id, float volume) override
    {
        if (const auto channel = findChannel(id))
            setChannelVolume(*channel, volume);
    }

    bool isActive(int id) const override { return findChannel(id).has_value(); }

private:
    std::optional<int> findChannel(int id) const
    {
        for (int channel = 0; channel <= kStream; ++channel) {
            // Both tests are needed, since a channel keeps its last id after the sound ends.
            // Channels that never played hold 0, which the engine does not hand out.
            if (_ids[channel] == id && isBusy(channel))
                return channel;
        }
        return {};
    }

    static std::optional<int> findFreeChannel()
    {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!isBusy(channel))
                return channel;
        }
        return {};
    }

    SdlSubsystem _audio{SDL_INIT_AUDIO};
    std::map<std::string, Sound> _sounds;
    /// What each channel played last.
    std::array<int, kChannels + 1> _ids{};
};

} // namespace

std::unique_ptr<AudioDevice> openMixerDevice()
{
    // Declared before the device, so that a device that failed to open is also torn down in
    // silence.
    const QuietStandardError quiet;
    auto device = std::make_unique<MixerDevice>();
    return device->open() ? std::move(device) : nullptr;
}

} // namespace engine
