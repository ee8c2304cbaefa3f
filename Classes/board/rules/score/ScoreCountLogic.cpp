/*
 * Turns destroyed items, match groups and combos into points, and keeps the move's combo counter
 * on the board. Points come from fixed tables, and only part of a group's score grows with the
 * combo. addCombo raises the counter as groups are made, and endCombo closes the move by
 * announcing a large combo and clearing it.
 */
#include "board/rules/score/ScoreCountLogic.h"

#include "board/model/GameBoardLogic.h"
#include "engine/core/Log.h"

namespace {

constexpr int kAnimalPoints = 10;
constexpr int kRareItemPoints = 100;
constexpr int kCoverEffectPoints = 200;

struct SpecialPoints {
    AnimalTypeConfig special;
    int matched;
    int made;
};

constexpr SpecialPoints kSpecialPoints[] = {
    {AnimalTypeConfig::RowLine, 200, 20},
    {AnimalTypeConfig::ColumnLine, 200, 20},
    {AnimalTypeConfig::Wrap, 200, 30},
    {AnimalTypeConfig::ColorBomb, 300, 60},
};

SpecialPoints pointsOf(AnimalTypeConfig special)
{
    const auto found = std::ranges::find(kSpecialPoints, special, &SpecialPoints::special);
    // A special without a row, None included, is worth zero both ways.
    return found != std::end(kSpecialPoints) ? *found : SpecialPoints{};
}

constexpr int kHitSoundCount = 7;
constexpr int kLargestQuietCombo = 5;
constexpr int kBannerCount = 5;

} // namespace

void ScoreCountLogic::addScoreToTotal(GameBoardLogic& board, int points)
{
    board.score += points;
}

int ScoreCountLogic::getItemDestroyBaseScore(GameItemType type)
{
    switch (type) {
    case GameItemType::Animal:
        return kAnimalPoints;
    case GameItemType::Coin:
    case GameItemType::Crystal:
    case GameItemType::Balloon:
        return kRareItemPoints;
    default:
        return 0;
    }
}

int ScoreCountLogic::getScoreWithItemBomb(const GameItemData& item)
{
    return item.itemType == GameItemType::Animal ? pointsOf(item.special).matched : 0;
}

int ScoreCountLogic::getScoreWithSpecialTypeCombine(AnimalTypeConfig special)
{
    return pointsOf(special).made;
}

int ScoreCountLogic::getGroupScore(const GroupTally& tally, int combo)
{
    // The combo multiplies only plain animals and removed covers. Three animals and one ice layer
    // in a group that makes a RowLine at combo 2 score (30 + 200) * 2 + 20 = 480.
    return (tally.balloonCount + tally.crystalCount) * kRareItemPoints + tally.specialBombScore +
           tally.sandCount * kSandLayerPoints +
           (tally.comboItemCount * kAnimalPoints + tally.coverEffectCount * kCoverEffectPoints) * combo +
           getScoreWithSpecialTypeCombine(tally.special);
}

int ScoreCountLogic::getComboWithCount(const GameBoardLogic& board, int groups)
{
    // Only looks ahead; the counter itself changes in addCombo.
    return board.combo + groups;
}

void ScoreCountLogic::addCombo(GameBoardLogic& board, int groups)
{
    board.combo += groups;
    // From the seventh group on the last hit sound repeats.
    board.playSound(engine::format("sounds/battle_normal_hit%d.mp3", std::min(board.combo, kHitSoundCount)));
}

void ScoreCountLogic::endCombo(GameBoardLogic& board)
{
    // Outside play the counter is left as it stands, not cleared.
    if (board.playStatus != GamePlayStatus::Playing)
        return;
    if (board.combo > kLargestQuietCombo) {
        // Combo 6 shows banner 1 and combo 9 banner 4; from 10 upwards it stays at 5, which also
        // has its own second argument.
        const int banner = std::min(board.combo - kLargestQuietCombo, kBannerCount);
        board.hud().showComboBanner(engine::format("combo_%d", banner), banner == kBannerCount ? "combo_02" : "combo");
        board.playSound(engine::format("music/combo_%d.mp3", banner));
    }
    board.combo = 0;
}
