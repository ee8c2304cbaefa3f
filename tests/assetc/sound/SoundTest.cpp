/*
 * Checks the path from a score's JSON text to the MP3 that a player hears. The notation and score
 * tests stop at parsing: they compare notes, or the message of the SourceError that a mistake
 * raises. The tests on the Sound fixture go through to playback, decoding MP3 data with SDL_mixer
 * and measuring the samples. One renders and encodes its own loop and compares it with the decoded
 * result; the other reads the finished files under Resources.
 */
#include "tests/support/Paths.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Json.h"
#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/sound/Mp3.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <span>

using namespace assetc;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Only the instrument "sine" is known here, so a score has to play that one. The name "tune.json"
// is what the tests below look for at the start of an error message.
Score parseScore(const std::string& json)
{
    const Instrument sine = Instrument::parse(Json::parse(R"({"partials": [[1, 1, 0]], "release": 0.2})", "sine"));
    return Score::parse(Json::parse(json, "tune.json"), {{"sine", sine}});
}

double peakOf(std::span<const float> samples)
{
    // The projection only decides which sample wins, and max returns that sample with its sign.
    // The outer abs turns it into a level: {0.2, -0.5} yields -0.5 and then 0.5. The span must not
    // be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

double decibels(double level)
{
    // Half of full scale gives about -6 dB, and silence gives minus infinity, which fails any
    // lower bound.
    return 20 * std::log10(level);
}

/// Decodes with the library that the game plays through.
struct Sound : testing::Test {
    Sound()
    {
        // The driver has to be chosen before the device opens; the dummy one lets the tests run on
        // a machine without sound hardware. Allowing no changes to the format (the last 0) is what
        // lets decode() read its buffer as stereo floats at kSampleRate.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    ~Sound() override
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Stereo decode(const std::string& mp3)
    {
        Stereo sound;
        // The final 1 makes the loader close the memory stream itself.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.data(), int(mp3.size())), 1);
        // The samples alternate between left and right, so even indices go to channel 0 and odd
        // ones to channel 1. alen counts bytes, hence the division. If loading fails, both
        // channels stay empty, which callers must check before they use them.
        for (size_t i = 0; chunk && i < chunk->alen / sizeof(float); ++i)
            sound[i % 2].push_back(reinterpret_cast<const float*>(chunk->abuf)[i]);
        Mix_FreeChunk(chunk);
        return sound;
    }
};

TEST(Notation, ReadsNotesChordsSlidesRestsAndPhrases)
{
    // Traced in beats: c4 fills 0 to 1, the rest lasts until 3, the chord shares 3 to 3.5, and the
    // slide from 69 to 71 ends on the bar line at 4. The phrase's e4 is note 64, lowered by 12 to
    // 52, and played twice for 2 beats, which ends the melody at 8.
    const Melody melody = parseMelody("c4 -:2 bb3+f#5:0.5@0.25 a4>b4:0.5 | $up^-12*2", {{{"up", "e4:2"}}, 4});
    EXPECT_EQ(melody.length, 8);
    EXPECT_THAT(melody.notes, ElementsAre(Note{0, 1, 60, 60}, Note{3, 0.5, 58, 58, 0.25}, Note{3, 0.5, 78, 78, 0.25},
                                          Note{3.5, 0.5, 69, 71}, Note{4, 2, 52, 52}, Note{6, 2, 52, 52}));
}

TEST(Notation, MistakesNameTheirFileKeyAndWord)
{
    for (const auto& [notes, reason] : {std::pair{"h4", "\"h4\": expected a note"},
                                        {"c", "expected a number"},
                                        {"c4:0", "above 0"},
                                        {"c4?", "cannot read its end"},
                                        {"c5*1000000000", "\"c5*1000000000\": plays from 1 to 256 times"},
                                        {"c4 d4 |", "\"d4\": the bar"},
                                        {"$tune", "no such phrase"},
                                        {"$again", "contains itself"}}) {
        // The raw string stops just inside the opening quote of the notes, so each case's text
        // becomes the JSON value. The phrase "again" refers to itself for the sake of the last
        // case.
        const std::string json =
            R"({"bar": 4, "phrases": {"again": "$again"}, "tracks": [{"play": "sine", "notes": ")" +
            std::string(notes) + "\"}]}";
        EXPECT_THAT([&] { parseScore(json); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr("tune.json: tracks[0].notes"), HasSubstr(reason))));
    }
    // The tracks last 1 and 2 beats, and a loop does not accept tracks of different lengths.
    EXPECT_THROW(
        parseScore(R"({"loop": true, "tracks": [{"play": "sine", "notes": "c4"}, {"play": "sine", "notes": "c4 -"}]})"),
        SourceError);
}

TEST(Score, NumbersOutsideTheirRangesNameTheirFileAndKey)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"("notes": "c4", "pan": 2)", "tracks[0].pan: must be from -1"},
        {R"("notes": "c4", "pan": -1.5)", "tracks[0].pan: must be from -1"},
        {R"("notes": "c4", "level": -0.5)", "tracks[0].level: must not be negative"},
        {R"("notes": "c4@-1")", "tracks[0].notes: \"c4@-1\": a strength must not be negative"},
        {R"("notes": "c4:99999999")", "tracks[0].notes: last 5000000 s, beyond the limit of 600 s"},
    };
    for (const auto& [key, reason] : cases) {
        // These cases are spliced into the track object, while soundCases go into the object
        // around it. That is why only the first set expects "tracks[0]" in its messages.
        const std::string json = R"({"tracks": [{"play": "sine", )" + std::string(key) + "}]}";
        EXPECT_THAT([&] { parseScore(json); },
                    ThrowsMessage<SourceError>(HasSubstr("tune.json: " + std::string(reason))))
            << key;
    }
    const std::pair<const char*, const char*> soundCases[] = {
        {R"("step": 0)", "step: must be from 0.001 to 600 s"},
        {R"("step": 1e300)", "step: must be from 0.001 to 600 s"},
        {R"("swing": -0.1)", "swing: must be a share"},
        {R"("swing": 1.5)", "swing: must be a share"},
        {R"("room": -0.25)", "room: must not be negative"},
        {R"("peak": -1)", "peak: above -2"},
        {R"("bar": 0)", "bar: must be above 0"},
    };
    for (const auto& [key, reason] : soundCases) {
        const std::string json = "{" + std::string(key) + R"(, "tracks": [{"play": "sine", "notes": "c4"}]})";
        EXPECT_THAT([&] { parseScore(json); },
                    ThrowsMessage<SourceError>(HasSubstr("tune.json: " + std::string(reason))))
            << key;
    }
    // Values on the limits themselves are accepted, and c4:3 fills its bar of 3 exactly.
    EXPECT_NO_THROW(parseScore(R"({"swing": 1, "room": 0, "peak": -2, "bar": 3,
                                   "tracks": [{"play": "sine", "notes": "c4:3@0", "level": 0, "pan": -1}]})"));
}

TEST_F(Sound, ALoopDecodesInTuneAndInPlaceWithItsEndRingingIntoItsStart)
{
    const Stereo loop =
        parseScore(R"({"loop": true, "step": 0.5, "room": 0, "tracks": [{"play": "sine", "notes": "- a3"}]})")
            .render(12);
    const Samples heard = decode(encodeMp3(loop))[0];
    // Two steps of half a second make one second. A single sample of padding left by encoding
    // would open a gap in the loop, so the length must match exactly.
    ASSERT_EQ(heard.size(), size_t(kSampleRate));

    int cycles = 0;
    // Each rise through zero marks one cycle, so counting them over the last quarter second
    // measures the pitch.
    for (size_t i = kSampleRate * 3 / 4; i < heard.size(); ++i)
        cycles += heard[i - 1] < 0 && heard[i] >= 0;
    EXPECT_NEAR(cycles, 440 / 4, 1);
    // The first beat is a rest, so what sounds in the first 500 samples must be the note's release
    // of 0.2 s, carried round from the end.
    EXPECT_NEAR(decibels(peakOf(std::span(heard).first(500))), -6, 0.5);

    Samples error(heard.size());
    // Subtracting sample by sample catches a shift in time as well as distortion, because a
    // displaced tone would not cancel out.
    std::ranges::transform(heard, loop[0], error.begin(), std::minus());
    EXPECT_LT(peakOf(error), 0.03);
}

TEST_F(Sound, TheGamesSoundsAreAudibleAndShortAndNeverClip)
{
    int checked = 0;
    for (const std::string& name : listFiles(test::buildPath("Resources"))) {
        if (!name.ends_with(".mp3"))
            continue;
        SCOPED_TRACE(name);
        ++checked;
        const bool isLoop = name.starts_with("music/music_");
        for (const Samples& channel : decode(readFile(test::buildPath("Resources/" + name)).value())) {
            // A file that fails to decode arrives as empty channels, and peakOf(), front() and
            // back() below all need at least one sample.
            ASSERT_FALSE(channel.empty());
            const double seconds = double(channel.size()) / kSampleRate;
            EXPECT_TRUE(isLoop ? seconds > 60 : seconds < 3.5) << seconds;
            EXPECT_THAT(decibels(peakOf(channel)), AllOf(testing::Gt(-24), testing::Lt(-1.5)));
            // A step where it starts again, or stops, would click.
            EXPECT_NEAR(channel.back(), isLoop ? channel.front() : 0, 0.02);
        }
    }
    // Without this, a wrong path or an empty folder would let the test pass with nothing checked.
    EXPECT_GT(checked, 50);
}

} // namespace
