/*
 * Handles what an item's destruction triggers for jewels, coins and snow, and removes layers from
 * dig blocks. Jewels and ground share one routine that scores the layer and queues its action,
 * while only a jewel's last layer lowers `digTargetsLeft`.
 */
#include "board/rules/RuleTools.h"
#include "board/rules/destroy/Damage.h"
#include "board/rules/mechanics/GameExtandPlayLogic.h"

namespace {

constexpr int kDigFrames = 18;

struct DigBlock {
    int GameItemContent::*layers;
    GameItemActionType action;
    int points;
};

constexpr DigBlock kJewel{&GameItemContent::digJewelLevel, GameItemActionType::DigJewelDec, 1500};
constexpr DigBlock kGround{&GameItemContent::digGroundLevel, GameItemActionType::DigGroundDec, 100};

/// True when it was the last.
bool removeLayer(GameBoardLogic& board, IntCoord at, const DigBlock& block, float scoreScale, bool noScore)
{
    GameItemData& item = board.items[at];
    // Only the step from 1 to 0 counts as the last layer. A step from 0 to -1 does not, so it sets
    // no status and lowers no target count.
    const bool wasLast = --(item.*block.layers) == 0;
    if (wasLast)
        item.addItemStatus(GameItemStatusType::Destroying);
    // A scale of 0 pays the plain points, 1500 for a jewel layer; it is `noScore` that suppresses
    // them.
    if (!noScore)
        board.addScoreAction(scoreScale == 0 ? block.points : scaled(block.points, scoreScale), at);
    queueDestroy(board, block.action, kDigFrames, at).lastLayer = wasLast;
    return wasLast;
}

} // namespace

void GameExtandPlayLogic::itemDestroyHandler(GameBoardLogic& board, IntCoord at)
{
    const GameItemData& item = board.items[at];
    if (item.itemType == GameItemType::DigJewel) {
        if (board.modeId != GameModeId::DigMove)
            return;
        // The last layer pays once more. That leaves the level at -1, which keeps the jewel from being counted again.
        decreaseDigJewel(board, at, 1, false);
        board.hud().setTargetNumber(orders::kJewel, board.digTargetsLeft, board.getGameItemWorldPosInView(at), 0);
    } else if (item.itemType == GameItemType::Coin && item.coinLevel == 0) {
        board.tryDoOrderList(at, orders::kCoin);
    } else if (item.snowLevel == 1) {
        damage::breakSnow(board, at, 1, 0);
    } else if (item.snowLevel > 1) {
        // Thicker snow just loses a layer, so 3 becomes 2, without a call to `breakSnow`.
        --board.items[at].snowLevel;
    }
}

void GameExtandPlayLogic::decreaseDigJewel(GameBoardLogic& board, IntCoord at, float scoreScale, bool noScore)
{
    if (removeLayer(board, at, kJewel, scoreScale, noScore))
        --board.digTargetsLeft;
}

void GameExtandPlayLogic::decreaseDigGround(GameBoardLogic& board, IntCoord at, float scoreScale, bool noScore)
{
    removeLayer(board, at, kGround, scoreScale, noScore);
}
