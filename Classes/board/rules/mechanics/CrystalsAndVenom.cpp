/*
 * Queues the actions by which crystals change colour and venom spreads; both functions return how
 * many they queued, 0 when there is nothing to do. The crystal change tries colours on the board
 * itself, since the match and refresh tests read it, then restores the old ones and hands the new
 * ones to the actions. The venom step collects the targets within reach and draws one of them.
 */
#include "board/rules/mechanics/MechanicTools.h"
#include "board/rules/refresh/RefreshItemLogic.h"

using enum GameItemType;
using Colours = std::vector<AnimalTypeConfig>;

namespace {

constexpr int kCrystalAttempts = 499;
constexpr int kCrystalFrames = 36;
constexpr int kVenomFrames = 10000;

void paint(GameBoardLogic& board, const std::vector<IntCoord>& cells, const Colours& colours)
{
    for (size_t index = 0; index < cells.size(); ++index)
        board.items[cells[index]].color = colours[index];
}

Colours drawOtherColours(GameBoardLogic& board, Colours colours)
{
    // Each attempt starts from the old colours, so a crystal gets a different one unless
    // `colorList` holds no other.
    for (AnimalTypeConfig& colour : colours) {
        Colours others = board.colorList;
        std::erase(others, colour);
        if (!others.empty())
            colour = takeRandom(board, others);
    }
    return colours;
}

/// New colours that make no line and leave a move. Failing that, the first that made no line, or else the old ones.
/// The crystals are left in the colours of the last attempt.
Colours chooseCrystalColours(GameBoardLogic& board, const std::vector<IntCoord>& crystals, const Colours& startColors)
{
    std::optional<Colours> savedColors;
    for (int attempt = 0; attempt < kCrystalAttempts; ++attempt) {
        Colours colours = drawOtherColours(board, startColors);
        paint(board, crystals, colours);
        // Tested only when all crystals are painted, as several of them may form a line together.
        if (std::ranges::any_of(crystals,
                                [&](IntCoord at) { return board.checkMatchQuick(at, board.items[at].color); }))
            continue;
        if (!RefreshItemLogic::checkNeedRefresh(board))
            return colours;
        // Suppose attempt 1 makes a line, attempt 2 makes none but needs a refresh, and attempt 3
        // passes both tests: 3 is returned. If no later attempt passes, the colours of 2 are used.
        if (!savedColors)
            savedColors = std::move(colours);
    }
    return savedColors.value_or(startColors);
}

/// By target: the first source, row by row, that reaches it.
using VenomSpreads = std::map<IntCoord, IntCoord>;

/// Venom takes specials and add-time animals only when it can reach nothing else.
VenomSpreads findVenomSpreads(const GameBoardLogic& board)
{
    VenomSpreads plain;
    VenomSpreads precious;
    for (const IntCoord source : filterItemByConditions(board, {.itemTypes = {Venom, Octopus}})) {
        for (const IntCoord target : openNeighbours(board, source)) {
            const GameItemData& item = board.items[target];
            // `emplace` keeps the first source, so a target next to two sources is still one entry
            // and no likelier to be drawn.
            if (isBare(item) && item.isOneOf(Animal, Crystal, AddTime))
                (item.itemType == AddTime || isSpecial(item.special) ? precious : plain).emplace(target, source);
        }
    }
    return plain.empty() ? precious : plain;
}

} // namespace

int GameExtandPlayLogic::checkCrystalChangeColor(GameBoardLogic& board, const Done& onDone)
{
    const std::vector<IntCoord> crystals = filterItemByConditions(board, {.itemTypes = {Crystal}});
    if (crystals.empty())
        return 0;

    Colours startColors;
    for (const IntCoord at : crystals)
        startColors.push_back(board.items[at].color);
    const Colours colours = chooseCrystalColours(board, crystals, startColors);
    paint(board, crystals, startColors); // each changes when its action starts

    for (size_t index = 0; index < crystals.size(); ++index)
        queueMechanic(board, GameItemActionType::CrystalChange, onDone, crystals[index], {}, kCrystalFrames).value =
            toInt(colours[index]);
    return int(crystals.size());
}

int GameExtandPlayLogic::checkVenomSpread(GameBoardLogic& board, const Done& onDone)
{
    const VenomSpreads spreads = findVenomSpreads(board);
    if (spreads.empty())
        return 0;
    // The map is not empty here, so the upper bound is at least 0; with five targets it is 4, the
    // last index.
    const auto [target, source] = *std::next(spreads.begin(), board.random->rand(0, int(spreads.size()) - 1));
    queueMechanic(board, GameItemActionType::VenomSpread, onDone, source, target, kVenomFrames).direction =
        toInt(board.items[source].itemType);
    board.items[target].isBlocked = true;
    return 1;
}
