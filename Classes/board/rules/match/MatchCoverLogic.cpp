/*
 * Applies a recorded match to floors, fences, locks and neighbouring blockers, and scores its
 * groups. The first pass fills `effectHelpMap` and one tally per group, then hits fences and adds
 * the group scores. The second pass reads both, so it needs the tallies of the first and an
 * unchanged `matchHelpMap`. Locks are broken only in the second pass, so a cell that is locked
 * when the match is made keeps its ice, sand and honey puddle.
 */
#include "board/rules/match/MatchCoverLogic.h"

#include "board/rules/RuleTools.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/match/MatchItemLogic.h"

#include <cstdlib>

using damage::kBlockerPoints;

namespace {

constexpr int kMatchedCell = -1;

/// 0 for a cell in no group or outside the board.
int groupAt(const GameBoardLogic& board, IntCoord at)
{
    const int* group = board.matchHelpMap.find(at);
    // The cell that became the special holds a negated number, so -2 still counts as group 2.
    return group ? std::abs(*group) : 0;
}

// Finds the group's tally or starts one. The reference holds only until the next group is added,
// since `push_back` may move the tallies.
GroupTally& tallyOf(GameBoardLogic& board, std::vector<GroupTally>& groups, int group)
{
    const auto found = std::ranges::find(groups, group, &GroupTally::group);
    if (found != groups.end())
        return *found;
    groups.push_back({group, board.rules.groupKinds[group], MatchItemLogic::calculateSpecialMergePos(board, group)});
    return groups.back();
}

void countItem(GameItemData& item, bool isNewSpecial, GroupTally& tally)
{
    tally.comboItemCount += item.canBeComboNum();
    tally.crystalCount += item.canBeComboNumCrystal();
    tally.balloonCount += item.canBeComboNumBalloon();
    // Items that were there before the match may add a bomb score; the special it has just made
    // does not.
    if (!isNewSpecial)
        tally.specialBombScore += ScoreCountLogic::getScoreWithItemBomb(item);
    item.typeBeforeMatch = GameItemType::None;
    item.isScored = true;
}

bool doEffectToLightUp(GameBoardLogic& board, IntCoord at)
{
    const bool melts = board.cells[at].lightUpLevel > 0 && !board.items[at].hasLock();
    if (melts)
        damage::meltIce(board, at);
    return melts;
}

bool doEffectSandAtPos(GameBoardLogic& board, IntCoord at)
{
    const bool goes = board.cells[at].sandLevel > 0 && !board.items[at].hasLock();
    if (goes)
        damage::removeSand(board, at);
    return goes;
}

bool doEffectHoneyPuddle(GameBoardLogic& board, IntCoord at)
{
    const bool goes = board.cells[at].honeyPuddle != TileConst::None && !board.items[at].hasLock();
    if (goes)
        damage::removeHoneyPuddle(board, at);
    return goes;
}

void hitFloors(GameBoardLogic& board, IntCoord at, GroupTally& tally)
{
    tally.coverEffectCount += doEffectToLightUp(board, at);
    tally.sandCount += doEffectSandAtPos(board, at);
    tally.coverEffectCount += doEffectHoneyPuddle(board, at);
    // One gold cell marks the whole group. The second pass reads the mark when all cells are
    // tallied, so cells met before the gold one count too.
    tally.goldTouch |= board.cells[at].hasGoldFloor;
}

void hitFurball(GameBoardLogic& board, IntCoord at)
{
    const GameItemData& item = board.items[at];
    if (item.furballType == GameItemFurballType::Grey)
        damage::removeGreyFurball(board, at, kBlockerPoints);
    else if (!item.furballTransferred)
        queueGameAction(board, GameItemActionType::BrownFurballMatchMark, 1, at);
}

/// A rafflesia's root, and a group that has made it grow.
using RafflesiaGroups = std::set<std::pair<IntCoord, int>>;

void doEffectRafflesia(GameBoardLogic& board, IntCoord at, RafflesiaGroups& hits)
{
    const IntCoord root = damage::rafflesiaRoot(board, at);
    if (root.isNone())
        return;
    for (const TileSide side : kTileSides) {
        const int group = groupAt(board, at + stepAcross(side));
        // A group that touches one rafflesia on three sides makes it grow once, and a second group
        // makes it grow again. The side is tested before the insertion, so a side without an
        // effect does not use up the group's growth.
        if (group != 0 && board.sideEffects.has(at, side) && hits.emplace(root, group).second)
            damage::growRafflesia(board, at);
    }
}

} // namespace

std::vector<GroupTally> MatchCoverLogic::signEffectByMatchHelpMap(GameBoardLogic& board)
{
    resetEffectHalpMap(board);
    board.countItemEffectSideForSwap();

    std::vector<GroupTally> groups;
    for (const IntCoord at : board.cells.positions()) {
        if (const int group = groupAt(board, at)) {
            board.effectHelpMap[at] = kMatchedCell;
            GroupTally& tally = tallyOf(board, groups, group);
            countItem(board.items[at], board.matchHelpMap[at] < 0, tally);
            hitFloors(board, at, tally);
        } else {
            trySignAtByAround(board, at);
        }
    }

    // Every group has its tally by now, so `tallyOf` only looks it up here. A fence broken from a
    // matched cell goes into that tally, while one broken from an unmatched cell is scored on its
    // own.
    for (const IntCoord at : board.cells.positions()) {
        if (board.sideEffects.empty(at))
            continue;
        const int group = groupAt(board, at);
        const int removed = _doEffectFence(board, at, group == 0);
        if (group != 0)
            tallyOf(board, groups, group).coverEffectCount += removed;
    }

    // The count rises even for a group without a merge cell: if the second of three groups has
    // none, the other two are scored with counts 1 and 3.
    for (int index = 0; const GroupTally& tally : groups) {
        const int combo = ScoreCountLogic::getComboWithCount(board, ++index);
        if (!tally.mergeCell.isNone())
            board.addScoreAction(ScoreCountLogic::getGroupScore(tally, combo), tally.mergeCell);
    }
    return groups;
}

void MatchCoverLogic::doEffectByMatchHelpMap(GameBoardLogic& board, const std::vector<GroupTally>& groups)
{
    RafflesiaGroups hits;
    for (const IntCoord at : board.cells.positions()) {
        if (board.effectHelpMap[at] == kMatchedCell) {
            // Each matched cell's group must be in `groups`, as it is in the list from the first
            // pass, because the search result is dereferenced directly.
            doEffectAtByMatchAt(board, at,
                                std::ranges::find(groups, groupAt(board, at), &GroupTally::group)->goldTouch);
        } else if (board.effectHelpMap[at] > 0) {
            doEffectAtByMatchAround(board, at);
            doEffectRafflesia(board, at, hits);
        }
    }
    if (!groups.empty())
        ScoreCountLogic::addCombo(board, int(groups.size()));
}

void MatchCoverLogic::resetEffectHalpMap(GameBoardLogic& board)
{
    board.effectHelpMap.reset();
    board.sideEffects.clear();
}

void MatchCoverLogic::trySignAtByAround(GameBoardLogic& board, IntCoord at)
{
    // Neighbours under a lock do not count. With two matched neighbours, one of them locked, the
    // result is 1; with only a locked one it is 0, and the second pass skips the cell.
    board.effectHelpMap[at] = int(std::ranges::count_if(kTileSides, [&](TileSide side) {
        const IntCoord neighbour = at + stepAcross(side);
        return groupAt(board, neighbour) != 0 && !board.items[neighbour].hasLock();
    }));
}

int MatchCoverLogic::_doEffectFence(GameBoardLogic& board, IntCoord at, bool withScore)
{
    int removed = 0;
    for (const TileSide side : kTileSides) {
        if (!damage::canBreakFence(board, at, side))
            continue;
        // The fence absorbs the hit, which shields the cell behind it.
        board.subItemEffectSide(at, side, true);
        if (withScore)
            board.addScoreAction(kBlockerPoints, at);
        damage::breakFence(board, at, side);
        // A side whose fence still stands after the hit adds nothing.
        removed += !board.cells[at].fence.hasSide(side);
    }
    return removed;
}

void MatchCoverLogic::doEffectAtByMatchAt(GameBoardLogic& board, IntCoord at, bool touchedGold)
{
    // A locked cell loses its lock and spreads no gold, even in a group that touched gold.
    if (board.items[at].hasLock())
        damage::breakLock(board, at, kBlockerPoints);
    else if (touchedGold)
        damage::spreadGold(board, at);
}

// Gives the cell one effect at most: the first branch that fits wins, so snow or venom takes the
// hit before the item's own type is looked at. With two matched neighbours, snow is hit with 2,
// but a dig block with 1. A branch that requires rest passes an item that is not at rest on to the
// tests below it.
void MatchCoverLogic::doEffectAtByMatchAround(GameBoardLogic& board, IntCoord at)
{
    const GameItemData& item = board.items[at];
    if (!board.isUsed(at) || !item.isAvailable())
        return;

    const int hits = board.effectHelpMap[at];
    const auto isResting = [&](GameItemType type) { return item.itemType == type && item.isAtRest(); };
    if (!item.dandelion.empty())
        damage::growDandelion(board, at, hits);
    else if (item.snowLevel > 0)
        damage::breakSnow(board, at, hits, kBlockerPoints);
    else if (item.venomLevel > 0)
        damage::killVenom(board, at, kBlockerPoints);
    else if (item.hasFurball() && item.isAtRest())
        hitFurball(board, at);
    else if (item.digGroundLevel > 0 || item.digJewelLevel > 0)
        damage::hitDigBlock(board, at, 1);
    else if (isResting(GameItemType::Coin) && item.coinLevel > 0)
        damage::hitCoin(board, at, kBlockerPoints);
    // A jar that is already breaking is not hit again: that would score it twice, count its order twice and lose the
    // next item.
    else if (item.itemType == GameItemType::HoneyJar && item.status != GameItemStatusType::Destroying)
        damage::breakHoneyJar(board, at);
    else if (isResting(GameItemType::BlackCuteBall) && item.blackBallLife > 0)
        damage::hitBlackBall(board, at, hits, damage::kBlackBallPoints);
    else if (isResting(GameItemType::Roost))
        damage::upgradeRoost(board, at, hits);
}
