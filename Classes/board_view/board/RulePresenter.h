/*
 * Implements the RuleEffects interface for a board that is on screen, so that code holding only
 * the interface can start effects by naming cells. The one piece of state is a reference to the
 * board's view, and cellView turns a coordinate into the ItemView of that cell. Methods such as
 * playIceDecEffect and playVenomDestroyEffect have namesakes in ItemView that work on a single
 * cell, which is why the versions here take the coordinate as well.
 */
#pragma once

#include "board/rules/RuleEffects.h"

class GameBoardView;
class ItemView;

/// Passes the effects that the rules ask for on to the cells' displays.
class RulePresenter : public RuleEffects {
public:
    // Keeps a reference and takes no ownership, so the view has to outlive the presenter.
    explicit RulePresenter(GameBoardView& view) : _view(view) {}

    void updateByNewItemData(IntCoord at) override;
    void playBlast(BlastEffect effect, IntCoord at) override;
    void playBirdSpreadEffect(IntCoord at) override;
    // The callback comes by value, so it can be moved on and outlive the caller's own copy.
    void playBirdSpreadBySpecialColorEffect(IntCoord target, IntCoord bird, Completion done) override;
    void playBirdBirdExplodeEffect(IntCoord first, IntCoord second) override;
    // Unlike the cells, the start is a point, so it need not lie at a cell's centre.
    void playButterflySpreadEffect(IntCoord aim, AnimalTypeConfig color, engine::Vec2 from, Completion done) override;

    void playAnimationAnimalDestroy(IntCoord at, AnimalTypeConfig color, bool forTarget) override;
    void playAnimationAnimalDestroyByBird(IntCoord at, AnimalTypeConfig color, bool forTarget) override;
    void playIceDecEffect(IntCoord at, int levelBefore, Completion done) override;
    void playLockDecEffect(IntCoord at) override;
    void playSnowDecEffect(IntCoord at, int layersBefore) override;
    void playVenomDestroyEffect(IntCoord at) override;
    void playCollectIngredientAction(IntCoord at) override;
    void playGreyFurballDestroyEffect(IntCoord at) override;
    void cleanFurballView(IntCoord at) override;
    void playRoostUpgradeAnimation(IntCoord at, int levelsGained) override;
    void playDandelionLevelupAnimation(IntCoord at, int levelsGained) override;
    void playDigGroundDecAnimation(IntCoord at) override;
    void playDigJewelDecAnimation(IntCoord at) override;
    void playBlackCuteBallHit(IntCoord at, int livesLeft) override;
    void playCoinDecEffect(IntCoord at, int levelBefore, bool forTarget) override;
    void playFenceDecEffect(IntCoord at, int levelBefore, TileSide side) override;
    void rafflesiaLevelup(IntCoord root, TileConst stage) override;
    void rafflesiaGain(IntCoord root) override;

    void handOverItem(IntCoord from, IntCoord to) override;
    void fallingDataIntoClipping(IntCoord at, const GameItemData& item) override;
    void fallingDataOutOfClipping(IntCoord entrance, const GameItemData& item) override;
    void takeClippingNodeToSprite(IntCoord at) override;
    void cleanClippingSpriteOfItem(IntCoord at) override;
    void cleanEnterClippingSpriteOfItem(IntCoord entrance) override;
    void playElasticEffect(IntCoord at) override;

private:
    // Const covers only the presenter: the cell display it returns can still be changed.
    ItemView& cellView(IntCoord at) const;

    GameBoardView& _view;
};
