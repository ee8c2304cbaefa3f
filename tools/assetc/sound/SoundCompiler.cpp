/*
 * Renders each entry of a JSON file of sounds to mp3, with instruments that are read once for all
 * of them. A path with the number mark yields a file for each member of the entry's transpose
 * table, any other path just one. The running total is checked before an entry is rendered, so an
 * entry that breaks the limit costs no mixing.
 */
#include "tools/assetc/core/Step.h"
#include "tools/assetc/sound/Mp3.h"

#include <cmath>

namespace assetc {
namespace {

constexpr std::string_view kNumberMark = "%d";
/// What one file's sounds may last together, transposed copies included: the build holds them all until it writes.
constexpr double kLongestFile = 1800;

Instruments readInstruments(Step& step)
{
    Instruments instruments;
    for (const auto& [name, source] : step.json("audio/instruments.json").members())
        instruments.emplace(name, Instrument::parse(source));
    return instruments;
}

} // namespace

void compileSounds(Step& step)
{
    const Instruments instruments = readInstruments(step);
    double seconds = 0;
    for (const auto& [path, source] : step.json(step.source()).members()) {
        const Score score = Score::parse(source, instruments);
        const size_t mark = path.find(kNumberMark);
        // A score of 10 s with three transpositions counts as 30 s.
        seconds += score.seconds() * double(mark == path.npos ? 1 : source["transpose"].members().size());
        if (seconds > kLongestFile)
            source.fail("the sounds of the file up to this one last " + std::to_string(std::lround(seconds)) +
                        " s, beyond the limit of " + std::to_string(std::lround(kLongestFile)) + " s");
        if (mark == path.npos) {
            step.write(path, encodeMp3(score.render()));
            continue;
        }
        // Each name starts from a fresh copy of the path, so `mark` stays valid.
        for (const auto& [number, semitones] : source["transpose"].members())
            step.write(std::string(path).replace(mark, kNumberMark.size(), number),
                       encodeMp3(score.render(semitones.number())));
    }
}

} // namespace assetc
