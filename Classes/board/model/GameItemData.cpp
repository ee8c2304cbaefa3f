/*
 * Fills a cell's record from the level data, changes it as items move, grow or lose layers, and
 * answers the questions that decide whether an item can be swapped, matched, hit or covered. Setup
 * runs in two steps: initByConfig settles the item type, and initByAnimalDef then reads that type
 * to decide whether a colour and a special apply. The predicates build on a few shared tests of
 * cover, facing and blocking, so a change to one of those reaches several rules. checkBlock
 * derives the blocked flag again from layers, lock, dandelion, facing and type.
 */
#include "board/model/GameItemData.h"

#include "board/level/TileMetaData.h"

#include <cstdlib>

namespace {

/// The lowest of `first`..`last` whose bit is set.
AnimalTypeConfig lowestOf(int definition, AnimalTypeConfig first, AnimalTypeConfig last)
{
    // Bits are tried upwards, so with a range of 1 to 6 the definition 20 (bits 2 and 4) yields 2.
    for (int bit = toInt(first); bit <= toInt(last); ++bit)
        if (definition & (1 << bit))
            return AnimalTypeConfig(bit);
    return AnimalTypeConfig::None;
}

/// Sets the type, and its layers, from the first kind of item that the tile names.
void readItemType(GameItemData& item, const TileMetaData& tile)
{
    using enum TileConst;
    // The first call with a non-zero level wins and later ones do nothing, so the order of the
    // calls below is the priority between kinds named by the same tile.
    const auto take = [&](int level, GameItemType type, int* field = nullptr) {
        if (level == 0 || item.itemType != GameItemType::None)
            return;
        item.itemType = type;
        if (field)
            *field = level;
    };
    take(tile.hasProperty(Animal), GameItemType::Animal);
    take(tile.hasProperty(Crystal), GameItemType::Crystal);
    take(tile.hasProperty(Ingredient), GameItemType::Ingredient);
    take(tile.hasProperty(Snow), GameItemType::Snow);
    take(tile.getLevel(Snow1, Snow5), GameItemType::Snow, &item.snowLevel);
    take(tile.hasProperty(Venom), GameItemType::Venom, &item.venomLevel);
    take(tile.getLevel(DigGround1, DigGround3), GameItemType::DigGround, &item.digGroundLevel);
    take(tile.getLevel(DigJewel1, DigJewel3), GameItemType::DigJewel, &item.digJewelLevel);
    take(tile.getLevel(Roost1, Roost6), GameItemType::Roost, &item.roostKind);
    take(tile.hasProperty(Octopus), GameItemType::Octopus);
    take(tile.getLevel({Coin1, Coin2, Coin3}), GameItemType::Coin, &item.coinLevel);
    take(tile.hasProperty(BlackCuteBall), GameItemType::BlackCuteBall);

    // The level read from the tile went to roostKind, so growth starts separately at 1.
    if (item.itemType == GameItemType::Roost)
        item.roostLevel = 1;
    if (item.itemType == GameItemType::BlackCuteBall)
        item.blackBallLife = GameItemData::kBlackBallLives;
}

bool isLayeredBlocker(const GameItemData& item)
{
    using enum GameItemType;
    return item.isOneOf(Snow, Venom, DigGround, DigJewel);
}

} // namespace

void GameItemData::initByConfig(const TileMetaData& tile)
{
    setPosition(tile.position());
    isUsable = !tile.hasProperty(TileConst::None);
    readItemType(*this, tile);
    // This assignment must precede the lock and dandelion steps, which only ever raise the flag
    // and would otherwise be overwritten.
    isBlocked = isLayeredBlocker(*this) || isPermanentBlocker();

    if (const int furball = tile.getLevel(TileConst::GreyFurball, TileConst::BrownFurball))
        addFurball(GameItemFurballType(furball));
    if (tile.hasProperty(TileConst::Lock))
        addLock();
    // A honey jar replaces whatever type was read above, unlike the first-wins rule there.
    if (tile.hasProperty(TileConst::HoneyJar))
        itemType = GameItemType::HoneyJar;
    isFaceDown = tile.hasProperty(TileConst::FlipFaceDown);
    isEmpty = tile.hasProperty(TileConst::Empty) && itemType == GameItemType::None && !hasCover();

    rafflesia.setState(tile.getProperty(TileConst::Rafflesia1, TileConst::RafflesiaRipe));
    if (!rafflesia.empty())
        rafflesia.setType(Rafflesia::Type::Root);
    dandelion.setState(tile.getProperty(TileConst::Dandelion));
    if (!dandelion.empty())
        isBlocked = true;
}

// Needs itemType from initByConfig: an item that is not colourful is left untouched, and colourful
// kinds other than animals receive a colour but no special.
void GameItemData::initByAnimalDef(int definition)
{
    if (!isColorful())
        return;
    color = lowestOf(definition, AnimalTypeConfig::Color1, AnimalTypeConfig::Color6);
    if (itemType == GameItemType::Animal)
        special = lowestOf(definition, AnimalTypeConfig::RowLine, AnimalTypeConfig::Butterfly);
}

GameItemData GameItemData::copy() const
{
    GameItemData result = *this;
    result.octopusForbidLevel = 0;
    result.typeBeforeMatch = GameItemType::None;
    result.isButterflyTarget = false;
    return result;
}

void GameItemData::getAnimalLikeDataFrom(const GameItemData& source)
{
    // Assigning through the base copies only the travelling part; position, usability, the blocked
    // flag and the rafflesia stay with this cell. The source is not emptied, so a move also needs
    // cleanAnimalLikeData on it.
    GameItemContent::operator=(source);
    needViewUpdate = true;
}

void GameItemData::cleanAnimalLikeData()
{
    // Members not named here take their defaults, which drops furball, lock, dandelion and all
    // layer counts at once. digHittable lies outside the base and has to be restored separately.
    GameItemContent::operator=({.isEmpty = true});
    digHittable = true;
    needViewUpdate = true;
}

// Leaves itemType as it is; only the colour, the special and the empty flag change. changeToVenom
// relies on the last of these to make an empty cell occupied.
void GameItemData::changeItemType(AnimalTypeConfig newColor, AnimalTypeConfig newSpecial)
{
    color = newColor;
    special = newSpecial;
    isEmpty = false;
}

void GameItemData::changeToVenom()
{
    itemType = GameItemType::Venom;
    changeItemType(AnimalTypeConfig::None, AnimalTypeConfig::None);
    venomLevel = 1;
    isBlocked = true;
}

void GameItemData::chooseIngredientKind()
{
    if (itemType == GameItemType::Ingredient && ingredientKind == 0)
        ingredientKind = std::rand() % 2 == 1 ? 2 : 1;
}

// The count is set, not raised, so locking twice still leaves one lock.
void GameItemData::addLock()
{
    lockCount = 1;
    isBlocked = true;
}

void GameItemData::addFurball(GameItemFurballType type)
{
    furballCount = 1;
    furballType = type;
}

void GameItemData::removeFurball()
{
    furballCount = 0;
    furballType = GameItemFurballType::None;
    furballTransferred = false;
}

void GameItemData::roostUpgrade()
{
    if (itemType == GameItemType::Roost && roostLevel < kRipeRoostLevel)
        ++roostLevel;
}

void GameItemData::roostReset()
{
    // Only a roost at level 5 drops back to 1; one at level 3 keeps its progress.
    if (isRipeRoost())
        roostLevel = 1;
}

void GameItemData::clearRafflesia()
{
    rafflesia.clear();
    isBlocked = false;
}

// Call it after layers or covers change. When snowLevel falls from 1 to 0 and nothing else blocks,
// the cell becomes empty and the result is true; a second call returns false.
bool GameItemData::checkBlock()
{
    const bool wasBlocked = isBlocked;
    const bool hasLayers = snowLevel > 0 || venomLevel > 0 || digJewelLevel > 0 || digGroundLevel > 0;
    isBlocked = hasLayers || lockCount > 0 || !dandelion.empty() || isFaceDown || isPermanentBlocker() ||
                itemType == GameItemType::Rafflesia;
    if (isBlocked) {
        isUsable = true;
    } else if (isLayeredBlocker(*this)) {
        // Reached only once no reason to block is left, so a layered item that is still locked
        // keeps its type.
        itemType = GameItemType::None;
        status = GameItemStatusType::Idle;
        isEmpty = true;
    }
    return isBlocked != wasBlocked;
}

void GameItemData::addItemStatus(GameItemStatusType newStatus)
{
    using enum GameItemStatusType;
    const bool isHit = newStatus == Matched || newStatus == Hit;
    // Idle accepts any status and Destroying is accepted from any. A falling item can also be
    // matched, hit or landed, and a landed one matched or hit. Other requests are dropped
    // silently, so a matched item returns to Idle only by a direct write.
    const bool allowed = status == Idle || newStatus == Destroying ||
                         (status == Falling && (isHit || newStatus == Landed)) || (status == Landed && isHit);
    if (allowed)
        status = newStatus;
}

bool GameItemData::canBeSwap() const
{
    // Requires Idle exactly: an item that landed in this frame can already match but not yet be
    // swapped.
    return canEffectLightUp() && itemType != GameItemType::BlackCuteBall && status == GameItemStatusType::Idle;
}

bool GameItemData::canBeCoverByMatch() const
{
    // A lock is deliberately not tested: a locked item can take part in a match, while
    // canBeEliminateByMatch refuses to remove it.
    return isColorful() && isUsable && isAvailable() && !isEmpty && isAtRest() && !hasFurball() && dandelion.empty();
}

bool GameItemData::canBeEliminateByMatch() const
{
    return !hasLock() && canBeMixToSpecialByMatch();
}

bool GameItemData::canBeMixToSpecialByMatch() const
{
    // Coloured blockers count as colourful, so they can join a match without being removed or
    // turned into a special.
    return itemType != GameItemType::ColoredBlocker;
}

bool GameItemData::canBeEliminateBySpecial() const
{
    using enum GameItemType;
    return !isEmpty && isQuestionMarkcanBeDestroy() &&
           (isOneOf(Coin, Crystal, Balloon, HoneyJar, AddTime) || (itemType == Animal && !isColorBomb()));
}

bool GameItemData::canBeEliminateByBirdAnimal() const
{
    return isItemCanBeEliminateByBridBird() && !isEntering;
}

bool GameItemData::isItemCanBeEliminateByBridBird() const
{
    using enum GameItemType;
    // Unlike canBeEliminateBySpecial, this admits colour bombs and leaves out coins.
    return isOneOf(Animal, Crystal, Balloon, HoneyJar, AddTime) && isQuestionMarkcanBeDestroy();
}

bool GameItemData::canBeCoverByBirdAnimal() const
{
    // Furballs and locks do not prevent covering, though they do prevent elimination.
    return !isEmpty && isAvailable() && dandelion.empty() && (isColorful() || itemType == GameItemType::HoneyJar);
}

bool GameItemData::isItemCanBeCoverByBirdBrid() const
{
    using enum GameItemType;
    return isAvailable() && (isColorful() || isOneOf(Coin, BlackCuteBall, HoneyJar));
}

bool GameItemData::isBlockerCanBeCoverByBirdBrid() const
{
    return isAvailable() && (isLayeredBlocker(*this) || isOneOf(GameItemType::Roost, GameItemType::HoneyJar));
}

bool GameItemData::isQuestionMarkcanBeDestroy() const
{
    return !hasCover() && isAvailable();
}

bool GameItemData::canEffectLightUp() const
{
    return isUsable && !isBlocked && !isEmpty && isQuestionMarkcanBeDestroy();
}

bool GameItemData::canBeEffectByHammer() const
{
    using enum GameItemType;
    // Covers are not tested, so a locked or furred animal qualifies, but a colour bomb does not.
    return isAvailable() && !isOneOf(None, Ingredient, Octopus, HoneyJar) && !(itemType == Animal && isColorBomb());
}

bool GameItemData::isPermanentBlocker() const
{
    // These kinds have no layer count to run out, so checkBlock keeps them blocked for as long as
    // the type stays.
    return isOneOf(GameItemType::Roost, GameItemType::Octopus);
}

bool GameItemData::canBeComboNum() const
{
    return isNormalAnimal();
}

bool GameItemData::canBeComboNumCrystal() const
{
    // The earlier type matters because a crystal that a match turned into a special still counts
    // as a crystal.
    return itemType == GameItemType::Crystal || typeBeforeMatch == GameItemType::Crystal;
}

bool GameItemData::canBeComboNumBalloon() const
{
    return itemType == GameItemType::Balloon && special == AnimalTypeConfig::None;
}

bool GameItemData::canBeComboNumRabbit() const
{
    return false;
}
