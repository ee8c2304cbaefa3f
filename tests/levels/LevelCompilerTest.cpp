#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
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
    for (size_t comma = 0; (comma = rows.find(", ", comma)) != std::string::npos; comma += 3)
        rows.replace(comma, 2, R"(",")");
    return R"([")" + rows + R"("])";
}

/// A sound level of three by three cells, which lie in rows and columns 3 to 5 of the board. An empty value takes its
/// key out.
std::string sourceWith(Keys keys)
{
    keys.merge(Keys{{"mode", R"("score")"},
                    {"moves", "10"},
                    {"colours", R"(["blue", "orange", "yellow"])"},
                    {"stars", "[100, 200, 300]"},
                    {"items", grid(". . ., . . ., . . .")}});
    std::string text;
    for (const auto& [key, value] : keys)
        if (!value.empty())
            text.append("\"").append(key).append("\": ").append(value).append(",");
    return '{' + text + '}';
}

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
        const test::LogCapture log;
        LevelMapManager levels;
        levels.initialize(assets.read("data/levels.json"));
        const LevelMapMeta* meta = levels.getMeta(1);
        if (!meta)
            throw std::runtime_error("the level has not compiled");
        config = LevelConfig::create(1, *meta);
        seedGame(1);
        game.emplace(*config);
        EXPECT_THAT(log.lines, IsEmpty());
        return game->board();
    }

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
    const auto item = [&](int row, int col) { return board.items[{row + 3, col + 2}]; };
    EXPECT_FALSE(item(0, 0).isUsable);
    EXPECT_EQ(item(0, 1).special, AnimalTypeConfig::ColumnLine);
    EXPECT_EQ(item(0, 1).color, AnimalTypeConfig::Color6);
    EXPECT_TRUE(item(0, 2).hasLock());
    EXPECT_EQ(item(1, 0).furballType, GameItemFurballType::Brown);
    EXPECT_EQ(item(1, 1).snowLevel, 4);
    EXPECT_EQ(item(2, 0).roostKind, 3);
    EXPECT_EQ(item(2, 3).itemType, GameItemType::Rafflesia);
    for (const TileConst tile : {Animal, HoneyPuddle, DyeFloor6, BreakableFenceRight1 + 2, FenceDown, Producer})
        EXPECT_TRUE(config->tileGrid[3][5].hasProperty(tile)) << toInt(tile);

    EXPECT_EQ(config->propertyCount(Producer), 4);
    EXPECT_TRUE((board.cells[{4, 2}].isProducer)) << "the top cell of its column";
    EXPECT_THAT(config->roosts, ElementsAre(FieldsAre(9, 3, 4)));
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
    EXPECT_EQ(cell(1, 4).portalEntrance, (IntCoord{5, 4}));
    EXPECT_EQ(cell(0, 1).conveyorStepIn(), stepAcross(TileSide::Right));
    EXPECT_EQ(cell(0, 1).conveyorStepOut(), stepAcross(TileSide::Down));
    EXPECT_EQ(cell(0, 4).transmissionNext, (IntCoord{5, 6}));
    EXPECT_EQ(cell(2, 3).transmissionNext, (IntCoord{3, 4}));
}

TEST_F(LevelCompiler, FindsTheShapesOfSeaAnimals)
{
    build({{"mode", R"("sea")"}, {"floors", grid("1 1 1, 2 2 2, . . .")}, {"sea", grid("a b b, a b b, . b b")}});
    EXPECT_THAT(config->seaAnimalMap[3], ElementsAre(0, 0, 0, 1, 3, 0, 0, 0, 0));
}

TEST_F(LevelCompiler, RefusesLevelsThatCannotWork)
{
    const std::string rabbits = R"({"total": 2, "atOnce": 1, "movesApart": 3})";
    const std::pair<Keys, const char*> cases[] = {
        {{{"colours", R"(["blue", "red", "blue"])"}}, "colours: a level needs three colours"},
        {{{"stars", "[100, 300, 300]"}}, "stars: each star needs a higher score"},
        {{{"mode", R"("WorldCUP")"}}, "mode: \"WorldCUP\" is not a mode that can end"},
        {{{"mode", R"("timed")"}, {"moves", ""}, {"seconds", "0"}}, "seconds: "},
        {{{"orders", R"({"blue": 1})"}}, "orders: "},
        {{{"producers", grid(". . ., . . ., . . .")}}, "producers: the level has no producer"},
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

        {{{"portals", grid("B A ., . . ., a b .")}}, "portals: row 2, column 0: the portal leads into a loop"},
        {{{"portals", grid(". . ., . . ., a . .")}}, "portals: row 2, column 0: the portal has no other end"},
        {{{"belts", grid("> > >, . . ., . . .")}}, "belts: row 0, column 2: the belt is open"},
        {{{"belts", grid("> v <, ^ < ., . . .")}}, "belts: row 0, column 1: two belts run into each other"},
        {{{"links", "[[[[0, 0], [1, 1]]]]"}}, "links[0][0]: a link is a straight run"},
        {{{"links", "[[[[0, 0], [0, 2]], [[2, 2], [0, 2]]]]"}}, "links[0][1]: the link crosses"},

        {withOrders(R"({"blue": 1, "orange": 1, "yellow": 1, "line": 1, "wrap": 1})"),
         "orders: the panel shows one to"},
        {withOrders("{}"), "orders: the panel shows one to"},
        {withOrders(R"({"red": 9})"), "orders.red: \"red\" is not a colour of the level"},
        {withOrders(R"({"rock": 2})", {{"items", grid(". . . r5")}}), "orders.rock: the level has only 1"},
        {withOrders(R"({"butterfly": 1})"), "orders.butterfly: the level has only 0"},
        {withOrders(R"({"gold": "all"})"), "orders.gold: the level has only 0"},
        {withOrders(R"({"blue": 1})", {{"floors", grid("g . ., . . ., . . .")}}), "orders: gold floors need"},
        {{{"mode", R"("ice")"}}, "need ice"},
        {{{"mode", R"("sea")"}, {"floors", grid("1 . ., . . ., . . .")}}, "needs sea animals"},
        {{{"mode", R"("sea")"}, {"sea", grid("a a ., a a ., . . .")}}, "sea: row 0, column 0: a sea animal covers"},
        {{{"mode", R"("sea")"}, {"sea", grid("a a ., . . ., . . .")}}, "is not under ice"},
        {{{"mode", R"("rabbits")"}, {"rabbits", rabbits}}, "the rabbits have no exit"},
        {{{"mode", R"("dig")"}}, "items: there is no jewel"},
        {{{"mode", R"("dig")"}, {"items", grid("., ., ., ., ., ., ., ., j1, j1")}}, "row 9, column 0: the jewel lies"},
        {{{"mode", R"("dig")"},
          {"items", grid(". ., . ., . ., . ., . ., . ., . ., . ., j1 ., e1 e1")},
          {"portals", grid(". a, A ., . ., . ., . ., . ., . ., . ., . ., . .")}},
         "portals: a dig field deeper than the board moves up"},
        {{{"mode", R"("dig")"}, {"items", grid("# ., # ., # ., # ., # ., # ., # ., # ., # j1, . e1")}},
         "items: row 9, column 0: a dig field deeper than the board has its holes in whole columns"},
    };
    for (const auto& [keys, complaint] : cases) {
        assets.source("levels/1.json", sourceWith(keys));
        EXPECT_THAT(assets.tryCompile(), ElementsAre(AllOf(HasSubstr("levels/1.json: "), HasSubstr(complaint))));
    }
}

// No match or blast reaches what lies under a dandelion, an egg or a venom bottle. A belt or a link takes them round
// their own ring or loop, with the item and the floors under them, and leaves exits, collect floors and sea animals
// where they are. A collect floor takes a dandelion's animal of its colour, and an exit a rabbit under one; nothing
// else takes them away. Each rule refuses a level only where nothing frees its target, and the same level with what
// frees it is sound.
TEST_F(LevelCompiler, RefusesATargetThatNothingReaches)
{
    const std::string ice = grid("1 . ., . . ., . . .");
    const std::string dandelion = grid("d . ., . . ., . . .");
    const std::string blue = grid("B . ., . . ., . . .");
    const std::string ring = grid("> v ., ^ < ., . . .");
    const std::string rabbits = R"({"total": 1, "atOnce": 1, "movesApart": 3})";
    const Keys iceLevel = {{"mode", R"("ice")"}, {"items", blue}, {"covers", dandelion}};
    const Keys seaLevel = {{"mode", R"("sea")"}, {"items", blue}, {"covers", dandelion}, {"belts", ring}};
    const Keys seaRound = {{"mode", R"("sea")"},
                           {"floors", grid(". 1 1, . 1 1, . . .")},
                           {"sea", grid(". . ., . a a, . . .")},
                           {"belts", grid(". > v, . ^ <, . . .")}};
    const Keys rabbitLevel = {{"mode", R"("rabbits")"}, {"rabbits", rabbits}, {"eggs", R"({"blue": 4})"}};
    const auto with = [](Keys keys, Keys more) {
        more.merge(keys);
        return more;
    };
    struct Case {
        Keys refused;
        const char* complaint;
        Keys freed; ///< the same level with what frees the target
    };
    const Case cases[] = {
        // What a cover takes round with it stays under it.
        {with(iceLevel, {{"floors", ice}}),
         "covers: row 0, column 0: nothing removes a dandelion, so nothing reaches the ice under it",
         with(iceLevel, {{"floors", grid("1+cB . ., . . ., . . .")}})},
        {with(iceLevel, {{"floors", grid("1 . ., . cO ., . . cB")}, {"belts", ring}}),
         "covers: row 0, column 0: nothing removes a dandelion, so nothing reaches the ice",
         with(iceLevel, {{"floors", grid("1 . ., . cB ., . . .")}, {"belts", ring}})},
        {withOrders(R"({"gold": "all"})", {{"items", grid(". B ., . . ., . . .")},
                                           {"floors", grid("g . ., . . ., . . .")},
                                           {"covers", grid(". d ., . . ., . . .")}}),
         "covers: row 0, column 1: nothing removes a dandelion, so nothing reaches the gold that \"all\"",
         withOrders(R"({"gold": "all"})", {{"items", grid(". B ., . . ., . . .")},
                                           {"floors", grid("g cB ., . . ., . . .")},
                                           {"covers", grid(". d ., . . ., . . .")}})},
        {withOrders(R"({"gold": 8})",
                    {{"items", blue}, {"floors", grid(". g ., . . ., . . .")}, {"covers", dandelion}}),
         "orders.gold: the level has only 7",
         withOrders(R"({"gold": 8})",
                    {{"items", blue}, {"floors", grid("cB g ., . . ., . . .")}, {"covers", dandelion}})},
        {withOrders(R"({"honey": 2})",
                    {{"items", blue}, {"floors", grid("h h ., . . ., . . .")}, {"covers", dandelion}}),
         "orders.honey: the level has only 1",
         withOrders(R"({"honey": 2})",
                    {{"items", blue}, {"floors", grid("h+cB h ., . . ., . . .")}, {"covers", dandelion}})},

        // A sea animal stays where it is, so ice that goes round over it alone, or that fills a round over it, stays
        // over it.
        {with(seaLevel, {{"floors", grid("1 1 1, 1 1 1, . . .")}, {"sea", grid("a a a, a a a, . . .")}}),
         "covers: row 0, column 0: nothing removes a dandelion, so nothing reaches the ice under it, and such ice lies "
         "over the sea animal after every move",
         with(seaLevel, {{"floors", grid("1 1 1, 1 1+cB 1, . . .")}, {"sea", grid("a a a, a a a, . . .")}})},
        {with(seaRound, {{"covers", grid(". d d, . d d, . . .")}}),
         "covers: row 1, column 1: nothing removes a dandelion, so nothing reaches the ice under it, and such ice",
         with(seaRound, {{"covers", grid(". d d, . . ., . . .")}})},
        {{{"mode", R"("sea")"},
          {"floors", grid(". . ., . 1 1, . . .")},
          {"sea", grid(". . ., . a a, . . .")},
          {"items", grid(". . ., . . V, . . .")}},
         "items: row 1, column 2: nothing removes a venom bottle, so nothing reaches the ice",
         with(seaRound, {{"items", grid(". . ., . . V, . . .")}})},

        // An exit stays where it is, so it is closed where covers that stay for good fill its round.
        {with(rabbitLevel, {{"items", grid(". . ., . . ., B oB .")},
                            {"floors", grid(". . ., . . ., x x .")},
                            {"covers", grid(". . ., . . ., d . .")}}),
         "covers: row 2, column 0: nothing removes a dandelion, so nothing reaches the rabbits' exit under it, and the "
         "rabbits have no other",
         with(rabbitLevel, {{"items", grid(". . ., . . ., B oB .")},
                            {"floors", grid(". . ., . . ., x+cB x .")},
                            {"covers", grid(". . ., . . ., d . .")}})},
        {with(rabbitLevel,
              {{"items", grid("oB oB ., oB oB ., . ! .")}, {"floors", grid("x . ., . . ., . . .")}, {"belts", ring}}),
         "items: row 0, column 0: nothing removes an egg, so nothing reaches the rabbits' exit under it, and the "
         "rabbits",
         with(rabbitLevel, {{"items", grid("oB oB ., ! oB ., . . .")},
                            {"floors", grid("x . ., . . ., . . .")},
                            {"covers", grid(". . ., d . ., . . .")},
                            {"belts", ring}})},
    };
    for (const auto& [refused, complaint, freed] : cases) {
        SCOPED_TRACE(sourceWith(refused));
        assets.source("levels/1.json", sourceWith(refused));
        EXPECT_THAT(assets.tryCompile(), ElementsAre(AllOf(HasSubstr("levels/1.json: "), HasSubstr(complaint))));
        EXPECT_NO_THROW(build(freed));
    }

    // Nothing frees what lies under an egg or a venom bottle, or an item without a colour under a dandelion.
    const std::pair<Keys, const char*> lasting[] = {
        {{{"mode", R"("ice")"}, {"floors", ice}, {"items", grid("oB . ., . . ., . . .")}, {"eggs", R"({"blue": 4})"}},
         "items: row 0, column 0: nothing removes an egg, so nothing reaches the ice"},
        {{{"mode", R"("ice")"},
          {"floors", grid("1 . ., . cB ., . . .")},
          {"items", grid("V . ., . . ., . . .")},
          {"belts", ring}},
         "items: row 0, column 0: nothing removes a venom bottle, so nothing reaches the ice"},
        {{{"mode", R"("dig")"}, {"items", grid("j1 . ., . . ., . . .")}, {"covers", dandelion}},
         "covers: row 0, column 0: nothing removes a dandelion, so nothing reaches the jewel"},
        {withOrders(
             R"({"honey": 1})",
             {{"items", grid("h . ., . . ., . . .")}, {"floors", grid("cB . ., . . ., . . .")}, {"covers", dandelion}}),
         "orders.honey: the level has only 0"},
    };
    for (const auto& [keys, complaint] : lasting) {
        assets.source("levels/1.json", sourceWith(keys));
        EXPECT_THAT(assets.tryCompile(), ElementsAre(AllOf(HasSubstr("levels/1.json: "), HasSubstr(complaint))));
    }

    // What a match or a blast takes away in the end; a lasting cover over what the level does not need, over one exit
    // of several, or taken on from an exit or a sea animal; an animal whose colour the board draws, which may be that
    // of a collect floor on its round; and a rabbit under a dandelion, which sows more once ripe.
    const Keys rabbitExits = {{"mode", R"("rabbits")"}, {"rabbits", rabbits}, {"floors", grid(". . ., . . ., x x x")}};
    const Keys sound[] = {
        {{"mode", R"("ice")"}, {"floors", ice}, {"covers", grid("l . ., . . ., . . g")}},
        {{"mode", R"("ice")"}, {"floors", ice}, {"covers", grid(". d ., . . ., . . .")}},
        {{"mode", R"("ice")"}, {"floors", grid("1 . ., . cY ., . . .")}, {"covers", dandelion}, {"belts", ring}},
        {{"mode", R"("sea")"},
         {"floors", grid(". . ., . 1 1, 1 . .")},
         {"sea", grid(". . ., . a a, . . .")},
         {"covers", grid(". . ., . . ., d . .")}},
        {{"mode", R"("sea")"},
         {"floors", grid(". . ., . 1 1, . . .")},
         {"sea", grid(". . ., . a a, . . .")},
         {"covers", grid(". . ., . d ., . . .")},
         {"belts", ring}},
        withOrders(R"({"gold": 7})",
                   {{"floors", grid("g . ., . . ., . . .")}, {"covers", grid(". d ., . . ., . . .")}}),
        withOrders(
            R"({"honey": 1})",
            {{"items", grid("h . ., . . ., . . .")}, {"floors", grid(". h ., . . ., . . .")}, {"covers", dandelion}}),
        with(rabbitExits, {{"items", grid("! . ., . . ., . . .")}, {"covers", dandelion}}),
        with(rabbitExits, {{"rabbits", R"({"total": 3, "atOnce": 1, "movesApart": 3})"},
                           {"items", grid(". ! ., . . ., . . .")},
                           {"covers", grid(". d ., . . ., . . .")},
                           {"producers", grid("a a a, . . ., . . .")}}),
        with(rabbitExits, {{"covers", grid(". . ., . . ., . d .")}}),
        with(rabbitLevel,
             {{"items", grid("oB . ., . . ., . . .")}, {"floors", grid("x . ., . . ., . . .")}, {"belts", ring}}),
        {{"mode", R"("rabbits")"},
         {"rabbits", rabbits},
         {"floors", grid(". x ., . . ., . . .")},
         {"covers", grid(". d ., . . ., . . .")},
         {"links", "[[[[0, 0], [0, 2]], [[2, 2], [2, 0]]]]"}},
    };
    for (const Keys& keys : sound) {
        SCOPED_TRACE(sourceWith(keys));
        EXPECT_NO_THROW(build(keys));
    }
}

TEST_F(LevelCompiler, RefusesAGapInTheNumbers)
{
    assets.source("levels/01-one.json", sourceWith({})).source("levels/03-three.json", sourceWith({}));
    EXPECT_THAT(assets.tryCompile(), ElementsAre(HasSubstr("levels/03-three.json: the name must begin with")));
}

TEST_F(LevelCompiler, NamesBothLevelsOfOneNumber)
{
    assets.source("levels/01-one.json", sourceWith({})).source("levels/01-again.json", sourceWith({}));
    EXPECT_THAT(assets.tryCompile(),
                ElementsAre(HasSubstr("levels/01-one.json: has the number 1, as levels/01-again.json has")));
}

} // namespace
