/*
 * Chooses the item that a producer cell creates: an ingredient, a drop-rule item, a special animal
 * or a plain one. `init` fills the board's production record from the level, and `addStep`
 * advances the counters that are compared with the thresholds. `product` tries what the cell's
 * kinds offer and falls back to an animal. Producing an ingredient or a rule's item also updates
 * its counters, so a call to `product` uses up supply and is not a mere query.
 */
#include "board/rules/falling/ProductItemLogic.h"

#include "board/level/LevelConfig.h"
#include "board/model/GameBoardLogic.h"

using Product = std::optional<GameItemData>;

namespace {

constexpr int kDefaultSpawnDensity = 5;

struct DropItem {
    TileConst itemID;
    GameItemType itemType;
    int coinLevel = 0;
};

constexpr DropItem kDropItems[] = {
    {TileConst::Coin1, GameItemType::Coin, 1},     {TileConst::Coin2, GameItemType::Coin, 2},
    {TileConst::Coin3, GameItemType::Coin, 3},     {TileConst::BlackCuteBall, GameItemType::BlackCuteBall},
    {TileConst::Crystal, GameItemType::Crystal},   {TileConst::Balloon, GameItemType::Balloon},
    {TileConst::AddTime, GameItemType::AddTime},   {TileConst::OtherColoredBlocker, GameItemType::ColoredBlocker},
    {TileConst::HoneyJar, GameItemType::HoneyJar},
};

constexpr std::pair<TileConst, AnimalTypeConfig> kSpecialProducers[] = {
    {TileConst::RowLineProducer, AnimalTypeConfig::RowLine},
    {TileConst::ColumnLineProducer, AnimalTypeConfig::ColumnLine},
    {TileConst::WrapProducer, AnimalTypeConfig::Wrap},
};

// A rule whose item is not in the table is left out without any error.
void initBlock(Production& production, const DropRule& rule)
{
    const auto item = std::ranges::find(kDropItems, TileConst(rule.itemID), &DropItem::itemID);
    if (item == std::end(kDropItems))
        return;
    // `batchCount` starts at `dropNum`, so the first batch counts as used up and a batch rule must
    // first reach its step threshold.
    production.blockRules.push_back({.ruleType = BlockRule::Type(rule.ruleType),
                                     .itemType = item->itemType,
                                     .coinLevel = item->coinLevel,
                                     .thresholdSteps = rule.thresholdSteps,
                                     .dropNum = rule.dropNum,
                                     .maxNum = rule.maxNum,
                                     .dropTotalNum = rule.dropTotalNum,
                                     .batchCount = rule.dropNum});
}

GameItemData newItem(GameBoardLogic& board, GameItemType type, AnimalTypeConfig special = AnimalTypeConfig::None)
{
    GameItemData item;
    item.itemType = type;
    item.special = special;
    if (item.isColorful())
        item.color = board.randomColor();
    if (type == GameItemType::BlackCuteBall)
        item.blackBallLife = GameItemData::kBlackBallLives;
    item.chooseIngredientKind();
    return item;
}

Product productIngredient(GameBoardLogic& board)
{
    Production& production = board.rules.production;
    if (production.ingredientsToProduce < 1)
        return {};
    const int onBoard = board.getIngredientsOnScreen();
    // Ingredients on the board count towards the target as if collected. With a limit of 2, a
    // target of 5, 4 collected and 1 on the board, the limit would allow another but the target
    // does not.
    const bool hasRoom =
        onBoard < production.ingredientsOnScreenLimit && board.ingredientsCollected + onBoard < board.ingredientTarget;
    // The steps must exceed the density: with a density of 5, the sixth step makes an ingredient
    // due. A request skips this wait, but only while no ingredient is on the board.
    const bool isDue =
        production.ingredientSteps > board.ingredientSpawnDensity || (onBoard == 0 && production.ingredientRequested);
    if (!hasRoom || !isDue)
        return {};

    production.ingredientSteps = 0;
    production.ingredientRequested = false;
    --production.ingredientsToProduce;
    return newItem(board, GameItemType::Ingredient);
}

bool isBlockCanProduct(const GameBoardLogic& board, const BlockRule& rule)
{
    // A total below 1 means that the rule has no overall limit.
    if (rule.dropTotalNum >= 1 && rule.producedCount >= rule.dropTotalNum)
        return false;
    // The comparison is strict here but not for batches: with a threshold of 3, an interval rule
    // is ready at step 4 and a batch rule at step 3.
    if (rule.ruleType == BlockRule::Type::Interval)
        return rule.steps > rule.thresholdSteps;
    return rule.ruleType == BlockRule::Type::Batch &&
           (rule.batchCount < rule.dropNum || rule.steps >= rule.thresholdSteps) &&
           (rule.maxNum < 1 || board.getItemAmountByItemType(rule.itemType) < rule.maxNum);
}

GameItemData buildBlockData(GameBoardLogic& board, const BlockRule& rule)
{
    GameItemData item = newItem(board, rule.itemType);
    item.coinLevel = rule.coinLevel;
    return item;
}

Product productBlock(GameBoardLogic& board)
{
    // The first rule that is ready wins, so the order in the level's list is the priority. Time
    // items are skipped, as `productAnimal` handles them.
    for (BlockRule& rule : board.rules.production.blockRules) {
        if (rule.itemType == GameItemType::AddTime || !isBlockCanProduct(board, rule))
            continue;
        // Reaching the threshold opens a new batch. With `dropNum` 2 and a threshold of 3, step 3
        // resets both counters and yields the first item; the second follows without waiting, and
        // then the batch is full until three more steps have passed.
        if (rule.steps >= rule.thresholdSteps) {
            rule.steps = 0;
            rule.batchCount = 0;
        }
        ++rule.batchCount;
        ++rule.producedCount;
        return buildBlockData(board, rule);
    }
    return {};
}

/// What the cell's kind of producer has to offer besides plain animals.
Product productOfProducer(GameBoardLogic& board, const std::set<TileConst>& kinds)
{
    // A cell with this kind never goes on to the drop rules; when no ingredient is due, the caller
    // makes an animal.
    if (kinds.contains(TileConst::IngredientProducer))
        return productIngredient(board);
    if (kinds.contains(TileConst::DropRuleProducer))
        return productBlock(board);
    for (const auto& [producer, special] : kSpecialProducers)
        if (kinds.contains(producer))
            return newItem(board, GameItemType::Animal, special);
    if (!kinds.contains(TileConst::Producer))
        return {};
    // The drop rules are asked only when there is no ingredient, so no rule uses up its count for
    // an item that would not appear.
    Product ingredient = productIngredient(board);
    return ingredient ? ingredient : productBlock(board);
}

/// It does not count against its rule.
Product productAddTimeAnimal(GameBoardLogic& board)
{
    for (const BlockRule& rule : board.rules.production.blockRules)
        if (rule.itemType == GameItemType::AddTime && isBlockCanProduct(board, rule))
            return buildBlockData(board, rule);
    return {};
}

GameItemData productAnimal(GameBoardLogic& board)
{
    // Only the Classic mode lets a time item take the place of a plain animal.
    const Product addTime = board.modeId == GameModeId::Classic ? productAddTimeAnimal(board) : Product{};
    return addTime ? *addTime : newItem(board, GameItemType::Animal);
}

} // namespace

void ProductItemLogic::init(GameBoardLogic& board, const LevelConfig& config)
{
    board.ingredientSpawnDensity =
        config.ingredientSpawnDensity != 0 ? config.ingredientSpawnDensity : kDefaultSpawnDensity;
    // The whole record is replaced, which clears the counters and rules of an earlier level.
    // `ingredientTarget` must already be set on the board, because it becomes the supply.
    board.rules.production = {.ingredientsOnScreenLimit = config.numIngredientsOnScreen,
                              .ingredientsToProduce = board.ingredientTarget};
    for (const DropRule& rule : config.dropRules)
        initBlock(board.rules.production, rule);
}

Product ProductItemLogic::product(GameBoardLogic& board, IntCoord at)
{
    // An empty result means that the cell is no producer; a producer always yields some item.
    if (!board.cells[at].isProducer)
        return {};
    if (Product item = productOfProducer(board, board.cells[at].producers))
        return item;
    return productAnimal(board);
}

void ProductItemLogic::addStep(GameBoardLogic& board)
{
    // Ingredients and rules count the same steps, but each counter is reset on its own when its
    // item is produced.
    ++board.rules.production.ingredientSteps;
    for (BlockRule& rule : board.rules.production.blockRules)
        ++rule.steps;
}

void ProductItemLogic::shoundCome(GameBoardLogic& board, GameItemType type)
{
    if (type == GameItemType::Ingredient)
        board.rules.production.ingredientRequested = true;
}

void ProductItemLogic::resetStep(GameBoardLogic& board, GameItemType type)
{
    // An open request is left standing, so it can still bring an ingredient before the steps have
    // built up again.
    if (type == GameItemType::Ingredient)
        board.rules.production.ingredientSteps = 0;
}
