/*
 * Checks how items fall, slide, pass portals and are replaced by producers. Most falling tests
 * draw a board, let it settle and compare the drawing that remains; where timing matters, they
 * step the rules frame by frame and measure positions instead. The production tests at the end
 * mainly bypass falling and ask ProductItemLogic directly, with scripts in which moves and
 * requests alternate.
 */
#include "tests/board/rules/RuleCase.h"

#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/falling/ProductItemLogic.h"

#include <gmock/gmock.h>

using namespace test;

namespace {

using Portal = std::pair<IntCoord, IntCoord>;

// The tests write coordinates as row and column, but a level stores column before row. The portal
// {{1, 0}, {0, 2}} is therefore saved as {0, 1} and {2, 0}.
LevelConfig withPortals(const Rows& rows, const std::vector<Portal>& portals)
{
    LevelConfig level = textLevel(rows);
    for (const auto& [entrance, exit] : portals)
        level.portals.push_back({{entrance.col, entrance.row}, {exit.col, exit.row}});
    return level;
}

/// How high above the bottom row the item of that colour is, with what it has still to fall.
float heightOf(const TextBoard& board, AnimalTypeConfig colour)
{
    // An item belongs to its new cell before it has reached it on screen, so the distance still to
    // fall is added. One row above the bottom with 35 to go gives kCellSize + 35. Only the first
    // item of the colour is looked at, so a board should hold just one.
    const IntCoord at = board->getPosListOfColor(colour).at(0);
    return float((kBoardRows - 1 - at.row) * kCellSize) + board.item(at).fallDistance;
}

TEST(Falling, ItemsFindTheirWayDown)
{
    struct Case {
        const char* name;
        Rows before;
        Rows after;
        std::vector<Portal> portals = {};
    };
    // The rows before use the full tile words, while those after show only what dump() prints: a
    // lock stays visible, but walls and portals do not. In the ring of portals, the item passes
    // once and then rests in the entrance, or the board would never settle.
    const Case cases[] = {
        {"straight", {"1", "2+grey", ".", "3", "."}, {".", ".", "1", "2+grey", "3"}},
        {"a lock holds", {"1", "2+lock", "."}, {"1", "2+lock", "."}},
        {"a fence holds", {"1+wallD # 2", ". # .+wallU"}, {"1 # 2", ". # ."}},
        {"not across a gap", {"1", "#", "."}, {"1", "#", "."}},
        {"round a blocker", {"1 snow1", "2 .", "3 ."}, {". snow1", "2 .", "3 1"}},
        {"round a blocker from the right", {"snow1 1", ". 2", ". 3"}, {"snow1 .", ". 2", "1 3"}},
        {"straight before sideways", {"1 2", "3 ."}, {"1 .", "3 2"}},
        {"a fence stops a slide", {"1 snow1", "2+wallR ."}, {"1 snow1", "2 ."}},
        {"into a column that nothing feeds", {"# .", "1 .", "2 ."}, {"# .", ". .", "2 1"}},
        {"through a portal", {"1 # .+out", "2+in # ."}, {". # 1", ". # 2"}, {{{1, 0}, {0, 2}}}},
        {"not into a blocked exit", {"1 # snow1+out", ".+in # ."}, {". # snow1", "1 # ."}, {{{1, 0}, {0, 2}}}},
        {"only once round a ring of portals", {"1+out", ".+in"}, {".", "1"}, {{{1, 0}, {0, 0}}}},
        {"onto a cell that holds nothing and takes nothing", {"1", ".", "gold", "."}, {".", "1", ".", "."}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TextBoard board(withPortals(each.before, each.portals));
        board.settle();
        EXPECT_EQ(board.dump(), each.after);
        expectAtRest(board);
    }
}

TEST(Falling, WaitsBeforeAPortalOnlyIfItsExitIsFedFromThere)
{
    // Tells how the fall of the item in the first cell would end, without moving it.
    const auto endAtFirstEntrance = [](const Rows& rows, const std::vector<Portal>& portals) {
        return FallingItemLogic::checkStopFallingDown(TextBoard(withPortals(rows, portals)).board(), {0, 0});
    };
    const Portal first{{0, 0}, {0, 2}};
    // Here the exit can be fed only through this portal, so the item waits. A producer at the
    // exit, or a second entrance that shares it, makes the item land instead.
    EXPECT_EQ(endAtFirstEntrance({"1+in # .+out"}, {first}), FallEnd::WaitsBeforePortal);
    EXPECT_EQ(endAtFirstEntrance({"1+in # .+out+src"}, {first}), FallEnd::Lands);
    EXPECT_EQ(endAtFirstEntrance({"1+in # .+out # .+in"}, {first, {{0, 4}, {0, 2}}}), FallEnd::Lands);
}

TEST(Falling, NothingFallsAwayBeforeASwappedPairHasStruck)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1+in @ 1 # .+out", ". . . # ."},
        {"1-+in @ 1 # .+out", ". . . # ."},
        {"@+in @ 1 # .+out", ". . . # ."},
        {"1%+in 2% 3 # .+out", ". . 3 # ."},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        // An item that has been round a ring of portals rests in the entrance, until the next move wakes the board.
        TextBoard board(withPortals({before}, {{{0, 0}, {0, 4}}}));
        // Marks the portal in the item's own cell as used. Without the mark, the item would leave
        // through it while the board settles, before the swap.
        board.item({0, 0}).passedPortals.set(cellIndex({0, 0}));
        board.settle();
        EXPECT_TRUE(board->SwapedItemAndMatch({0, 1}, {0, 0}, true));
        // Wakes the falling rules in the same frame as the swap. After the one step below, the
        // swapped item must still be in its cell, because its strike has not happened yet.
        board->setNeedCheckFalling();
        board.stepRules();
        EXPECT_FALSE(board.item({0, 0}).isEmpty);
        board.settle();
        EXPECT_EQ(board.dump(), Rows{after});
        expectAtRest(board);
    }
}

TEST(Falling, AColumnFallsWithoutStopsOrOverlapsAndBouncesOnce)
{
    TextBoard board{"1", "2", ".", ".", ".", ".", ".", ".", "."};
    // Repeats the fall by hand: each frame first raises the speed, then limits it, then moves the
    // item, stopping at the floor. The upper item starts one cell higher and must stay exactly
    // that far behind in each frame.
    float speed = board->fallTuning.initialSpeed;
    for (float height = heightOf(board, AnimalTypeConfig::Color2); height > 0;) {
        speed = std::min(speed + board->fallTuning.acceleration, board->fallTuning.maxSpeed);
        height = std::max(height - speed, 0.f);
        board.stepRules();
        ASSERT_NEAR(heightOf(board, AnimalTypeConfig::Color2), height, 0.01);
        ASSERT_NEAR(heightOf(board, AnimalTypeConfig::Color1), height + kCellSize, 0.01);
    }
    board.settle();
    // Two items land, once each. A stop on the way down would add another sound.
    EXPECT_THAT(board.services.sounds,
                testing::ElementsAre("sounds/battle_normal_land0.mp3", "sounds/battle_normal_land0.mp3"));
}

TEST(Falling, TheLandingSoundRisesWithTheComboUpToItsFifth)
{
    // The sound's number follows the combo and stays at 5 from there on, so 7 still plays the
    // fifth.
    for (const auto& [combo, sound] : {std::pair(0, "sounds/battle_normal_land0.mp3"),
                                       {4, "sounds/battle_normal_land4.mp3"},
                                       {5, "sounds/battle_normal_land5.mp3"},
                                       {7, "sounds/battle_normal_land5.mp3"}}) {
        TextBoard board{"1", "."};
        board->combo = combo;
        board.settle();
        EXPECT_THAT(board.services.sounds, testing::ElementsAre(sound)) << combo;
    }
}

TEST(Falling, AFollowerThatCatchesUpKeepsACellBehind)
{
    // The lower item waits until the row below it has been cleared; the upper one is already on its way.
    TextBoard board{"1", ".", ".", "2", "3", "3", "3"};
    // Clears the three 3s. Item 1 has room to fall straight away, while item 2 rests on them and
    // starts later.
    matchAll(board);
    // Starts at the height of the whole board, which is more than any gap between the two items.
    float closest = kBoardRows * kCellSize;
    for (int frame = 0; frame < 60; ++frame) {
        board.stepRules();
        closest =
            std::min(closest, heightOf(board, AnimalTypeConfig::Color1) - heightOf(board, AnimalTypeConfig::Color2));
    }
    // The gap has to shrink to one cell, which proves that the follower caught up, and must not
    // shrink further, which would be an overlap.
    EXPECT_NEAR(closest, kCellSize, 0.01);
    EXPECT_EQ(board.dump(), (Rows{".", ".", ".", ".", ".", "1", "2"}));
}

TEST(Falling, ASlideTakesEightFrames)
{
    TextBoard board{"1 #", "2 ."};
    // Refers to the cell that the slide ends in, not to the item in its old cell, so it shows the
    // content only once that has moved over.
    const GameItemData& item = board.item({1, 1});
    board.stepRules(3);
    EXPECT_FALSE(item.isSettled);
    board.stepRules();
    EXPECT_TRUE(item.isSettled);
    // Halfway through, after four frames, the item already belongs to the new cell but is drawn to
    // the left of it. The other four frames use up this offset.
    EXPECT_EQ(item.fallOffsetX, -35);
    board.stepRules(4);
    EXPECT_EQ(item.status, GameItemStatusType::Landed);
}

TEST(Falling, AMoveThatRunsOutOfTimeIsFinished)
{
    TextBoard board{"1", "."};
    // With no speed and no acceleration the item cannot get down by itself, so only the time limit
    // can complete the fall.
    board->fallTuning = {0, 0, 0, 0};
    board.settle();
    EXPECT_EQ(board.dump(), (Rows{".", "1"}));
    expectAtRest(board);
}

TEST(Production, OnlyTheTopProducerOfAColumnFillsIt)
{
    // In the first column, the upper producer fills both cells and the lower one adds nothing. In
    // the last column, the producer sits in the lower row, and the cell above it stays empty
    // because items only go down.
    TextBoard board{".+p104 # .", ".+p106 # .+p105"};
    board.settle();
    EXPECT_EQ(board.item({0, 0}).special, AnimalTypeConfig::RowLine);
    EXPECT_EQ(board.item({1, 0}).special, AnimalTypeConfig::RowLine);
    EXPECT_TRUE(board.item({0, 2}).isEmpty);
    EXPECT_EQ(board.item({1, 2}).special, AnimalTypeConfig::ColumnLine);
    expectAtRest(board);
}

/// Plays `script`: '|' is a move, anything else a request, answered with 'x' for an item of `type` and '.' otherwise.
std::string produce(const TextBoard& board, GameItemType type, std::string script)
{
    // Answers overwrite the requests in place and moves stay as they are, so a rule that behaves
    // as expected returns its script unchanged.
    for (char& step : script) {
        if (step == '|')
            ProductItemLogic::addStep(board.board());
        else
            step = ProductItemLogic::product(board.board(), {0, 0})->itemType == type ? 'x' : '.';
    }
    return script;
}

TEST(Production, DropRulesKeepTheirRhythm)
{
    using enum GameItemType;
    struct Case {
        DropRule rule;
        GameItemType type;
        const char* script;
        const char* mode = "Classicmoves";
    };
    // In the first case, every second move brings three items, and what is not requested is
    // carried over: two come after move 2, the third after move 3, and three more after move 4.
    // The jar on the board already uses up the maximum of 1 in the HoneyJar case, and AddTime
    // appears in "Classic" but not in "Classicmoves".
    const Case cases[] = {
        {{.thresholdSteps = 2, .itemID = 95, .ruleType = 1, .dropNum = 3}, Coin, ".|.|xx|x.|xxx."},
        {{.itemID = 34, .dropTotalNum = 2, .ruleType = 1}, Crystal, "xx.|."},
        {{.itemID = 161, .maxNum = 1, .ruleType = 1}, HoneyJar, ".|."},
        {{.thresholdSteps = 2, .itemID = 33, .ruleType = 2}, BlackCuteBall, "||.|x.||.|x"},
        {{.itemID = 92, .ruleType = 2}, ColoredBlocker, ".|x."},
        {{.itemID = 49, .ruleType = 3}, Balloon, ".|."},
        {{.thresholdSteps = 1, .itemID = 89, .ruleType = 1}, AddTime, ".|xxx", "Classic"},
        {{.thresholdSteps = 1, .itemID = 89, .ruleType = 1}, AddTime, ".|."},
    };
    for (const Case& each : cases) {
        LevelConfig level = textLevel({"1+srcRule jar"}, each.mode);
        // Each case gets its own board, so that its moves are counted from zero.
        level.dropRules = {each.rule};
        EXPECT_EQ(produce(TextBoard(level), each.type, each.script), each.script) << "item " << each.rule.itemID;
    }
}

TEST(Production, IngredientsComeByDensityOrOnRequestUpToTheTarget)
{
    LevelConfig level = textLevel({"1-+srcIng"}, "Dropdown");
    level.ingredients = 3;
    level.ingredientSpawnDensity = 2;
    const TextBoard board(level);
    const auto expectScript = [&](const char* script) {
        EXPECT_EQ(produce(board, GameItemType::Ingredient, script), script);
    };

    // The scripts share one board, and their effects add up. The third move brings the first
    // ingredient, and a direct request brings the second at once, without a move.
    expectScript(".||.|x.");
    ProductItemLogic::shoundCome(board.board(), GameItemType::Ingredient);
    expectScript("x.");
    board.item({0, 0}).itemType = GameItemType::Ingredient;
    expectScript("|||."); // the board holds as many as it may
    board.item({0, 0}).itemType = GameItemType::Animal;
    // The ingredient that was held back while the board was full comes immediately. It is the
    // third, which meets the target, so three more moves bring nothing.
    expectScript("x|||.");
}

} // namespace
