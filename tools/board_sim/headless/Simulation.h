#pragma once

#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/play/Bot.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct LevelConfig;

/// Seeds the standard generator, and the board's for a level whose own seed is 0.
void seedGame(int seed);

/// Has a bot play games of one level, and sums them up. What goes wrong is logged with the game's seed.
class Simulation {
public:
    struct Options {
        int games = 1;
        int seed = 1; ///< of the first game; each further one takes the next
        Bot::Style style = Bot::Style::Random;
        bool checks = true;
        int moveFrames = HeadlessGame::kFrameBound; ///< a game whose board takes longer to rest counts as stuck
    };

    struct Result {
        int games = 0;
        int won = 0;
        int lost = 0;
        int stuck = 0;
        int slowOpenings = 0; ///< of the games stuck, those whose opening did not come to rest
        int violations = 0;
        int64_t moves = 0;
        int64_t frames = 0;
        std::vector<int> winningScores;
        uint64_t digest = 0xcbf29ce484222325; ///< FNV-1a of the board at every rest
        /// Of each target that lost games left undone, in the words of the level's source, how many of them did.
        std::map<std::string, int> undone;

        /// A line for each undone target, the most often undone first: "ice at row 1, column 3: left in 100 of 100
        /// lost games".
        std::vector<std::string> undoneLines() const;
    };

    static Result run(const LevelConfig& config, const Options& options);

    /// Games of the random bot with the seeds 1 on, in which the board must come back to rest within a minute of the
    /// opening and of every move. Special producers can keep it busy for minutes or for good: each special that lands
    /// is set off by the next blast, and more fall in. A level that keeps the player waiting in one game of 50 passes
    /// all these games (49/50)^250 = 0.6% of the time.
    static constexpr int kRestGames = 250;
    static constexpr int kRestFrames = 60 * 60;
    /// For each level, empty when it comes to rest in every one of these games, else the line that names the first in
    /// which it did not, and whether it was after the opening or a move. That game is logged as well, with its seed and
    /// move. The games run in worker processes.
    static std::vector<std::string> restFaults(const std::vector<const LevelConfig*>& levels);
    static std::string restFault(const LevelConfig& config) { return restFaults({&config}).front(); }

private:
    explicit Simulation(const Options& options) : _options(options) {}

    void play(const LevelConfig& config, int seed);
    /// False when the game got stuck.
    bool playMoves(HeadlessGame& game, int seed);
    void addToDigest(const HeadlessGame& game);

    Options _options;
    Result _result;
};
