#pragma once

#include "board/action/ActionTypes.h"
#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/outside/Completion.h"
#include "engine/core/Geometry.h"

class RuleEffects;

/// One cell's load on its way along a conveyor or a transmission link.
struct BeltMove {
    IntCoord from;
    IntCoord to;
    const GameItemData& item; ///< this and `cell`: snapshots of `from`, valid during the call
    const GameBoardData& cell;
    IntCoord stepOut; ///< the way it leaves `from`
    IntCoord stepIn;  ///< the way it arrives in `to`
    /// It slides out of sight at `from` and into sight at `to`, instead of straight across.
    bool throughDoor;
    TransmissionDirection arrivalDirection; ///< of the arrow that arrives with it through a link's door
};

/// What the board has drawn. A display only draws: it changes nothing in the model and knows no action.
/// This class itself is the display of a board that has none: it shows nothing and completes everything at once.
class BoardDisplay {
public:
    virtual ~BoardDisplay() = default;

    /// The effects that only the rules ask for.
    virtual RuleEffects& ruleEffects();

    /// From board-view coordinates to the world's.
    virtual engine::Vec2 boardToWorld(engine::Vec2 point) const { return point; }
    /// The cell under a world point, which may lie outside the board.
    virtual IntCoord touchAt(engine::Vec2 point) const;

    /// Once a frame for each cell that has changed. A record that has not changed is null.
    virtual void syncCell(IntCoord, const GameBoardData* /*cell*/, const GameItemData* /*item*/) {}

    // The level's opening, and a dig field that scrolls
    virtual void animalStartTimeScale() {}
    /// The grids hold the whole dig field and are valid during the call.
    virtual void initDigScrollView(const Grid<GameItemData>&, const Grid<GameBoardData>&, bool /*skipFirstRow*/) {}
    virtual void startScrollInitDigView(Completion done) { done(); }
    /// The grids hold the board's rows and the rows that come up below them, and are valid during the call. The
    /// picture scrolls up until the last rows stand on the board's bottom.
    virtual void scrollMoreDigView(const Grid<GameItemData>&, const Grid<GameBoardData>&, Completion done,
                                   bool /*skipFirstRow*/)
    {
        done();
    }
    virtual void removeDigScrollView() {}
    virtual void hideItemViewLayer() {}
    virtual void showItemViewLayer() {}
    /// The board has replaced its grids: every cell is drawn anew.
    virtual void reInitByGameBoardLogic() {}

    // Touches and the hint
    virtual void playAnimalTouchEffect(IntCoord, float /*scale*/, bool /*immediate*/) {}
    virtual void playRabbitTouchEffect(IntCoord) {}
    /// The armed prop cannot act on this cell.
    virtual void playDisableAnimation(IntCoord) {}
    virtual void showAdviseEffect(IntCoord, IntCoord /*direction*/, bool /*isMover*/) {}
    /// Also puts the item back in its place.
    virtual void stopAdviseEffect(IntCoord) {}

    // Swaps and props
    /// Each of the two items slides `reach` of the way from its own cell's centre to the other's, with a trail behind
    /// the first, also on the way back: 1 swaps them, 0 brings them home.
    virtual void playSwap(IntCoord /*first*/, IntCoord /*second*/, float /*reach*/, float /*seconds*/) {}
    /// A swap, plain or forced, has been made: the two cells exchange what they show.
    virtual void exchangeItems(IntCoord, IntCoord) {}
    virtual void playForceSwap(IntCoord, IntCoord, float /*seconds*/) {}
    /// For Hammer, Cross, Color and Change.
    virtual void playPropAnimation(GamePropsActionType, IntCoord) {}

    // Matches and colour bombs
    /// `offsets` lead from the new special to the other cells of its group.
    virtual void playSpecialMix(IntCoord, AnimalTypeConfig /*special*/, const std::vector<IntCoord>& /*offsets*/) {}
    virtual void playColorSpreadFlight(IntCoord /*target*/, IntCoord /*colorBomb*/) {}

    // Between moves
    /// What `from` shows flies to `to`, whose record is `item` already. All of a reshuffle's flights start in one
    /// frame.
    virtual void startRefreshFlight(IntCoord /*from*/, IntCoord /*to*/, const GameItemData& /*item*/) {}
    virtual void endRefreshFlight(IntCoord /*to*/) {}
    virtual void playChangeCrystalColor(IntCoord, AnimalTypeConfig /*color*/) {}
    virtual void playVenomSpread(IntCoord /*from*/, IntCoord /*to*/, GameItemType /*source*/, Completion done)
    {
        done();
    }
    /// The target has been redrawn as venom, so the effect that playVenomSpread left on it can go.
    virtual void endVenomSpread(IntCoord /*from*/) {}
    /// Leaves the furball showing on `to`.
    virtual void playFurballTransfer(IntCoord /*from*/, IntCoord /*to*/, GameItemFurballType, Completion done)
    {
        done();
    }
    virtual void playRoostReplace(IntCoord, Completion done) { done(); }
    virtual void playRoostFlight(IntCoord /*from*/, IntCoord /*to*/, const GameItemData& /*roost*/, Completion done)
    {
        done();
    }
    virtual void playDandelionReplace(IntCoord, Completion done) { done(); }
    virtual void playDandelionFlight(IntCoord /*from*/, IntCoord /*to*/, const GameItemData& /*carrier*/,
                                     Completion done)
    {
        done();
    }
    virtual void playBlackCuteBallRecover(IntCoord, Completion done) { done(); }
    /// The ball knocks out the item that it lands on.
    virtual void playBlackCuteBallJump(IntCoord /*from*/, IntCoord /*to*/, Completion done) { done(); }
    virtual void playBeltMove(const BeltMove&, Completion done) { done(); }
    /// A belt has delivered: the cell is built anew from its two records.
    virtual void rebuildCell(IntCoord, const GameItemData&, const GameBoardData&) {}
    virtual void playLockFly(IntCoord, Completion done) { done(); }
    virtual void showDyed(IntCoord, AnimalTypeConfig /*color*/) {}
    virtual void showFlipped(IntCoord, TileConst /*side*/) {}
    virtual void clearSeaAnimal(IntCoord /*topLeft*/) {}
};
