/*
 * Compiles small level sources and loads the result as the game does, to check that sound ones
 * become the right board and that faulty ones are refused with a single complaint. A test names
 * just the keys it cares about, and the helpers fill in the rest of a sound level. Sound sources
 * go through the fixture's build, which leaves the config and a running game behind for the test
 * to look into; faulty ones stop at tryCompile. Source grids count their cells from 0 at their own
 * corner, while the board has nine rows and columns and holds a smaller grid in its middle.
 */
#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
#include "board/model/Grid.h"
#include "tests/support/CompiledAssets.h"
#include "tests/support/LogCapture.h"
#include "tools/board_sim/headless/HeadlessGame.h"
#include "tools/board_sim/headless/Simulation.h"

namespace {

using enum TileConst;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The keys of a source with their JSON values.
using Keys = std::map<std::string, std::string>;

/// "a b, c d" as the rows of a grid.
std::string grid(std::string rows)
{
    // Two characters become three, so the search goes on three further, behind what it has just
    // put in. "a b, c d" becomes ["a b","c d"]; the single spaces between cells stay.
    for (size_t comma = 0; (comma = rows.find(", ", comma)) != std::string::npos; comma += 3)
        rows.replace(comma, 2, R"(",")");
    return R"([")" + rows + R"("])";
}

/// A sound level of three by three cells, which lie in rows and columns 3 to 5 of the board. An empty value takes its
/// key out.
std::string sourceWith(Keys keys)
{
    // merge adds only keys that are not there yet, so a test's value wins over the default. An
    // empty value counts as there: it keeps the default out here, and the loop below then leaves
    // the key unwritten.
    keys.merge(Keys{{"mode", R"("score")"},
                    {"moves", "10"},
                    {"colours", R"(["blue", "orange", "yellow"])"},
                    {"stars", "[100, 200, 300]"},
                    {"items", grid(". . ., . . ., . . .")}});
    std::string text;
    for (const auto& [key, value] : keys)
        if (!value.empty())
            text.append("\"").append(key).append("\": ").append(value).append(",");
    // The last pair keeps its comma before the closing brace, so the compiler has to accept a
    // trailing comma.
    return '{' + text + '}';
}

// The source of a level in the mode "order". A mode or orders already among the keys would win
// over the ones given here.
Keys withOrders(const std::string& orders, Keys keys = {})
{
    keys.merge(Keys{{"mode", R"("order")"}, {"orders", orders}});
    return keys;
}

class LevelCompiler : public testing::Test {
protected:
    /// The board that the game builds from the compiled level, in which it must find nothing to complain of.
    GameBoardLogic& build(const Keys& keys)
    {
        assets.source("levels/1.json", sourceWith(keys)).compile();
        // Opened after the compiler has run, so it holds what loading the level, making its config
        // and starting the game have to say, and not what compiling did.
        const test::LogCapture log;
        LevelMapManager levels;
        levels.initialize(assets.read("data/levels.json"));
        const LevelMapMeta* meta = levels.getMeta(1);
        // Thrown, as the ASSERT macros return without a value and cannot be used in a function
        // that returns a reference.
        if (!meta)
            throw std::runtime_error("the level has not compiled");
        config = LevelConfig::create(1, *meta);
        seedGame(1);
        // This ends the game of an earlier build, and with it the board that the earlier call
        // returned: take the new reference after each build.
        game.emplace(*config);
        EXPECT_THAT(log.lines, IsEmpty());
        return game->board();
    }

    // Members end in reverse order, so the game goes before the config it was made from.
    test::CompiledAssets assets;
    std::unique_ptr<LevelConfig> config;
    std::optional<HeadlessGame> game;
};

TEST_F(LevelCompiler, CentresAndStacksTheGrids)
{
    const GameBoardLogic& board = build({{"items", grid("# Y| . ., . r4 f f, oO . f f")},
                                         {"covers", grid("# . l ., b . . ., . . . .")},
                                         {"floors", grid("# . . h+dY, . . . ., . . . .")},
                                         {"fences", grid("# . . >3+v, . . . ., . . . .")},
                                         {"eggs", R"({"orange": 4})"},
                                         {"drops", R"([{"item": "crystal", "every": 2, "count": 3, "most": 5}])"}});
    // Takes a cell as the source counts it. Three rows of nine leave (9 - 3) / 2 = 3 above them,
    // and four columns leave (9 - 4) / 2 = 2 to their left, with the odd column on the right.
    const auto item = [&](int row, int col) { return board.items[{row + 3, col + 2}]; };
    EXPECT_FALSE(item(0, 0).isUsable);
    EXPECT_EQ(item(0, 1).special, AnimalTypeConfig::ColumnLine);
    EXPECT_EQ(item(0, 1).color, AnimalTypeConfig::Color6);
    EXPECT_TRUE(item(0, 2).hasLock());
    EXPECT_EQ(item(1, 0).furballType, GameItemFurballType::Brown);
    EXPECT_EQ(item(1, 1).snowLevel, 4);
    EXPECT_EQ(item(2, 0).roostKind, 3);
    EXPECT_EQ(item(2, 3).itemType, GameItemType::Rafflesia);
    // One cell, row 0 and column 3 of the source, gathers what several grids say of it: "h+dY"
    // gives the honey and the yellow dye floor, ">3+v" the third strength of breakable fence on
    // its right and a steel one below. No grid asks for the producer.
    for (const TileConst tile : {Animal, HoneyPuddle, DyeFloor6, BreakableFenceRight1 + 2, FenceDown, Producer})
        EXPECT_TRUE(config->tileGrid[3][5].hasProperty(tile)) << toInt(tile);

    // Without a "producers" grid each of the four columns gets one, in its topmost cell that is
    // not a hole. Column 0 has its hole in row 0, so its producer lies in row 1, which is row 4 of
    // the board.
    EXPECT_EQ(config->propertyCount(Producer), 4);
    EXPECT_TRUE((board.cells[{4, 2}].isProducer)) << "the top cell of its column";
    // The 3 is orange's colour number, as in roostKind above, and the 4 its value under "eggs".
    EXPECT_THAT(config->roosts, ElementsAre(FieldsAre(9, 3, 4)));
    // The rule's "every" 2, "most" 5 and "count" 3 come back as the first, third and last fields.
    EXPECT_THAT(config->dropRules, ElementsAre(FieldsAre(2, 34, 5, 0, 1, 3)));
}

TEST_F(LevelCompiler, GivesTheBoardItsColoursWhateverTheSeed)
{
    using enum AnimalTypeConfig;
    const GameBoardLogic& board = build(withOrders(R"({"yellow": 7, "wrap+line": 1})"));
    EXPECT_THAT(board.orderList, ElementsAre(FieldsAre(GameItemOrderType::Animal, 6, 7, 0, false, true),
                                             FieldsAre(GameItemOrderType::Combination, 2, 1, 0, false, true)));
    for (int seed = 1; seed <= 10; ++seed) {
        seedGame(seed);
        // A new game from the same config for each seed. The colours must be the source's blue,
        // orange and yellow each time, never a draw from the others.
        EXPECT_THAT(HeadlessGame(*config).board().colorList, ElementsAre(Color1, Color3, Color6));
    }
}

TEST_F(LevelCompiler, JoinsPortalsBeltsAndLinks)
{
    const GameBoardLogic& board = build({{"items", grid(". . . . ., . . . . ., . . . . .")},
                                         {"portals", grid(". . . . ., . . . . A, . . a . .")},
                                         {"belts", grid("> v . . ., ^ < . . ., . . . . .")},
                                         {"links", "[[[[0, 2], [0, 4]], [[2, 4], [2, 3]]]]"}});
    const auto cell = [&](int row, int col) { return board.cells[{row + 3, col + 2}]; };
    // The capital letter is where items come out and the small one where they go in: A, in row 1
    // and column 4, must point back to a, in row 2 and column 2, which is 5, 4 on the board.
    EXPECT_EQ(cell(1, 4).portalEntrance, (IntCoord{5, 4}));
    // The belt is a ring of four cells running clockwise. Its top right cell is entered by a step
    // to the right and left by a step down, so the way in comes from the cell before it and not
    // from its own arrow.
    EXPECT_EQ(cell(0, 1).conveyorStepIn(), stepAcross(TileSide::Right));
    EXPECT_EQ(cell(0, 1).conveyorStepOut(), stepAcross(TileSide::Down));
    // A link's runs are joined end to start, and the last leads back to the first. The run from
    // column 2 to column 4 of row 0 goes on at row 2, column 4, and the end of the second run, at
    // row 2, column 3, returns to row 0, column 2.
    EXPECT_EQ(cell(0, 4).transmissionNext, (IntCoord{5, 6}));
    EXPECT_EQ(cell(2, 3).transmissionNext, (IntCoord{3, 4}));
}

TEST_F(LevelCompiler, FindsTheShapesOfSeaAnimals)
{
    build({{"mode", R"("sea")"}, {"floors", grid("1 1 1, 2 2 2, . . .")}, {"sea", grid("a b b, a b b, . b b")}});
    // Only an animal's top left cell holds its shape, and its other cells stay 0. Here a, one wide
    // and two high, gives 1 in column 3, and b, two wide and three high, gives 3 in column 4.
    EXPECT_THAT(config->seaAnimalMap[3], ElementsAre(0, 0, 0, 1, 3, 0, 0, 0, 0));
}

TEST_F(LevelCompiler, RefusesLevelsThatCannotWork)
{
    // Sound in themselves, so that a case using them is refused for its mode or its grids.
    const std::string rabbits = R"({"total": 2, "atOnce": 1, "movesApart": 3})";
    struct Case {
        Keys refused;
        const char* complaint;
        std::optional<Keys> fixed; ///< the same level mended, which the compiler and the game take
    };
    // Each level may have one fault only, as the loop below takes exactly one complaint. Rows and
    // columns in the complaints are the source's, from 0. The dig grids of ten rows are one deeper
    // than the board, which is what makes their field move; cut to nine rows, as in the last
    // case's mended level, the same flower is allowed. Orders are held against what the grids
    // contain: a honey jar in "items" and honey in "floors" make 2, so an order for 3 is refused.
    const Case cases[] = {
        {{{"colours", R"(["blue", "red"])"}}, "colours: a level needs three colours"},
        {{{"colours", R"(["blue", "red", "blue"])"}}, "colours[2]: is given twice"},
        {{{"stars", "[100, 300, 300]"}}, "stars: each star needs a higher score"},
        {{{"mode", R"("WorldCUP")"}}, "mode: \"WorldCUP\" is not a mode that can end"},
        {{{"mode", R"("timed")"}, {"moves", ""}, {"seconds", "0"}}, "seconds: "},
        {{{"mode", R"("timed")"}, {"seconds", "30"}}, "moves: the mode \"timed\" has no use for it"},
        {withOrders(R"({"blue": 1})", {{"seconds", "30"}}), "seconds: the mode \"order\" has no use for it"},
        {{{"mode", R"("ice")"}, {"orders", R"({"blue": 1})"}, {"floors", grid("1 . ., . . ., . . .")}},
         "orders: the mode \"ice\" has no use for it"},
        {{{"rabbits", rabbits}}, "rabbits: the mode \"score\" has no use for it"},
        // The game keeps no more than 9999 moves, seconds or rabbits.
        {{{"moves", "10000"}}, "moves: must be from 1 to 9999", Keys{{"moves", "9999"}}},
        {{{"mode", R"("timed")"}, {"moves", ""}, {"seconds", "2147483647"}}, "seconds: must be from 1 to 9999"},
        {{{"mode", R"("rabbits")"},
          {"rabbits", R"({"total": 10000, "atOnce": 1, "movesApart": 3})"},
          {"floors", grid(". . ., . . ., x . .")}},
         "rabbits.total: must be from 1 to 9999"},
        {{{"drops", R"([{"item": "spider", "every": 2, "count": -1}])"}}, "drops[0].count: must be 0 or more"},
        {{{"drops", R"([{"item": "spider", "every": 2, "most": -3}])"}}, "drops[0].most: must be 0 or more"},
        {{{"drops", R"([{"item": "spider", "after": 2, "total": -1}])"}}, "drops[0].total: must be 0 or more"},
        {{{"orders", R"({"blue": 1})"}}, "orders: "},
        {{{"producers", grid(". . ., . . ., . . .")}}, "producers: the level has no producer"},
        // The field moves up past producers below the board, which never make anything.
        {{{"mode", R"("dig")"},
          {"items", grid(". ., . ., . ., . ., . ., . ., . ., . ., j1 ., e1 e1")},
          {"producers", grid(". ., . ., . ., . ., . ., . ., . ., . ., . ., a a")}},
         "producers: the level has no producer",
         Keys{{"mode", R"("dig")"},
              {"items", grid(". ., . ., . ., . ., . ., . ., . ., . ., j1 ., e1 e1")},
              {"producers", grid("a a, . ., . ., . ., . ., . ., . ., . ., . ., a a")}}},
        {{{"producers", grid("a a a, . . ., . . .")}, {"drops", R"([{"item": "spider", "after": 3}])"}},
         "drops: no producer makes them"},

        {{{"items", grid(". . ., . .")}}, "items[1]: has 2 cells"},
        {{{"items", grid(". . . . . . . . . .")}}, "items: is larger than the board"},
        {{{"items", grid(". . ., . . x")}}, "items: row 1, column 2: unknown symbol"},
        {{{"items", grid(". . ., . . R*")}}, "items: row 1, column 2: red is not one of the level's colours"},
        {{{"items", grid(". . ., . . oB")}}, "items: row 1, column 2: \"eggs\" has no record for blue"},
        {{{"items", grid(". . ., . f f")}}, "items: row 1, column 1: a flower covers two by two"},
        {{{"covers", grid("l . .")}}, "covers: is not of the size"},
        {{{"items", grid("# . . .")}, {"covers", grid("l . . .")}}, "covers: row 0, column 0: the board has a hole"},

        {{{"portals", grid("B A ., . . ., a b .")}},
         "portals: row 2, column 0: the portal leads into a loop",
         Keys{{"portals", grid("B A ., . . ., a b .")}, {"fences", grid("v . ., . . ., . . .")}}},
        // A steel wall stops the fall for good, and a wooden fence only until it breaks.
        {{{"portals", grid("A . ., . . ., a . .")}},
         "portals: row 2, column 0: the portal leads into a loop",
         Keys{{"portals", grid("A . ., . . ., a . .")}, {"fences", grid(". . ., ^ . ., . . .")}}},
        {{{"portals", grid("A . ., . . ., a . .")}, {"fences", grid("v1 . ., . . ., . . .")}},
         "portals: row 2, column 0: the portal leads into a loop"},
        {{{"portals", grid(". . ., . . ., a . .")}}, "portals: row 2, column 0: the portal has no other end"},
        {{{"belts", grid("> > >, . . ., . . .")}}, "belts: row 0, column 2: the belt is open"},
        {{{"belts", grid("> v <, ^ < ., . . .")}}, "belts: row 0, column 1: two belts run into each other"},
        {{{"items", grid(". . . ., . . f f, . . f f")}, {"belts", grid(". > v ., . ^ < ., . . . .")}},
         "belts: row 1, column 2: the belt runs through a flower, which cannot move",
         Keys{{"items", grid(". . . ., . . f f, . . f f")}, {"belts", grid("> v . ., ^ < . ., . . . .")}}},
        {{{"items", grid(". . . ., . . f f, . . f f")}, {"links", "[[[[1, 0], [1, 3]]]]"}},
         "links[0][0]: row 1, column 2: the link runs through a flower, which cannot move",
         Keys{{"items", grid(". . . ., . . f f, . . f f")}, {"links", "[[[[0, 0], [0, 3]]]]"}}},
        {{{"items", grid(". . . ., . . f f, . . f f")}, {"covers", grid(". . . ., . . . ., . . . l")}},
         "covers: row 2, column 3: a flower takes no cover",
         Keys{{"items", grid(". . . ., . . f f, . . f f")}, {"covers", grid(". l . ., . . . ., . . . .")}}},
        {{{"links", "[[[[0, 0], [1, 1]]]]"}}, "links[0][0]: a link is a straight run"},
        {{{"links", "[[[[0, 0], [0, 2]], [[2, 2], [0, 2]]]]"}}, "links[0][1]: the link crosses"},

        {withOrders(R"({"blue": 1, "orange": 1, "yellow": 1, "line": 1, "wrap": 1})"),
         "orders: the panel shows one to"},
        {withOrders("{}"), "orders: the panel shows one to"},
        {withOrders(R"({"red": 9})"), "orders.red: \"red\" is not a colour of the level"},
        {withOrders(R"({"rock": 2})", {{"items", grid(". . . r5")}}), "orders.rock: the level has only 1"},
        {withOrders(R"({"butterfly": 1})"), "orders.butterfly: the level has only 0"},
        {withOrders(R"({"gold": "all"})"), "orders.gold: the level has only 0"},
        {withOrders(R"({"honey": 3})",
                    {{"items", grid("h . ., . . ., . . .")}, {"floors", grid("h . ., . . ., . . .")}}),
         "orders.honey: the level has only 2"},
        {withOrders(R"({"blue": 1})", {{"floors", grid("g . ., . . ., . . .")}}), "orders: gold floors need"},
        {{{"floors", grid(". . ., . g ., . . .")}},
         "floors: row 1, column 1: gold floors need the order \"gold\", which only the modes \"order\" and",
         withOrders(R"({"gold": "all"})", {{"floors", grid(". . ., . g ., . . .")}})},
        {{{"mode", R"("ice")"}}, "need ice"},
        {{{"floors", grid(". . ., . . 2, . 1 .")}},
         "floors: row 1, column 2: only the modes \"ice\" and \"sea\" have ice",
         Keys{{"mode", R"("ice")"}, {"floors", grid(". . ., . . 2, . 1 .")}}},
        {{{"mode", R"("sea")"}, {"floors", grid("1 . ., . . ., . . .")}}, "the mode \"sea\" needs sea animals"},
        {withOrders(R"({"blue": 1})", {{"sea", grid(". . ., . a a, . . .")}}),
         "sea: row 1, column 1: only the mode \"sea\" has sea animals"},
        {{{"mode", R"("sea")"}, {"sea", grid("a a ., a a ., . . .")}}, "sea: row 0, column 0: a sea animal covers"},
        {{{"mode", R"("sea")"}, {"sea", grid("a a ., . . ., . . .")}}, "is not under ice"},
        {{{"mode", R"("rabbits")"}, {"rabbits", rabbits}}, "the rabbits have no exit"},
        {{{"floors", grid(". . ., . . ., . x .")}},
         "floors: row 2, column 1: only the mode \"rabbits\" has exits",
         Keys{{"mode", R"("rabbits")"}, {"rabbits", rabbits}, {"floors", grid(". . ., . . ., . x .")}}},
        {{{"mode", R"("ice")"}, {"items", grid(". ! ., . . ., . . .")}, {"floors", grid(". . ., . . ., 1 . .")}},
         "items: row 0, column 1: only the mode \"rabbits\" has rabbits",
         Keys{{"mode", R"("rabbits")"},
              {"rabbits", rabbits},
              {"items", grid(". ! ., . . ., . . .")},
              {"floors", grid(". . ., . . ., x . .")}}},
        {{{"mode", R"("dig")"}}, "items: there is no jewel"},
        {{{"mode", R"("dig")"}, {"items", grid("., ., ., ., ., ., ., ., j1, j1")}}, "row 9, column 0: the jewel lies"},
        {{{"mode", R"("dig")"},
          {"items", grid(". ., . ., . ., . ., . ., . ., . ., . ., j1 ., e1 e1")},
          {"portals", grid(". a, A ., . ., . ., . ., . ., . ., . ., . ., . .")}},
         "portals: a dig field deeper than the board moves up"},
        {{{"mode", R"("dig")"}, {"items", grid("# ., # ., # ., # ., # ., # ., # ., # ., # j1, . e1")}},
         "items: row 9, column 0: a dig field deeper than the board has its holes in whole columns"},
        {{{"mode", R"("dig")"}, {"items", grid("f f, f f, . ., . ., . ., . ., . ., . ., j1 ., e1 e1")}},
         "items: row 0, column 0: a dig field deeper than the board moves up, and the flower would not stay whole",
         Keys{{"mode", R"("dig")"}, {"items", grid("f f, f f, . ., . ., . ., . ., . ., . ., j1 .")}}},
    };
    for (const auto& [keys, complaint, fixed] : cases) {
        SCOPED_TRACE(complaint);
        assets.source("levels/1.json", sourceWith(keys));
        // The one matcher stands for the whole list, so a second complaint fails the case as
        // surely as none. The file's name must come with it.
        EXPECT_THAT(assets.tryCompile(), ElementsAre(AllOf(HasSubstr("levels/1.json: "), HasSubstr(complaint))));
        // The mended level shows that the rule refuses no more than it has to. It is compiled,
        // loaded and started, and the game may log nothing.
        if (fixed) {
            EXPECT_NO_THROW(build(*fixed));
        }
    }
}

// Whether play reaches what lies under a dandelion, an egg or a venom bottle, the bot's games tell, not the compiler.
// These were refused once, and the bot wins them all.
TEST_F(LevelCompiler, LeavesToPlayWhatACoverLetsThrough)
{
    const std::string dandelion = grid("d . ., . . ., . . .");
    const std::string spider = grid("s . ., . . ., . . .");
    const Keys lastingOnce[] = {
        // A ripe dandelion sows the honey jar under it.
        withOrders(R"({"honey": 1})", {{"items", grid("h . ., . . ., . . .")}, {"covers", dandelion}}),
        // A spider jumps from under its dandelion, and takes the dandelion with it.
        {{"mode", R"("ice")"}, {"items", spider}, {"covers", dandelion}, {"floors", grid("1 . ., . . ., . . .")}},
        {{"mode", R"("rabbits")"},
         {"rabbits", R"({"total": 1, "atOnce": 1, "movesApart": 3})"},
         {"items", spider},
         {"covers", dandelion},
         {"floors", grid("x . ., . . ., . . .")}},
        withOrders(R"({"gold": "all"})",
                   {{"items", spider}, {"covers", dandelion}, {"floors", grid(". g ., . . ., . . .")}}),
    };
    for (const Keys& keys : lastingOnce) {
        SCOPED_TRACE(sourceWith(keys));
        // This shows that the levels compile and start without a word in the log; no move is
        // played here.
        EXPECT_NO_THROW(build(keys));
    }

    // The first colour would be planted in row 0, column 1, where the board now draws it by lot, and so it may be the
    // collect floor's.
    build({{"mode", R"("ice")"}, {"covers", grid(". d ., . . ., . . .")}, {"floors", grid(". 1+cO ., . . ., . . .")}});
    // A definition is a set of bits, one for each colour the cell may start with, and 0 fixes
    // none.
    EXPECT_EQ(config->animalDefinition({3, 4}), 0);
    int blue = 0;
    // The shift is done before the comparison, so this counts the cells whose set is blue alone. A
    // cell that allows blue among others does not count.
    for (const IntCoord at : CellRange({3, 3}, {5, 5}))
        blue += config->animalDefinition(at) == 1 << toInt(AnimalTypeConfig::Color1);
    EXPECT_EQ(blue, 1) << "planted on an open cell instead";
}

// The grid lies in rows and columns 3 to 5 of the board, and its cells are named as the grid counts them.
TEST_F(LevelCompiler, PlayNamesWhatTheLostGamesLeftUndone)
{
    const Keys kept = {{"items", grid("B . ., . . ., . . .")}, {"covers", grid("d . ., . . ., . . .")}};
    const std::pair<Keys, const char*> cases[] = {
        {{{"mode", R"("ice")"}, {"floors", grid("1 . ., . . ., . . .")}}, "ice at row 0, column 0"},
        {withOrders(R"({"orange": 900})"), "orange"},
    };
    for (auto [keys, target] : cases) {
        // merge moves entries out of the map it is given, so each case gets its own copy of kept.
        // The loop's keys are a copy too, as the cases are const.
        keys.merge(Keys(kept));
        build(keys);
        const Simulation::Result result = Simulation::run(*config, {.games = 3, .style = Bot::Style::Greedy});
        // Every one of the three games has to be lost, and over this target alone. With the
        // default 10 moves, 900 orange are out of reach. The ice is named by its source cell,
        // though it lies at 3, 3 on the board.
        EXPECT_THAT(result.undoneLines(), ElementsAre(std::string(target) + ": left in 3 of 3 lost games"));
    }
}

TEST_F(LevelCompiler, RefusesAGapInTheNumbers)
{
    // The number is read from the start of the file's name. After 1 comes 3, so the complaint
    // falls on the file that follows the gap.
    assets.source("levels/01-one.json", sourceWith({})).source("levels/03-three.json", sourceWith({}));
    EXPECT_THAT(assets.tryCompile(), ElementsAre(HasSubstr("levels/03-three.json: the name must begin with")));
}

TEST_F(LevelCompiler, NamesBothLevelsOfOneNumber)
{
    // The files are given in the reverse of their names' order, and still the complaint falls on
    // 01-one, the later by name. It is one complaint for the pair, not one for each file.
    assets.source("levels/01-one.json", sourceWith({})).source("levels/01-again.json", sourceWith({}));
    EXPECT_THAT(assets.tryCompile(),
                ElementsAre(HasSubstr("levels/01-one.json: has the number 1, as levels/01-again.json has")));
}

} // namespace
