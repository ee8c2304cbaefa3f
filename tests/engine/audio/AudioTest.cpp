/*
 * Plays short generated MP3 files through the shared audio engine, first without a device, then
 * with a recording one and at last with the real mixer. The fixture writes the files into a
 * temporary folder and makes it the asset root, so the tests name sounds by file name alone. As
 * the engine outlives each test, the tests work with ids they were just given, and the fixture
 * takes its device away again.
 */
#include "engine/backend/MixerDevice.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <lame/lame.h>

#include <cmath>
#include <thread>

using namespace engine;

namespace {

std::string toneAsMp3(float seconds)
{
    constexpr int kRate = 44100, kKilobits = 320;
    std::vector<short> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = short(8000 * std::sin(i * 0.06));

    lame_t encoder = lame_init();
    lame_set_brate(encoder, kKilobits);
    lame_set_quality(encoder, 9);
    lame_init_params(encoder);
    // LAME does no bounds check when it is told a buffer size of 0, as below, so this buffer must
    // hold the whole result. At 320 kbit/s a sample takes about 0.91 bytes: 0.1 seconds are 4410
    // samples, which need some 4000 bytes and get 25204.
    std::vector<unsigned char> file(samples.size() * 2 + 16384);
    int size = lame_encode_buffer(encoder, samples.data(), samples.data(), int(samples.size()), file.data(), 0);
    // The encoder holds back its last samples until it is flushed, so the tone would lose its end
    // without this.
    size += lame_encode_flush(encoder, file.data() + size, 0);
    lame_close(encoder);
    return {file.begin(), file.begin() + size};
}

class AudioTest : public testing::Test {
public:
    AudioTest()
    {
        FileUtils::setAssetRoot(folder.path());
        folder.write("pop.mp3", toneAsMp3(0.1f));
        folder.write("noise.mp3", "not a sound");
    }
    // Runs before the members go, so the device is taken away while the folder still exists.
    ~AudioTest() override { audio.setDevice(nullptr); }

    test::TempFolder folder;
    AudioEngine& audio = AudioEngine::getInstance();
};

TEST_F(AudioTest, WithoutADeviceItStillCountsIdsAndMissingFiles)
{
    // Ids are never used twice in a process.
    const int first = audio.play("pop.mp3");
    EXPECT_GT(first, 0);
    EXPECT_EQ(audio.play("absent.mp3"), AudioEngine::kInvalidId);
    EXPECT_EQ(getMissingAssetCount(), 1);
    // The failed call in between used up no id, hence first + 1.
    EXPECT_EQ(audio.play("pop.mp3", true), first + 1);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(first + 1));
}

TEST_F(AudioTest, ComingBackFromTheBackgroundKeepsTheGamesOwnPauses)
{
    auto& sounds = test::RecordingAudioDevice::install().sounds;
    const int muted = audio.play("pop.mp3"), audible = audio.play("pop.mp3");
    audio.pause(muted);
    audio.setSuspended(true);
    // A sound started during the suspension begins paused and resumes with the others. Only the
    // one that the game paused itself stays paused.
    const int late = audio.play("pop.mp3");
    EXPECT_TRUE(sounds[audible].paused && sounds[late].paused);
    audio.setSuspended(false);
    EXPECT_TRUE(sounds[muted].paused);
    EXPECT_FALSE(sounds[audible].paused || sounds[late].paused);
}

TEST_F(AudioTest, LimitsProfilesAndVolumesAndStopsWhatIsUncached)
{
    auto& device = test::RecordingAudioDevice::install();
    const AudioProfile single{"single", 1};
    // The profile has room for one sound, so the next call with it is refused while this one
    // plays. The volume of 3 is cut to 1.
    const int first = audio.play("pop.mp3", false, 3, &single);
    EXPECT_EQ(device.sounds[first].volume, 1);
    EXPECT_EQ(audio.play("pop.mp3", false, 1, &single), AudioEngine::kInvalidId);

    const int other = audio.play("noise.mp3");
    audio.uncache("pop.mp3");
    EXPECT_TRUE(device.sounds[first].stopped);
    EXPECT_TRUE(audio.isPlaying(other));
    // Uncaching stopped the first sound, which gave its place in the profile back.
    EXPECT_NE(audio.play("pop.mp3", false, 1, &single), AudioEngine::kInvalidId);
}

TEST_F(AudioTest, TheMixerPlaysEffectsBesideStreams)
{
    setenv("SDL_AUDIODRIVER", "none such", true);
    EXPECT_EQ(openMixerDevice(), nullptr);

    // SDL's dummy driver consumes samples without a sound card, so the effect below can come to
    // its end.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    audio.setDevice(openMixerDevice());
    folder.write("music.mp3", toneAsMp3(3));
    const test::LogCapture log;
    EXPECT_EQ(audio.play("noise.mp3"), AudioEngine::kInvalidId);
    EXPECT_TRUE(log.contains("noise.mp3"));

    const int music = audio.play("music.mp3", true), secondMusic = audio.play("music.mp3", true);
    const int effect = audio.play("pop.mp3");
    audio.pause(secondMusic);
    while (audio.isPlaying(effect))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // The ended effect's channel is used again, out of reach of the old id.
    const int successor = audio.play("pop.mp3", true);
    audio.stop(effect);
    EXPECT_TRUE(audio.isPlaying(successor));
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPaused(secondMusic));
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
}

} // namespace
