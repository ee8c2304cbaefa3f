/*
 * Sound effects and music are played through a device that only records, so the tests read back
 * which paths were started, at what volume, and what still runs. Calls go to the manager, which
 * passes them to the installed device, and the fixture filters out the stopped sounds. Full volume
 * reaches the device as 0.3.
 */
#include "vornCore/component/sound/SoundManager.h"

#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/TempFolder.h"
#include "tools/assetc/gamedata/SceneFiles.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Matches a list of exactly one sound, so it also proves that nothing else is playing.
auto isLooping(const std::string& path, float volume, bool paused = false)
{
    return ElementsAre(testing::FieldsAre(path, true, volume, paused, false, testing::_));
}

struct Sound : testing::Test {
    Sound()
    {
        engine::FileUtils::setAssetRoot(folder.path());
        for (const char* file : {"a", "b", "sounds/pop"})
            folder.write(file, "mp3");
    }

    std::vector<test::RecordingAudioDevice::Sound> playing() const
    {
        std::vector<test::RecordingAudioDevice::Sound> sounds;
        for (const auto& [id, played] : audio.sounds)
            if (!played.stopped)
                sounds.push_back(played);
        return sounds;
    }

    test::TempFolder folder;
    // The recording device is installed before the manager below is built; keep this order of
    // members.
    test::RecordingAudioDevice& audio = test::RecordingAudioDevice::install();
    cc::SoundManager sound;
};

TEST_F(Sound, PlaysByEditorId)
{
    // The list is a count of 2, then each name behind its length. Ids count from 0, so 1 is "pop",
    // while -1 and 2 lie just outside and play nothing.
    const std::string list = test::bytes("0002 0001 'x' 0003 'pop'");
    EXPECT_EQ(assetc::soundListFile({"x", "pop"}), list);
    test::expectTruncationsRejected(list, [&](auto& path) { return sound.initWithFile(path); });
    for (int id : {-1, 1, 2})
        sound.playSound(id, true);
    EXPECT_THAT(playing(), isLooping("sounds/pop", 0.3f));
    sound.unloadAllEffectFromEditor();
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_THAT(audio.loaded, IsEmpty());
}

TEST_F(Sound, LimitsEachEffectPerFrame)
{
    sound.limitAudioCountPerFrame = true;
    sound.maxAudioCountPerFrame = 2;
    sound.setSoundCanPlay(false);
    sound.setSoundVolume(1);
    // A request refused while sound is off does not use up the allowance: two more of "a" still
    // play in this frame.
    EXPECT_EQ(sound.playSound("a"), -1);
    sound.setSoundCanPlay(true);
    for (const char* name : {"a", "a", "a", "b", ""})
        sound.playSound(name, false, 0.5f);
    EXPECT_THAT(audio.playedPaths(), ElementsAre("a", "a", "b"));
    // The request's 0.5 times the full volume's 0.3.
    EXPECT_EQ(playing().front().volume, 0.15f);
    // Clearing drops whatever was scheduled. The next frame must still start a new count, or "a"
    // would stay at its limit of 2 and return -1.
    engine::Scheduler::getInstance().clear(); // as a host that starts over
    engine::Scheduler::getInstance().update(0);
    EXPECT_NE(sound.playSound("a"), -1);
}

TEST_F(Sound, MusicRestartsOnlyWhenForcedOrAfterAStop)
{
    sound.playMusic("a");
    sound.playMusic("a");
    sound.playMusic("");
    EXPECT_EQ(audio.playedPaths().size(), 1u);
    sound.playMusic("a", true, 1, nullptr, true);
    sound.setMusicStop();
    sound.playMusic("a");
    sound.setAllSoundStop();
    sound.playMusic("a");
    sound.playMusic("b");
    // The second "a" was forced, the third and fourth each followed a stop. The plain repeat and
    // the empty name started nothing.
    EXPECT_THAT(audio.playedPaths(), ElementsAre("a", "a", "a", "a", "b"));
    EXPECT_THAT(playing(), isLooping("b", 0.3f));
}

TEST_F(Sound, MusicThatIsOffRunsSilently)
{
    sound.setMusicCanPlay(false);
    sound.playMusic("a");
    sound.setMusicVolume(1);
    sound.setMusicResume();
    // Music that is off keeps running at volume 0, and neither a new volume nor a resume makes it
    // heard. Switching it on then needs no restart.
    EXPECT_THAT(playing(), isLooping("a", 0));
    sound.setMusicCanPlay(true);
    EXPECT_THAT(playing(), isLooping("a", 0.3f));
    sound.setMusicPause();
    EXPECT_THAT(playing(), isLooping("a", 0, true));
}

} // namespace
