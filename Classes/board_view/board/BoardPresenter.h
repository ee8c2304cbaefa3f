/*
 * Declares the adapter between the board's logic, which knows only the BoardDisplay interface, and
 * the view that draws it. Requests about single cells go to their item views, those about dig
 * fields to the strip, and the effects of the game's rules are handed out as a separate object.
 * Besides its links to these it keeps only two small pieces of state, one for belts and one for
 * the dig strip.
 */
#pragma once

#include "board/outside/BoardDisplay.h"
#include "board_view/board/RulePresenter.h"

#include <set>

/// The board's display: it passes each of the board's requests on to the part of the view that draws it.
class BoardPresenter : public BoardDisplay {
public:
    // Keeps a reference without owning the view, which must outlive it. GameBoardView holds the
    // presenter as a member, so this is met.
    explicit BoardPresenter(GameBoardView& view) : _view(view), _rules(view) {}

    RuleEffects& ruleEffects() override { return _rules; }
    engine::Vec2 boardToWorld(engine::Vec2 point) const override;
    IntCoord touchAt(engine::Vec2 point) const override;
    // Either pointer may be null to leave that half of the cell as drawn.
    void syncCell(IntCoord at, const GameBoardData* cell, const GameItemData* item) override;

    void animalStartTimeScale() override;
    void initDigScrollView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells,
                           bool skipFirstRow) override;
    void startScrollInitDigView(Completion done) override;
    void scrollMoreDigView(const Grid<GameItemData>& items, const Grid<GameBoardData>& cells, Completion done,
                           bool skipFirstRow) override;
    void removeDigScrollView() override;
    void hideItemViewLayer() override;
    void showItemViewLayer() override;
    void reInitByGameBoardLogic() override;

    void playAnimalTouchEffect(IntCoord at, float scale, bool immediate) override;
    void playRabbitTouchEffect(IntCoord at) override;
    void playDisableAnimation(IntCoord at) override;
    void showAdviseEffect(IntCoord at, IntCoord direction, bool isMover) override;
    void stopAdviseEffect(IntCoord at) override;

    // `reach` is a fraction of the distance between the cells, so 1 is a full exchange of places.
    void playSwap(IntCoord first, IntCoord second, float reach, float seconds) override;
    void exchangeItems(IntCoord first, IntCoord second) override;
    void playForceSwap(IntCoord first, IntCoord second, float seconds) override;
    void playPropAnimation(GamePropsActionType prop, IntCoord at) override;

    void playSpecialMix(IntCoord at, AnimalTypeConfig special, const std::vector<IntCoord>& offsets) override;
    void playColorSpreadFlight(IntCoord target, IntCoord colorBomb) override;

    void startRefreshFlight(IntCoord from, IntCoord to, const GameItemData& item) override;
    void endRefreshFlight(IntCoord to) override;
    void playChangeCrystalColor(IntCoord at, AnimalTypeConfig color) override;
    void playVenomSpread(IntCoord from, IntCoord to, GameItemType source, Completion done) override;
    void endVenomSpread(IntCoord from) override;
    void playFurballTransfer(IntCoord from, IntCoord to, GameItemFurballType type, Completion done) override;
    void playRoostReplace(IntCoord at, Completion done) override;
    void playRoostFlight(IntCoord from, IntCoord to, const GameItemData& roost, Completion done) override;
    void playDandelionReplace(IntCoord at, Completion done) override;
    void playDandelionFlight(IntCoord from, IntCoord to, const GameItemData& carrier, Completion done) override;
    void playBlackCuteBallRecover(IntCoord at, Completion done) override;
    void playBlackCuteBallJump(IntCoord from, IntCoord to, Completion done) override;
    void playBeltMove(const BeltMove& move, Completion done) override;
    // Also refreshes the cells that belts have left empty, once no belt move is open any more.
    void rebuildCell(IntCoord at, const GameItemData& item, const GameBoardData& cell) override;
    void showDyed(IntCoord at, AnimalTypeConfig color) override;
    void showFlipped(IntCoord at, TileConst side) override;
    void clearSeaAnimal(IntCoord topLeft) override;

private:
    ItemView& cellView(IntCoord at) const;
    void slideTogether(IntCoord first, IntCoord second, float reach, float seconds);

    // Views of cells are looked up through this at each call and not stored, since the view can
    // build them anew.
    GameBoardView& _view;
    RulePresenter _rules;
    // Cells that a belt has moved an item out of and that have not been rebuilt since.
    std::set<IntCoord> _emptiedByBelts;
    // True while the view is shown only for the dig strip's sake and has to be hidden again
    // afterwards.
    bool _hideViewAfterDigStrip = false;
};
