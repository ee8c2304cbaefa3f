#pragma once

#include "board/model/GameBoardData.h"
#include "board/outside/Completion.h"
#include "board_view/item/ItemLook.h"
#include "engine/scene/Node.h"

#include <array>

class FloatingLabel;

/// The display of one cell: a node for each of its layers, all children of one parent that the whole board shares.
///
/// An operation whose node is missing shows nothing and calls back at once. Callbacks may be empty. Destroying an item
/// view leaves its nodes in the parent.
class ItemView : public engine::Lifetime {
public:
    /// `parent` must outlive it.
    ItemView(engine::Node& parent, IntCoord cell);
    ItemView(const ItemView&) = delete;
    ItemView& operator=(const ItemView&) = delete;

    // ---- Layers (ItemView.cpp)

    static engine::Vec2 getBasePosition(IntCoord cell);
    engine::Node* getItemSprite(ItemSpriteType key) const { return _layers[toInt(key)]; }
    /// What a belt is carrying off, or else the item.
    engine::Node* getGameItemSprite() const;
    /// Puts `node`, which may be null, at the layer's place and z-order, instead of what was there.
    engine::Node* replaceItemSprite(ItemSpriteType key, engine::Node* node);
    bool removeItemSprite(ItemSpriteType key);
    void removeAllItemSprites();
    /// Gives each layer its z-order, its number, which is one higher in the cell of an ingredient: its ears reach into
    /// the cell above.
    void updateZOrders();

    /// Hides or shows what lies on a flip floor.
    void flipItems(bool hidden);
    void hideItem();
    void showOpening(float delay);
    void showClosing(float delay);
    /// Pops the item in.
    void animalStartTimeScale();

    // ---- Following the model (ItemViewSync.cpp)

    void initByBoardData(const GameBoardData& cell);
    void initByItemData(const GameItemData& item);
    /// Builds the whole cell anew.
    void reInitByLogic(const GameItemData& item, const GameBoardData& cell);
    /// These two rebuild only what has changed.
    void updateByNewBoardData(const GameBoardData& cell);
    void updateByNewItemData(const GameItemData& item);
    /// Puts the item where its fall has brought it.
    void upDatePosBoardDataPos(const GameItemData& item);
    /// Removes the item and its covers.
    void cleanGameItemView();
    void addFurballView(GameItemFurballType type);
    void clearSeaAnimal();
    void showFlipped(TileConst side);

    // ---- Items and layers leaving (ItemViewBlockers.cpp). With `immediate` there is no effect.

    void playAnimationAnimalDestroy(AnimalTypeConfig color, bool immediate);
    void playAnimationAnimalDestroy_DestroyEffect(AnimalTypeConfig color);
    void playAnimationAnimalDestroyByBird(AnimalTypeConfig color, bool immediate);
    void playAnimationCoinDestroy_DestroyEffect();
    /// `level` is the one before the hit, here and in the next three.
    void playCoinDecEffect(int level, bool immediate);
    void playSnowDecEffect(int level);
    void playIceDecEffect(int level, Completion done);
    void playFenceDecEffect(int level, TileSide side);
    void playVenomDestroyEffect();
    /// The venom stays on the neighbour, as this cell's SpreadEffect.
    void playVenomSpreadEffect(IntCoord direction, Completion done);
    void playGreyFurballDestroyEffect();
    void cleanFurballView() { removeItemSprite(ItemSpriteType::SpreadEffect); }
    void playLockDecEffect();
    /// Takes a layer off dig ground or a dig jewel.
    void playDigDecAnimation();
    void playRoostUpgradeAnimation(int steps) { playUpgrade(ItemSpriteType::Roost, steps); }
    void playDandelionLevelupAnimation(int steps) { playUpgrade(ItemSpriteType::DandelionOverlay, steps); }
    void playRoostReplaceAnimation(Completion done) { playReplace(ItemSpriteType::Roost, std::move(done)); }
    void playDandelionReplaceAnimation(Completion done)
    {
        playReplace(ItemSpriteType::DandelionOverlay, std::move(done));
    }
    void playBlackCuteBallDecAnimation(int lives, Completion done);
    void rafflesiaLevelup(TileConst stage);
    /// The item vanishes without an effect.
    void removeItemSpriteGameItem();

    // ---- Moves (ItemViewMoves.cpp)

    /// Slides the item to a point of the parent's space.
    void slideTo(engine::Vec2 point, float seconds);
    /// Sparks behind the item, which end by themselves.
    void addSwapTrail();
    void exchangeItemWith(ItemView& other);
    /// Drops its own item, and takes over that of `from` with its covers.
    void takeItemFrom(ItemView& from);

    /// The item starts to come out of the cell's producer or portal.
    void fallingDataIntoClipping(const GameItemData& item);
    /// The item starts to sink into the cell's portal.
    void fallingDataOutOfClipping(const GameItemData& item);
    /// `depth` is how far below the cell's centre it has got.
    void sinkEnterClippingSprite(float depth);
    void takeClippingNodeToSprite(const GameItemData& item);
    void cleanClippingSpriteOfItem() { removeItemSprite(ItemSpriteType::ExitClipContent); }
    void cleanEnterClippingSpriteOfItem() { removeItemSprite(ItemSpriteType::EntranceClipContent); }

    /// One step of a belt, after which reInitByLogic must follow: across to the next cell, out of sight, into sight.
    void transToNext(engine::Vec2 offset, Completion done);
    void transToOut(engine::Vec2 offset);
    void transToIn(const GameItemData& item, const GameBoardData& cell, engine::Vec2 offset, Completion done);

    /// A reshuffle: the item of `from` flies here. This cell's own may still be there for another to take.
    void flyingSpriteIntoItem(ItemView& from);
    void flyingSpriteIntoItemEnd();
    /// The furball hops off, and is gone when `done` is called.
    void playFurballTransferEffect(IntCoord direction, GameItemFurballType type, Completion done);
    void playRoostReplaceFlyAnimation(IntCoord from, int color, Completion done);
    void playDandelionReplaceFlyAnimation(IntCoord from, const GameItemData& item, Completion done);
    void playBlackCuteBallJumpToAnimation(IntCoord to, Completion landed, Completion done);
    /// The item fades under a black ball that has landed on it.
    void playKnockOutEffect();

    // ---- Specials and feedback (ItemViewEffects.cpp)

    void playBirdSpreadEffect();
    /// A beam from the colour bomb in `bird` to this cell's item, which then glows and wobbles.
    void playBirdSpreadBySpecialColorEffect(const ItemView& bird, Completion done);
    /// The same beam after `index` tenths of a second, without the wobble.
    void playFlyingBirdEffect(IntCoord bird, int index);
    /// Ends the glow and the wobble of an item that has outlived its beam.
    void calmDown();
    void playButterflySpreadEffect(AnimalTypeConfig color, engine::Vec2 from, Completion done);
    /// Stands in for the colour bombs of both cells while it plays.
    void playBirdBirdExplodeEffect(const ItemView& other);
    void playMixTileHighlightEffect();
    /// `offsets` lead to the other cells of the match.
    void playMixAnimation(const std::vector<IntCoord>& offsets, Completion done = {});
    /// `direction` leads to the other cell of the suggested swap.
    void showAdviseEffect(IntCoord direction, bool showHand);
    void stopAdviseEffect();
    void playAnimalTouchEffect(float scale, bool instant);
    void playRabbitTouchEffect();
    void playAnimalStaticStandEffect();
    /// Floats "+score" on `label`, which may be null, after a delay.
    void playGetScoreAction(FloatingLabel* label, int score, float delay);
    void playElasticEffect();

private:
    /// Of the actions on an item's node.
    enum ActionTag { kTouchTag = 10, kMotionTag = 10001, kWobbleTag };

    template <class Tile>
    Tile* layerAs(ItemSpriteType key) const
    {
        return dynamic_cast<Tile*>(getItemSprite(key));
    }
    engine::Node* itemNode() const { return getItemSprite(ItemSpriteType::Item); }
    /// Empties the layer and leaves its node, which lives to the end of the frame at least, in the parent.
    engine::Node* releaseLayer(ItemSpriteType key);
    engine::Node* releaseItem();
    /// Also moves the layers when the cell gains or loses an ingredient.
    void setLook(const ItemLook& look);
    engine::Node& parentOf(ItemSpriteType key);
    engine::Vec2 positionOf(ItemSpriteType key) const;
    int zOrderOf(ItemSpriteType key) const;
    /// Under a flip floor that lies face down, or drawn by another layer.
    bool isHidden(ItemSpriteType key) const;
    /// Once hit, a rock is drawn by the effect of its last hit, which goes on with what is left of it; its own node
    /// stays, hidden, for what the board does with the rock next.
    bool isRockShownByItsEffect() const;
    template <class Visitor>
    void forEachLayer(Visitor visit);
    /// Adds a node that is no layer at the cell's centre.
    engine::Node* addEffect(engine::Node* node, int z);

    void buildCarriedFloors(const GameBoardData& cell);
    void buildItem(const GameItemData& item, bool show);
    /// Only the item's own node; a dandelion over it stays.
    void buildItemNode(const GameItemData& item, bool show);
    void updateCovers(const GameItemData& item);

    /// The part of playAnimationAnimalDestroy that concerns the item's own node.
    void popItemNode(AnimalTypeConfig color, bool immediate);
    /// A skeleton as a layer, until its one animation ends.
    engine::Node* playLayerEffect(ItemSpriteType key, const char* skeleton, const std::string& animation);
    void playUpgrade(ItemSpriteType key, int steps);
    void playReplace(ItemSpriteType key, Completion done);

    /// Replaces whatever else is moving the item within its cell.
    void runMotion(engine::Action* motion);
    void stopMotion();
    engine::Node* createFallingClippingSprite(const GameItemData& item) const;
    bool showsArrow() const { return getItemSprite(ItemSpriteType::SeaAnimalOrArrow) && _boardData.seaAnimal == 0; }
    /// Gathers what a belt carries into one node, and empties those layers.
    engine::Node* getTransItemCopy(bool withArrow);
    engine::Node* createTransClippingSprite(const GameItemData& item, const GameBoardData& cell) const;
    /// The window of a belt's door, made at its first use.
    engine::Node& buildTransmissonClippingNode();
    void rideThroughDoor(engine::Node* load, engine::Vec2 start, engine::Vec2 offset, Completion done);
    void playReplaceFlight(engine::Node* picture, IntCoord from, Completion done);

    void playBeam(engine::Vec2 from, Completion done);
    void startWobble();

    engine::Node& _parent;
    const IntCoord _cell;
    const engine::Vec2 _centre;
    std::array<engine::RefPtr<engine::Node>, kItemSpriteTypeCount> _layers;
    engine::RefPtr<engine::Node> _exitClip;
    engine::RefPtr<engine::Node> _entranceClip;
    engine::WeakPtr<engine::Node> _hintHand;

    GameBoardData _boardData; ///< as last shown
    GameItemData _itemData;   ///< as last seen, wherever its node was
    ItemLook _look;           ///< of the item's node
    ItemLook _flightLook;
    bool _isFaceDown = false;
    int _rockLayers = 0; ///< that the rock's effect shows, once it has cracked
};
