#pragma once

#include "board/model/BoardTypes.h"
#include "board/model/Dandelion.h"
#include "board/model/Grid.h"
#include "board/model/Rafflesia.h"

#include <bitset>
#include <vector>

class TileMetaData;

/// The part of an item record that travels from cell to cell. Its defaults are those of an emptied cell.
struct GameItemContent {
    GameItemType itemType = GameItemType::None;
    AnimalTypeConfig color = AnimalTypeConfig::None;
    AnimalTypeConfig special = AnimalTypeConfig::None;
    GameItemStatusType status = GameItemStatusType::Idle;
    bool isEmpty = false;

    int furballCount = 0;
    GameItemFurballType furballType = GameItemFurballType::None;
    bool furballTransferred = false; ///< a special has hit the brown furball, which keeps it from moving on
    int lockCount = 0;
    Dandelion dandelion;

    int ingredientKind = 0; ///< which picture, 1 or 2; 0 until chosen
    int roostLevel = 0;
    int roostKind = 0;
    int coinLevel = 0;
    int snowLevel = 0;
    int venomLevel = 0;
    int digJewelLevel = 0;
    int digGroundLevel = 0;
    int blackBallLife = 0;
    int blackBallStep = 0; ///< the moves used when the ball last lost a life

    float fallSpeed = 0;    ///< view units per frame
    float fallOffsetX = 0;  ///< sideways distance still to cover
    float fallDistance = 0; ///< vertical distance still to cover
    /// By cellIndex: the entrances that it has gone through since the board was last stable.
    std::bitset<kBoardRows * kBoardCols> passedPortals;

    IntCoord bombSource;      ///< the colour bomb whose spread marked this item
    bool isTriggered = false; ///< this special has been set off
    bool isButterflyTarget = false;
    bool isScored = false;
};

/// What occupies one cell. The record stays in its cell; its GameItemContent moves.
struct GameItemData : GameItemContent {
    static constexpr int kRipeRoostLevel = 5;
    static constexpr int kBlackBallLives = 2;

    static GameItemData create() { return {}; }
    void initByConfig(const TileMetaData& tile);
    /// Takes the colour, and an animal its special kind too, from the lowest bits that `definition` has of each.
    void initByAnimalDef(int definition);
    /// A copy without the marks that only mean something on the board.
    GameItemData copy() const;

    void getAnimalLikeDataFrom(const GameItemData& source);
    void cleanAnimalLikeData();

    void changeItemType(AnimalTypeConfig newColor, AnimalTypeConfig newSpecial);
    void changeToVenom();
    /// Gives an ingredient that has no picture yet one of the two: 2 when the standard generator's draw is odd, else
    /// 1. The drop-down mode's starting ingredients draw theirs the other way round.
    void chooseIngredientKind();
    void addLock();
    void addFurball(GameItemFurballType type);
    void removeFurball();
    void roostUpgrade();
    void roostReset();
    void clearRafflesia();
    /// Recomputes `isBlocked`, empties the cell of a blocker without layers, and tells whether `isBlocked` changed.
    bool checkBlock();
    /// Changes `status` if the current one allows it.
    void addItemStatus(GameItemStatusType newStatus);

    IntCoord position() const { return {row, col}; }
    void setPosition(IntCoord at)
    {
        row = at.row;
        col = at.col;
    }

    template <class... Types>
    bool isOneOf(Types... types) const
    {
        return ((itemType == types) || ...);
    }
    bool hasLock() const { return lockCount != 0; }
    bool hasFurball() const { return furballCount > 0; }
    bool hasCover() const { return hasFurball() || hasLock() || !dandelion.empty(); }
    bool isAvailable() const { return !isFaceDown; }
    /// Idle, or landed in this frame.
    bool isAtRest() const { return status == GameItemStatusType::Idle || status == GameItemStatusType::Landed; }
    bool isColorBomb() const { return special == AnimalTypeConfig::ColorBomb; }
    bool isNormalAnimal() const { return itemType == GameItemType::Animal && special == AnimalTypeConfig::None; }
    bool isRipeRoost() const { return itemType == GameItemType::Roost && roostLevel == kRipeRoostLevel; }
    bool isColorful() const
    {
        using enum GameItemType;
        return isOneOf(Animal, Crystal, Balloon, AddTime, ColoredBlocker);
    }

    bool canBeSwap() const;
    bool canBeCoverByMatch() const;
    bool canBeEliminateByMatch() const;
    bool canBeMixToSpecialByMatch() const;
    bool canBeEliminateBySpecial() const;
    bool canBeEliminateByBirdAnimal() const;
    bool isItemCanBeEliminateByBridBird() const;
    bool canBeCoverByBirdAnimal() const;
    bool isItemCanBeCoverByBirdBrid() const;
    bool isBlockerCanBeCoverByBirdBrid() const;
    bool isQuestionMarkcanBeDestroy() const;
    bool canEffectLightUp() const;
    bool canBeEffectByHammer() const;
    bool isPermanentBlocker() const;
    bool canBeComboNum() const;
    bool canBeComboNumCrystal() const;
    bool canBeComboNumBalloon() const;
    bool canBeComboNumRabbit() const;

    int row = 0;
    int col = 0;
    int width = kCellSize;
    int height = kCellSize;
    bool isUsable = false;  ///< the cell can hold an item
    bool isBlocked = false; ///< the item can neither be swapped nor fall
    bool isFaceDown = false;
    bool needViewUpdate = false;
    bool digHittable = true; ///< false between a hit on a dig layer and that layer's removal

    bool isEntering = false; ///< still coming out of its producer
    bool isSettled = true;   ///< false until at most half a cell of a fall is left
    IntCoord moveTo;         ///< this cell, while an item moves into it
    IntCoord moveFrom;
    float enterDistance = 0; ///< distance still to cover out of a producer or a portal

    int octopusForbidLevel = 0;
    GameItemType typeBeforeMatch = GameItemType::None; ///< what it was before a match made it a special
    Rafflesia rafflesia;
    std::vector<IntCoord> lightUpExclude; ///< cells that this special's detonation does not light up
};
