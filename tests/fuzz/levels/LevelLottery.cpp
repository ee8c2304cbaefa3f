/*
 * Runs random levels through the whole chain: source text, compiler, the game's level reader and
 * the simulated board. Each level ends as refused or played, or as a fault when a step breaks its
 * promise. A refusal is an expected outcome as long as its message names the file. Stuck games are
 * only counted and add no fault.
 */
#include "tests/fuzz/levels/LevelLottery.h"

#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
#include "engine/core/Log.h"
#include "tests/fuzz/levels/RandomLevel.h"
#include "tools/assetc/core/Json.h"
#include "tools/assetc/core/SourceError.h"
#include "tools/assetc/levels/LevelFile.h"
#include "tools/assetc/levels/LevelSource.h"
#include "tools/board_sim/headless/Simulation.h"

namespace fuzz {
namespace {

/// A level that never rests holds its game for this long after a move, as the build's rest check allows.
constexpr int kMoveFrames = Simulation::kRestFrames;

} // namespace

CompiledLevel compileLevel(const std::string& source)
{
    // Exactly one of the two fields is filled, and run() tells a refusal by the empty file. Only
    // SourceError counts as a refusal; another exception passes through to the caller.
    try {
        const assetc::Json json = assetc::Json::parse(source, "levels/1.json");
        const assetc::Level level = assetc::readLevel(json, 1);
        // Comes after readLevel(), so an error in the level itself is reported ahead of an unknown
        // key.
        json.rejectUnknownKeys();
        return {.file = assetc::writeLevelFile({level})};
    } catch (const assetc::SourceError& error) {
        return {.refusal = error.what()};
    }
}

LevelLottery LevelLottery::run(const Options& options)
{
    LevelLottery lottery;
    for (int index = 0; index < options.levels; ++index) {
        // Every level has its own seed, so a fault can be replayed alone: with seed 1, index 41 is
        // level 42, which a run with seed 42 and one level makes again.
        const uint32_t seed = options.seed + uint32_t(index);
        const std::string source = randomLevelSource(seed);
        ++lottery.made;
        const CompiledLevel compiled = compileLevel(source);
        if (compiled.file.empty()) {
            ++lottery.refused;
            if (options.showsRefusals)
                engine::log("level %u: %s", seed, compiled.refusal.c_str());
            // The message must begin with the path; finding it further on, or not at all, is a
            // fault.
            if (compiled.refusal.find("levels/1.json: ") != 0)
                lottery.faults.push_back(
                    engine::format("level %u: refused without naming the file: %s", seed, compiled.refusal.c_str()));
            continue;
        }
        // A new manager for each level, so that nothing read from an earlier one can answer
        // getMeta(1).
        LevelMapManager levels;
        levels.initialize(compiled.file);
        const LevelMapMeta* meta = levels.getMeta(1);
        if (!meta) {
            lottery.faults.push_back(engine::format("level %u: the game does not read what the compiler wrote", seed));
            continue;
        }
        const std::unique_ptr<LevelConfig> config = LevelConfig::create(1, *meta);
        const Simulation::Result result =
            Simulation::run(*config, {.games = options.games, .seed = int(seed), .moveFrames = kMoveFrames});
        ++lottery.played;
        lottery.games += result.games;
        lottery.stuck += result.stuck;
        if (result.violations > 0)
            lottery.faults.push_back(engine::format("level %u: %d invariant failures; its source:\n%s", seed,
                                                    result.violations, source.c_str()));
    }
    return lottery;
}

std::string LevelLottery::summary() const
{
    return engine::format("random levels: made %d, refused %d, played %d; %d games, %d stuck", made, refused, played,
                          games, stuck);
}

} // namespace fuzz
