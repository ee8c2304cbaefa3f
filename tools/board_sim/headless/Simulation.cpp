#include "tools/board_sim/headless/Simulation.h"

#include "board/level/LevelConfig.h"
#include "board/modes/GameMode.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/play/InvariantChecker.h"

#include <cstdlib>

namespace {

/// Some modes have no limit. Their games are broken off here, and judged by their target.
constexpr int kMoveBound = 1000;
constexpr uint64_t kDigestPrime = 0x100000001b3;
constexpr int kFramesPerMinute = 60 * 60;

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
    std::srand(unsigned(seed));
    engine::Clock::drive(seed);
}

Simulation::Result Simulation::run(const LevelConfig& config, const Options& options)
{
    Simulation simulation(options);
    for (int game = 0; game < options.games; ++game)
        simulation.play(config, int(unsigned(options.seed) + game));
    return simulation._result;
}

std::string Simulation::restFault(const LevelConfig& config)
{
    for (int seed = 1; seed <= kRestGames; ++seed)
        if (run(config, {.seed = seed, .checks = false}).stuck > 0)
            return "Level " + std::to_string(config.level) + " does not come to rest: in game " + std::to_string(seed) +
                   " of " + std::to_string(kRestGames) + ", the board was still busy " +
                   std::to_string(HeadlessGame::kFrameBound / kFramesPerMinute) +
                   " minutes after a move, and the player never got another move";
    return {};
}

void Simulation::play(const LevelConfig& config, int seed)
{
    seedGame(seed);
    HeadlessGame game(config);
    if (!game.open() || !playMoves(game, seed)) {
        ++_result.stuck;
        report(game.board(), seed, "stuck");
    } else if (game.board().gameMode->reachTarget()) {
        ++_result.won;
        _result.winningScores.push_back(game.board().score);
    } else {
        ++_result.lost;
    }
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
            _result.violations += int(faults.size());
        }
        const std::optional<Swap> swap = bot.choose(board);
        if (!swap || !board.trySwapItem(swap->from, swap->to) || !game.runToRest())
            return false;
    }
    return true;
}

void Simulation::addToDigest(const HeadlessGame& game)
{
    const auto add = [this](auto... values) {
        ((_result.digest = (_result.digest ^ uint64_t(values)) * kDigestPrime), ...);
    };
    const GameBoardLogic& board = game.board();
    add(game.frames(), board.score, board.movesLeft, board.playStatus);
    for (const GameItemData& item : board.items)
        add(item.itemType, item.color, item.special, item.isBlocked);
}
