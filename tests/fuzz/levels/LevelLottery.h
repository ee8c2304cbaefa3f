#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

/// Makes random level sources, compiles each, and has the random bot play those that the compiler takes.
struct LevelLottery {
    struct Options {
        int levels = 300;
        int games = 2; ///< of each level that compiles
        uint32_t seed = 1;
        bool showsRefusals = false; ///< logs each compiler message
    };

    int made = 0;
    int refused = 0;
    int played = 0;
    int games = 0;
    int stuck = 0; ///< games whose board did not rest within a minute of a move: the build's rest check judges those
    /// A line for each level that failed otherwise, with its seed: a refusal without a message, a compiled level that
    /// the game does not read, or a game that broke an invariant.
    std::vector<std::string> faults;

    static LevelLottery run(const Options& options);
    /// "random levels: made 300, refused 120, played 180; 360 games, 2 stuck".
    std::string summary() const;
};

/// The levels file that the compiler makes of the source, or the compiler's message.
struct CompiledLevel {
    std::string file;
    std::string refusal;
};
CompiledLevel compileLevel(const std::string& source);

} // namespace fuzz
