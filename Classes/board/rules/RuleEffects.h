#pragma once

#include "board/model/GameItemData.h"
#include "board/outside/Completion.h"
#include "engine/core/Geometry.h"

/// The particle effects of the specials that clear an area.
enum class BlastEffect { Line, Column, Wrap, WrapWrap };

/// What the rules show on the board's display. An effect only draws: it changes neither the model nor an action, and
/// the rules play the sounds unless a sound is named here. This class itself shows nothing and completes at once.
///
/// Cells are always on the board, points are in board-view coordinates, and item records are valid during the call
/// only. Most calls go to the operation of the same name of the cell's item display. `forTarget` marks an item that
/// flies to the HUD's target panel instead, so that it vanishes from its cell without an effect.
class RuleEffects {
public:
    virtual ~RuleEffects() = default;

    // Matches

    /// Rebuilds the display at once: a match has just turned the cell's item into a special.
    virtual void updateByNewItemData(IntCoord) {}

    // Specials going off

    /// The `CommonEffect` of that name at the cell's centre, z-order 46.
    virtual void playBlast(BlastEffect, IntCoord) {}
    /// The colour bomb in the cell winds up and rises above the other items.
    virtual void playBirdSpreadEffect(IntCoord) {}
    /// The beam, with its sound, from the colour bomb to one item that it takes. `done`: the beam has arrived.
    virtual void playBirdSpreadBySpecialColorEffect(IntCoord /*target*/, IntCoord /*bird*/, Completion done) { done(); }
    /// The colour bombs of the two cells explode between them, and shake the screen.
    virtual void playBirdBirdExplodeEffect(IntCoord, IntCoord) {}
    /// A butterfly flies from `from` to the centre of `aim`, z-order 45. `done`: it has arrived, after 2 s.
    virtual void playButterflySpreadEffect(IntCoord /*aim*/, AnimalTypeConfig /*colour*/, engine::Vec2 /*from*/,
                                           Completion done)
    {
        done();
    }
    /// A butterfly was swapped with another butterfly, a line or a wrap; `point` lies between the two.
    virtual void playButterflyButterflyExplodeEffect(IntCoord, engine::Vec2 /*point*/) {}

    // Items and layers leaving. The model already holds the lowered level.

    /// A matched or hit item shrinks and fades; a colour bomb plays its own end.
    virtual void playAnimationAnimalDestroy(IntCoord, AnimalTypeConfig /*colour*/, bool /*forTarget*/) {}
    /// An animal that a colour bomb took bursts.
    virtual void playAnimationAnimalDestroyByBird(IntCoord, AnimalTypeConfig /*colour*/, bool /*forTarget*/) {}
    /// A layer of the light-up floor breaks. `done`: the animation has ended; the board stays busy until then.
    virtual void playIceDecEffect(IntCoord, int /*levelBefore*/, Completion done) { done(); }
    /// The lock breaks and leaves the display.
    virtual void playLockDecEffect(IntCoord) {}
    virtual void playSnowDecEffect(IntCoord, int /*layersBefore*/) {}
    virtual void playVenomDestroyEffect(IntCoord) {}
    /// The ingredient drops into the hat below its exit; the display then gives the HUD the number still to collect.
    virtual void playCollectIngredientAction(IntCoord) {}
    virtual void playGreyFurballDestroyEffect(IntCoord) {}
    /// Drops the furball whose end `playGreyFurballDestroyEffect` has played.
    virtual void cleanFurballView(IntCoord) {}
    virtual void playRoostUpgradeAnimation(IntCoord, int /*levelsGained*/) {}
    virtual void playDandelionLevelupAnimation(IntCoord, int /*levelsGained*/) {}
    virtual void playDigGroundDecAnimation(IntCoord) {}
    virtual void playDigJewelDecAnimation(IntCoord) {}
    /// A black ball is hit. The rules do not wait for it.
    virtual void playBlackCuteBallHit(IntCoord, int /*livesLeft*/) {}
    virtual void playCoinDecEffect(IntCoord, int /*levelBefore*/, bool /*forTarget*/) {}
    virtual void playFenceDecEffect(IntCoord, int /*levelBefore*/, TileSide) {}
    /// The rafflesia whose upper left cell is `root` shows its new stage.
    virtual void rafflesiaLevelup(IntCoord /*root*/, TileConst /*stage*/) {}
    /// The ripe rafflesia's picture goes.
    virtual void rafflesiaGain(IntCoord /*root*/) {}

    // Falls. A move is written into the target cell's record when it starts, and the display follows that record on
    // every frame: the item is drawn at (`fallOffsetX`, `fallDistance`) from the target's centre, and `enterDistance`
    // above it while it comes out of a producer or a portal.

    /// A straight or diagonal move starts: the display of `to` drops its own item node and takes over the item node,
    /// the furball and the display kind of `from`, and notes the item now in `to` as the one that it shows.
    virtual void handOverItem(IntCoord /*from*/, IntCoord /*to*/) {}
    /// The item starts to come out of the producer or portal exit at the cell, inside its exit window.
    virtual void fallingDataIntoClipping(IntCoord, const GameItemData&) {}
    /// The item, whose record is already that of the exit, starts to sink into the portal at `entrance`, inside the
    /// cell's entrance window, where it is drawn `kCellSize - enterDistance` below the centre.
    virtual void fallingDataOutOfClipping(IntCoord /*entrance*/, const GameItemData&) {}
    /// The item has come out: the exit window is emptied and the cell's item is built as an ordinary one.
    virtual void takeClippingNodeToSprite(IntCoord) {}
    /// Empties the exit window of an item that was destroyed on its way out.
    virtual void cleanClippingSpriteOfItem(IntCoord) {}
    /// Empties the entrance window.
    virtual void cleanEnterClippingSpriteOfItem(IntCoord /*entrance*/) {}
    /// The bounce of an item that has landed.
    virtual void playElasticEffect(IntCoord) {}
};
