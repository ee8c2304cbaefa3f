/*
 * Gives landed items their bounce and sound, puts them to rest and passes their cells on for
 * matching. Within a frame the animation has to come before `checkAllMap`, which turns `Landed`
 * into `Idle` and leaves nothing to animate.
 */
#include "board/rules/falling/ItemHalfStableCheckLogic.h"

#include "board/model/GameBoardLogic.h"
#include "board/rules/RuleEffects.h"
#include "board/rules/match/MatchItemLogic.h"

namespace {

/// By the size of the combo.
constexpr std::array<std::string_view, 6> kLandingSounds{
    "sounds/battle_normal_land0.mp3", "sounds/battle_normal_land1.mp3", "sounds/battle_normal_land2.mp3",
    "sounds/battle_normal_land3.mp3", "sounds/battle_normal_land4.mp3", "sounds/battle_normal_land5.mp3",
};

} // namespace

bool ItemHalfStableCheckLogic::checkAllMap(GameBoardLogic& board)
{
    bool found = false;
    for (const IntCoord at : board.items.positions()) {
        if (board.items[at].status == GameItemStatusType::Landed) {
            board.items[at].status = GameItemStatusType::Idle;
            // Only cells with a fresh landing are queued, so resting items do not ask for a new
            // check.
            board.addNeedCheckMatchPoint(at);
            found = true;
        }
    }
    return found;
}

void ItemHalfStableCheckLogic::checkElasticAnimation(GameBoardLogic& board)
{
    for (const IntCoord at : board.items.positions()) {
        if (board.items[at].status != GameItemStatusType::Landed)
            continue;
        // A link must not carry off an item that is still bouncing.
        board.needElasticWait |= board.cells[at].transmissionKind != TransmissionType::None;
        board.effects().playElasticEffect(at);
        // Combos past the end of the table use its last sound: combo 2 plays `land2`, combo 9
        // plays `land5`.
        board.playSound(kLandingSounds[std::min(size_t(board.combo), kLandingSounds.size() - 1)]);
    }
}

bool ItemHalfStableCheckLogic::checkAllMapWithNoMove(GameBoardLogic& board)
{
    // Looks at all usable cells, not just the queued ones.
    return MatchItemLogic::applyRunsThrough(board, board.findItems(&GameItemData::isUsable));
}
