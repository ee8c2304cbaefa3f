/*
 * Plays whole games with a bot and no player, and sums up how they went. Each game seeds the
 * generator, builds and opens a board, then alternates between a swap and a run to rest until the
 * level ends or the moves run out. It is then counted as stuck, won or lost, and its states at
 * rest go into one digest. The search for levels that do not come to rest uses the same games,
 * spread over worker processes.
 */
#include "tools/board_sim/headless/Simulation.h"

#include "board/level/LevelConfig.h"
#include "board/modes/GameMode.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tools/board_sim/headless/SeedSearch.h"
#include "tools/board_sim/headless/UndoneTargets.h"
#include "tools/board_sim/play/InvariantChecker.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Some modes have no limit. Their games are broken off here, and judged by their target.
constexpr int kMoveBound = 1000;
constexpr uint64_t kDigestPrime = 0x100000001b3;

/// The counts that the HUD has been given must be the board's.
void checkHud(const HeadlessGame& game, std::vector<std::string>& faults)
{
    const GameBoardLogic& board = game.board();
    for (const auto& [target, left] :
         {std::pair{orders::kLightUp, board.lightUpLeft}, {orders::kJewel, board.digTargetsLeft}})
        if (game.hud.remainingOf(target).value_or(left) != left)
            faults.emplace_back("the HUD's count of jewels or light-up floors does not match the board");
}

void report(const GameBoardLogic& board, int seed, const std::string& fault)
{
    engine::log("Level %d, seed %d, move %d: %s", board.levelId, seed, board.movesUsed, fault.c_str());
}

} // namespace

void seedGame(int seed)
{
    // Must come before the HeadlessGame is built, since building the board already draws from this
    // generator.
    std::srand(unsigned(seed));
    engine::Clock::drive(seed);
}

Simulation::Result Simulation::run(const LevelConfig& config, const Options& options)
{
    Simulation simulation(options);
    // The sum is unsigned, so a seed near the top of int wraps round where a signed sum would
    // overflow. Game 0 has the seed of the options itself.
    for (int game = 0; game < options.games; ++game)
        simulation.play(config, int(unsigned(options.seed) + game));
    return simulation._result;
}

std::vector<std::string> Simulation::Result::undoneLines() const
{
    std::vector<std::pair<std::string, int>> targets(undone.begin(), undone.end());
    // Most frequent first; the stable sort leaves targets with equal counts in the order of
    // `undone`.
    std::ranges::stable_sort(targets, std::greater(), &std::pair<std::string, int>::second);
    std::vector<std::string> lines;
    for (const auto& [target, games] : targets)
        lines.push_back(engine::format("%s: left in %d of %d lost games", target.c_str(), games, lost));
    return lines;
}

std::vector<std::string> Simulation::restFaults(const std::vector<const LevelConfig*>& levels)
{
    const auto play = [&](size_t level, int seed) {
        return run(*levels[level], {.seed = seed, .checks = false, .moveFrames = kRestFrames});
    };
    // May run in a worker process, whose Result is lost with it. Only the seed comes back, so the
    // game is played again below for its details.
    const auto isStuck = [&](int level, int seed) { return play(size_t(level), seed).stuck > 0; };
    const std::vector<int> seeds = firstFaultySeeds(int(levels.size()), kRestGames, isStuck);
    std::vector<std::string> faults(levels.size());
    for (size_t level = 0; level < levels.size(); ++level) {
        // Seeds start at 1, so 0 means that no game got stuck, and the level's text stays empty.
        if (seeds[level] == 0)
            continue;
        const Result game = play(level, seeds[level]); // here, for its line in the log
        faults[level] = "Level " + std::to_string(levels[level]->level) + " does not come to rest: in game " +
                        std::to_string(seeds[level]) + " of " + std::to_string(kRestGames) +
                        ", the board was still busy a minute after " +
                        (game.slowOpenings > 0 ? "its opening" : "a move");
    }
    return faults;
}

void Simulation::play(const LevelConfig& config, int seed)
{
    seedGame(seed);
    HeadlessGame game(config);
    const bool hasOpened = game.open(_options.moveFrames);
    _result.slowOpenings += !hasOpened;
    // The moves are tried only on a board that has opened. A game that reaches the move bound also
    // returns true, and so is won or lost, not stuck.
    if (!hasOpened || !playMoves(game, seed)) {
        ++_result.stuck;
        report(game.board(), seed, "stuck");
    } else if (game.board().gameMode->reachTarget()) {
        ++_result.won;
        _result.winningScores.push_back(game.board().score);
    } else {
        ++_result.lost;
        for (const std::string& target : undoneTargets(game.board(), config))
            ++_result.undone[target];
    }
    // playMoves adds the state before each move, so the state after the last one is still to be
    // added.
    addToDigest(game);
    ++_result.games;
    _result.moves += game.board().movesUsed;
    _result.frames += game.frames();
}

bool Simulation::playMoves(HeadlessGame& game, int seed)
{
    GameBoardLogic& board = game.board();
    Bot bot(_options.style, seed);
    InvariantChecker checker;
    for (int move = 0; move < kMoveBound && !game.isOver(); ++move) {
        addToDigest(game);
        if (_options.checks) {
            std::vector<std::string> faults = checker.check(board, move > 0 ? 1 : 0);
            checkHud(game, faults);
            for (const std::string& fault : faults)
                report(board, seed, fault);
            // Faults are logged and counted, but the game goes on.
            _result.violations += int(faults.size());
        }
        const std::optional<Swap> swap = bot.choose(board);
        // No swap from the bot, a swap that the board refuses and a board that stays busy too long
        // all count as stuck.
        if (!swap || !board.trySwapItem(swap->from, swap->to) || !game.runToRest(_options.moveFrames))
            return false;
    }
    return true;
}

void Simulation::addToDigest(const HeadlessGame& game)
{
    // Multiplying after each value makes the order count, so the same values in another order give
    // another digest in practice. The unsigned product wraps by definition. The digest runs on
    // from game to game.
    const auto add = [this](auto... values) {
        ((_result.digest = (_result.digest ^ uint64_t(values)) * kDigestPrime), ...);
    };
    const GameBoardLogic& board = game.board();
    add(game.frames(), board.score, board.movesLeft, board.playStatus);
    for (const GameItemData& item : board.items)
        add(item.itemType, item.color, item.special, item.isBlocked);
}
