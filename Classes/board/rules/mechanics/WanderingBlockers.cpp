/*
 * Passes furballs to neighbours, lets black balls recover or jump, and locks animals for the boss.
 * Furballs change hands in the item data at once, while black balls and locks are only queued
 * here, with the items left as they are. Random choices of cells go through the board's generator.
 */
#include "board/rules/mechanics/MechanicTools.h"

#include <cstdlib>

using enum GameItemType;

namespace {

constexpr int kFurballFrames = 10000;
constexpr int kLockFrames = 10000;
constexpr int kFewestBossLocks = 2;

std::vector<IntCoord> getFurballValidAroundItems(const GameBoardLogic& board, IntCoord at)
{
    std::vector<IntCoord> targets = openNeighbours(board, at);
    // What is left can take a furball. An empty result keeps the furball where it is.
    std::erase_if(targets, [&](IntCoord target) {
        const GameItemData& item = board.items[target];
        return !item.isOneOf(Animal, Crystal, AddTime, ColoredBlocker) || item.isBlocked || !item.canBeCoverByMatch();
    });
    return targets;
}

std::vector<IntCoord> findBare(const GameBoardLogic& board, GameItemType type)
{
    return board.findItems([&](const GameItemData& item) { return item.itemType == type && isBare(item); });
}

/// Where black balls land: on crystals while there are any, then on animals.
std::vector<IntCoord> getRandomColorItems(GameBoardLogic& board, int count)
{
    std::vector<IntCoord> targets;
    // With 3 balls and 2 bare crystals, both crystals are taken and the remaining 1 comes from the
    // animals. The result is shorter than `count` when both kinds run out.
    for (const GameItemType type : {Crystal, Animal})
        for (const IntCoord at : pickCells(board, findBare(board, type), count - int(targets.size())))
            targets.push_back(at);
    return targets;
}

} // namespace

int GameExtandPlayLogic::checkFurballTransfer(GameBoardLogic& board, const Done& onDone)
{
    int count = 0;
    // Grey furballs move first, and the brown ones are looked up only afterwards, on the changed
    // board.
    for (const GameItemFurballType type : {GameItemFurballType::Grey, GameItemFurballType::Brown}) {
        for (const IntCoord source : filterItemByConditions(board, {.furballTypes = {type}})) {
            std::vector<IntCoord> targets = getFurballValidAroundItems(board, source);
            if (targets.empty() || board.items[source].furballTransferred)
                continue;
            const IntCoord target = takeRandom(board, targets);
            board.items[target].addFurball(type);
            board.items[source].removeFurball();
            // The action carries the type because the source has already lost its furball.
            queueMechanic(board, GameItemActionType::FurballTransfer, onDone, source, target, kFurballFrames).value =
                toInt(type);
            ++count;
        }
    }
    return count;
}

int GameExtandPlayLogic::checkBlackCuteBallList(GameBoardLogic& board, const Done& onDone)
{
    int recovering = 0;
    std::vector<IntCoord> jumpers;
    for (const IntCoord at : filterItemByConditions(board, {.itemTypes = {BlackCuteBall}})) {
        const GameItemData& ball = board.items[at];
        // A ball with all its lives wants to jump. A damaged one queues its recovery, unless its
        // recorded step is the current move, and one with no lives is passed over.
        if (ball.blackBallLife == GameItemData::kBlackBallLives) {
            jumpers.push_back(at);
        } else if (ball.blackBallLife > 0 && ball.blackBallStep != board.movesUsed) {
            queueMechanic(board, GameItemActionType::BlackCuteBallUpdate, onDone, at);
            ++recovering;
        }
    }
    if (jumpers.empty())
        return recovering;

    const std::vector<IntCoord> targets = getRandomColorItems(board, int(jumpers.size()));
    // Jumpers beyond the number of targets stay put and queue nothing: 3 jumpers and 2 targets
    // give 2 actions. Unlike a recovery, a jump names its landing cell as the second cell.
    for (size_t index = 0; index < targets.size(); ++index)
        queueMechanic(board, GameItemActionType::BlackCuteBallUpdate, onDone, jumpers[index], targets[index]);
    return recovering + int(targets.size());
}

int GameExtandPlayLogic::checkBossUseSkill(GameBoardLogic& board, const Done& onDone)
{
    // Gives 2 or 3 locks, or fewer when there are not enough bare animals. The number comes from
    // `std::rand`, so only the choice of cells draws on the board's generator.
    const std::vector<IntCoord> targets = pickCells(board, findBare(board, Animal), kFewestBossLocks + std::rand() % 2);
    for (const IntCoord at : targets)
        queueMechanic(board, GameItemActionType::LockProduct, onDone, at, {}, kLockFrames);
    return int(targets.size());
}
