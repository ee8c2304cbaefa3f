// Plays levels without a display: given moves, to see their outcome, or many games by a bot.

#include "board/level/LevelDataManager.h"
#include "board/level/LevelMapManager.h"
#include "board/level/Tools.h"
#include "engine/core/Log.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <getopt.h>
#include <limits>
#include <sstream>

namespace {

constexpr const char* kUsage =
    "usage: board-sim --levels FILE --level N [--seed S] --moves \"3,4:4,4 5,1:5,2\"\n"
    "       board-sim --levels FILE [--level N] --games G [--bot random|greedy] [--seed S] [--no-checks]\n"
    "       board-sim --levels FILE [--level N] --rests\n"
    "--rests plays in as many worker processes as the environment's TARNABY_JOBS, or else one a core.";

// The process's exit status. kFaultFound means that a game got stuck, broke an invariant, or did
// not come to rest; kBadRequest means that nothing was played, because of the options, the file or
// the level.
enum ExitCode { kSound = 0, kFaultFound = 1, kBadRequest = 2 };

struct Request {
    bool help = false;
    std::string levelFile;
    std::optional<int> level;
    std::optional<std::vector<Swap>> moves;
    bool rests = false; ///< names each level whose board does not come to rest, and prints nothing else
    // Overrides the default of one game, so that a number above 0 shows that --games was given.
    Simulation::Options options{.games = 0};
};

/// Why a request cannot be done, or nothing when it can.
using Refusal = std::optional<std::string>;

Refusal refuse(const char* option, const char* value, const char* why)
{
    return engine::format("%s \"%s\": %s", option, value, why);
}

/// `least` and more.
bool parseNumber(std::string_view text, int& number, int least = std::numeric_limits<int>::min())
{
    // from_chars takes no leading blank or plus sign and reports overflow as an error. Comparing
    // `end` refuses trailing text such as "12x". A number below `least` has already been stored
    // when this returns false, so the caller must not go on to use it.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && number >= least;
}

bool parseMoves(const char* text, std::vector<Swap>& moves)
{
    // Stops at the first move that cannot be read, which by then has its entry in `moves`; the
    // list is only usable when this returns true.
    return std::ranges::all_of(Tools::split(text, " \t\n"), [&](const std::string& move) {
        auto& [from, to] = moves.emplace_back();
        char excess;
        // The closing %c is there to fail the count: "3,4:4,4" fills four fields, "3,4:4,4x" fills
        // five and is refused. The width of 4 keeps each number far from overflowing an int.
        return std::sscanf(move.c_str(), "%4d,%4d:%4d,%4d%c", &from.row, &from.col, &to.row, &to.col, &excess) == 4;
    });
}

Refusal parseOption(int letter, const char* value, Request& request)
{
    switch (letter) {
    case 'f':
        request.levelFile = value;
        return {};
    case 'l':
        // emplace() makes the optional hold a value before the parse, so it is set even when the
        // text is refused. That does no harm, because a refusal ends the program.
        if (!parseNumber(value, request.level.emplace(), 1))
            return refuse("--level", value, "a level's number is a whole number from 1 on");
        return {};
    case 's':
        if (!parseNumber(value, request.options.seed))
            return refuse("--seed", value, "a seed is a whole number");
        return {};
    case 'm':
        if (!parseMoves(value, request.moves.emplace()))
            return refuse("--moves", value, "each move is row,column:row,column, and blanks part the moves");
        return {};
    case 'g':
        if (!parseNumber(value, request.options.games, 1))
            return refuse("--games", value, "the number of games is a whole number from 1 on");
        return {};
    case 'b': {
        const std::optional<Bot::Style> style = Bot::styleNamed(value);
        // An unknown name leaves the style as it was; the refusal below reports it.
        request.options.style = style.value_or(request.options.style);
        if (!style)
            return refuse("--bot", value, "the bots are random and greedy");
        return {};
    }
    case 'n':
        request.options.checks = false;
        return {};
    case 'r':
        request.rests = true;
        return {};
    case 'h':
        request.help = true;
        return {};
    default:
        return engine::format("-%c is not an option", letter);
    }
}

/// What getopt turned down: `argument` is the word that it stopped at.
std::string refuseOption(const char* argument, const option* options)
{
    // getopt gives the same '?' for an unknown option and for one that lacks its value. A word
    // that matches a known name after its two dashes must be the second case. The table's empty
    // last entry, with its null name, ends the loop.
    for (const option* known = options; known->name; ++known)
        if (std::string_view(argument).substr(2) == known->name)
            return engine::format("%s needs a value", argument);
    return engine::format("\"%s\" is not an option", argument);
}

Refusal parseRequest(int argc, char** argv, Request& request)
{
    const option options[] = {{"levels", required_argument, nullptr, 'f'}, {"level", required_argument, nullptr, 'l'},
                              {"seed", required_argument, nullptr, 's'},   {"moves", required_argument, nullptr, 'm'},
                              {"games", required_argument, nullptr, 'g'},  {"bot", required_argument, nullptr, 'b'},
                              {"no-checks", no_argument, nullptr, 'n'},    {"rests", no_argument, nullptr, 'r'},
                              {"help", no_argument, nullptr, 'h'},         {}};
    opterr = 0; // the refusal names what it stopped at
    for (int letter; (letter = getopt_long(argc, argv, "h", options, nullptr)) != -1;) {
        // getopt has already moved past the word it turned down, hence the one before optind.
        if (letter == '?')
            return refuseOption(argv[optind - 1], options);
        if (Refusal refusal = parseOption(letter, optarg, request))
            return refusal;
    }
    if (optind < argc)
        return engine::format("\"%s\" belongs to no option", argv[optind]);
    // Help is granted before the demands below, so --help works without a file or a task.
    if (request.help)
        return {};
    if (request.levelFile.empty())
        return "--levels names no file";
    // Each task given counts 1, and exactly one is wanted: --moves together with --games 5 makes 2
    // and is refused, and so is a request with none.
    const int tasks = request.moves.has_value() + (request.options.games > 0) + request.rests;
    if (tasks != 1)
        return "give one of --moves, --games and --rests";
    if (request.moves && !request.level)
        return "--moves needs --level";
    return {};
}

void printBoard(const GameBoardLogic& board)
{
    std::printf(R"({"score":%d,"movesLeft":%d,"status":%d,"cells":[[)", board.score, board.movesLeft,
                toInt(board.playStatus));
    for (const IntCoord at : board.items.positions()) {
        const GameItemData& item = board.items[at];
        // Builds nested JSON rows without looking ahead: nothing before the first cell, a comma
        // within a row, and "],[" at column 0 of each later row. Two rows of two come out as
        // [[a,b],[c,d]]. This relies on positions() going through the cells row by row.
        const char* separator = at.col > 0 ? "," : at.row > 0 ? "],[" : "";
        std::printf(R"(%s{"type":%d,"color":%d,"special":%d})", separator, toInt(item.itemType), toInt(item.color),
                    toInt(item.special));
    }
    std::puts("]]}");
}

/// A move that the board refuses changes nothing, and still gets its line.
bool playMoves(const LevelConfig& config, const Request& request)
{
    // Seeding comes before the game is built, so that whatever is drawn while it is set up and
    // opened follows from the seed too.
    seedGame(request.options.seed);
    HeadlessGame game(config);
    bool isAtRest = game.open();
    // The board is printed before each move and once after the last, so two moves give three
    // lines. The end of the list is checked only after printing, and the loop is left without
    // returning only when the board does not come to rest.
    for (auto move = request.moves->begin(); isAtRest; ++move) {
        printBoard(game.board());
        if (move == request.moves->end())
            return true;
        game.board().trySwapItem(move->from, move->to);
        isAtRest = game.runToRest();
    }
    engine::log("Level %d is stuck after %d moves", config.level, game.board().movesUsed);
    return false;
}

// Prints one line of JSON for the level. For a given seed the digest lets two runs be compared,
// while the seconds vary with the machine.
bool playGames(const LevelConfig& config, const Request& request)
{
    const auto start = std::chrono::steady_clock::now();
    const Simulation::Result result = Simulation::run(config, request.options);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    std::string undone;
    // Joins the lines as quoted JSON strings; only the ones after the first bring a comma with
    // them.
    for (const std::string& line : result.undoneLines())
        undone.append(undone.empty() ? "\"" : ",\"").append(line).append("\"");
    std::printf(R"({"level":%d,"games":%d,"won":%d,"lost":%d,"stuck":%d,"violations":%d,"moves":%)" PRId64
                R"(,"frames":%)" PRId64 R"(,"seconds":%.6f,"digest":"%016)" PRIx64 R"(","undone":[%s]})"
                "\n",
                config.level, result.games, result.won, result.lost, result.stuck, result.violations, result.moves,
                result.frames, time.count(), result.digest, undone.c_str());
    // Output to a pipe or file is buffered, so without the flush a finished level's line would
    // wait while the next levels play.
    std::fflush(stdout);
    return result.stuck == 0 && result.violations == 0;
}

bool comeToRest(const std::vector<const LevelConfig*>& levels)
{
    // The result has an entry for each level, empty where there is no fault, so only the others
    // are logged. The order is that of `levels`.
    const std::vector<std::string> faults = Simulation::restFaults(levels);
    for (const std::string& fault : faults)
        if (!fault.empty())
            engine::log("%s", fault.c_str());
    return std::ranges::all_of(faults, &std::string::empty);
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
    // gives nothing, just like one that cannot be opened.
    if (!file || !(text << file.rdbuf()))
        return {};
    return text.str();
}

} // namespace

int main(int argc, char** argv)
{
    Request request;
    if (const Refusal refusal = parseRequest(argc, argv, request)) {
        engine::log("board-sim: %s", refusal->c_str());
        engine::log("%s", kUsage);
        return kBadRequest;
    }
    if (request.help) {
        std::puts(kUsage);
        return kSound;
    }

    const std::optional<std::string> text = readFile(request.levelFile);
    if (!text) {
        engine::log("board-sim: %s cannot be read: %s", request.levelFile.c_str(), std::strerror(errno));
        return kBadRequest;
    }
    LevelMapManager* levels = LevelMapManager::getInstance();
    levels->initialize(*text, request.levelFile);
    // Refuses a file without any readable level as well as a number that the file lacks, so the
    // loop below has at least one level to work on.
    if (levels->getLevelCount() == 0 || (request.level && !levels->getMeta(*request.level))) {
        engine::log("board-sim: %s has no level %s", request.levelFile.c_str(),
                    request.level ? std::to_string(*request.level).c_str() : "that it can read");
        return kBadRequest;
    }

    bool isSound = true;
    // These pointers are used after the loop, so the configurations must stay where they are until
    // comeToRest returns.
    std::vector<const LevelConfig*> chosen;
    for (const auto& [level, meta] : levels->getLevels()) {
        // Without --level, value_or gives the level itself, and no level is skipped.
        if (request.level.value_or(level) != level)
            continue;
        const LevelConfig& config = *LevelDataManager::getInstance()->getLevelConfigByID(level);
        // For --rests the levels are only gathered here. Otherwise each is played at once, and
        // since &= does not short-circuit, the levels after a faulty one are still played and
        // printed.
        if (request.rests)
            chosen.push_back(&config);
        else
            isSound &= request.moves ? playMoves(config, request) : playGames(config, request);
    }
    // All the levels are handed over in one call, so that the worker processes can share them.
    if (request.rests)
        isSound = comeToRest(chosen);
    return isSound ? kSound : kFaultFound;
}
