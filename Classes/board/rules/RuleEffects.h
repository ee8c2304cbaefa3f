#pragma once

#include "board/model/GameItemData.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <string_view>

/// The particle effects of the specials that clear an area.
enum class BlastEffect { Line, Column, Wrap, WrapWrap };

/// What the rules show on the board's display. An effect only draws: it changes neither the model nor an action, and
/// the rules play the sounds unless a sound is named here. `done` is called exactly once, on a later frame or at once,
/// also when the picture, the animation or the node is missing.
///
/// Cells are always on the board, points are in board-view coordinates, and item records are valid during the call
/// only. Most calls go to the operation of the same name of the cell's item display. `forTarget` marks an item that
/// flies to the HUD's target panel instead, so that it vanishes from its cell without an effect.
class RuleEffects {
public:
    using Done = std::function<void()>;

    virtual ~RuleEffects() = default;

    // Matches

    /// Rebuilds the display at once: a match has just turned the cell's item into a special.
    virtual void updateByNewItemData(IntCoord cell) = 0;
    /// Plays `animation` of the skeleton "combo" once in the middle of the screen, above the HUD (z-order 10000), with
    /// the particle group `particles` behind it. Skipped without a HUD.
    virtual void showComboBanner(std::string_view animation, std::string_view particles) = 0;

    // Specials going off

    /// The `CommonEffect` of that name at the cell's centre, z-order 46.
    virtual void playBlast(BlastEffect effect, IntCoord cell) = 0;
    /// The colour bomb in the cell winds up and rises above the other items.
    virtual void playBirdSpreadEffect(IntCoord cell) = 0;
    /// The beam, with its sound, from the colour bomb to one item that it takes. `done`: the beam has arrived.
    virtual void playBirdSpreadBySpecialColorEffect(IntCoord target, IntCoord bird, Done done) = 0;
    /// Two colour bombs explode at `point` and shake the screen. `cell` holds the first of them.
    virtual void playBirdBirdExplodeEffect(IntCoord cell, engine::Vec2 point) = 0;
    /// A butterfly flies from `from` to the centre of `aim`, z-order 45. `done`: it has arrived, after 2 s.
    virtual void playButterflySpreadEffect(IntCoord aim, AnimalTypeConfig colour, engine::Vec2 from, Done done) = 0;
    /// A butterfly was swapped with another butterfly, a line or a wrap; `point` lies between the two.
    virtual void playButterflyButterflyExplodeEffect(IntCoord cell, engine::Vec2 point) = 0;

    // Items and layers leaving. The model already holds the lowered level.

    /// A matched or hit item shrinks and fades; a colour bomb plays its own end.
    virtual void playAnimationAnimalDestroy(IntCoord cell, AnimalTypeConfig colour, bool forTarget) = 0;
    /// An animal that a colour bomb took bursts.
    virtual void playAnimationAnimalDestroyByBird(IntCoord cell, AnimalTypeConfig colour, bool forTarget) = 0;
    /// A layer of the light-up floor breaks. `done`: the animation has ended; the board stays busy until then.
    virtual void playIceDecEffect(IntCoord cell, int levelBefore, Done done) = 0;
    /// The lock breaks and leaves the display.
    virtual void playLockDecEffect(IntCoord cell) = 0;
    virtual void playSnowDecEffect(IntCoord cell, int layersBefore) = 0;
    virtual void playVenomDestroyEffect(IntCoord cell) = 0;
    /// The ingredient drops into the hat below its exit; the display then gives the HUD the number still to collect.
    virtual void playCollectIngredientAction(IntCoord cell) = 0;
    virtual void playGreyFurballDestroyEffect(IntCoord cell) = 0;
    /// Drops the furball whose end `playGreyFurballDestroyEffect` has played.
    virtual void cleanFurballView(IntCoord cell) = 0;
    virtual void playRoostUpgradeAnimation(IntCoord cell, int levelsGained) = 0;
    virtual void playDandelionLevelupAnimation(IntCoord cell, int levelsGained) = 0;
    virtual void playDigGroundDecAnimation(IntCoord cell) = 0;
    virtual void playDigJewelDecAnimation(IntCoord cell) = 0;
    /// A black ball is hit. The rules do not wait for it.
    virtual void playBlackCuteBallHit(IntCoord cell, int livesLeft) = 0;
    virtual void playCoinDecEffect(IntCoord cell, int levelBefore, bool forTarget) = 0;
    virtual void playFenceDecEffect(IntCoord cell, int levelBefore, TileSide side) = 0;
    /// The rafflesia whose upper left cell is `root` shows its new stage.
    virtual void rafflesiaLevelup(IntCoord root, TileConst stage) = 0;
    /// The ripe rafflesia's picture goes.
    virtual void rafflesiaGain(IntCoord root) = 0;

    // Falls. A move is written into the target cell's record when it starts, and the display follows that record on
    // every frame: the item is drawn at (`fallOffsetX`, `fallDistance`) from the target's centre, and `enterDistance`
    // above it while it comes out of a producer or a portal.

    /// A straight or diagonal move starts: the display of `to` drops its own item node and takes over the item node,
    /// the furball and the display kind of `from`, and notes the item now in `to` as the one that it shows.
    virtual void handOverItem(IntCoord from, IntCoord to) = 0;
    /// `item` starts to come out of the producer or portal exit at `cell`, inside the cell's exit window.
    virtual void fallingDataIntoClipping(IntCoord cell, const GameItemData& item) = 0;
    /// `item`, whose record is already that of the exit, starts to sink into the portal at `entrance`, inside the
    /// cell's entrance window, where it is drawn `70 - item.enterDistance` below the centre.
    virtual void fallingDataOutOfClipping(IntCoord entrance, const GameItemData& item) = 0;
    /// The item has come out: the exit window is emptied and the cell's item is built as an ordinary one.
    virtual void takeClippingNodeToSprite(IntCoord cell) = 0;
    /// Empties the exit window of an item that was destroyed on its way out.
    virtual void cleanClippingSpriteOfItem(IntCoord cell) = 0;
    /// Empties the entrance window.
    virtual void cleanEnterClippingSpriteOfItem(IntCoord entrance) = 0;
    /// The bounce of an item that has landed.
    virtual void playElasticEffect(IntCoord cell) = 0;
};
