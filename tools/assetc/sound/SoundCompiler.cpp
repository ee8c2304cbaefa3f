#include "tools/assetc/core/Step.h"
#include "tools/assetc/sound/Mp3.h"

namespace assetc {
namespace {

constexpr std::string_view kNumberMark = "%d";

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
    for (const auto& [path, source] : step.json(step.source()).members()) {
        const Score score = Score::parse(source, instruments);
        const size_t mark = path.find(kNumberMark);
        if (mark == path.npos) {
            step.write(path, encodeMp3(score.render()));
            continue;
        }
        for (const auto& [number, semitones] : source["transpose"].members())
            step.write(std::string(path).replace(mark, kNumberMark.size(), number),
                       encodeMp3(score.render(semitones.number())));
    }
}

} // namespace assetc
