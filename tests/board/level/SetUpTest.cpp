/*
 * Checks the state of a board straight after set-up, before a move is played. Each test writes a
 * level as rows of tile words, adjusts the LevelConfig where words do not reach, and builds a
 * TextBoard from it to inspect colours, transmission links or blockers. Faulty levels must leave a
 * log entry and a board that can still be played.
 */
#include "board/modes/SeaOrderMode.h"
#include "board/rules/refresh/RefreshItemLogic.h"
#include "tests/board/support/TextBoard.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using enum AnimalTypeConfig;

const std::string kOpenRow = "? ? ? ? ? ? ? ? ?";

// Packs a link into the number that a level stores. linkCode({0, 0}, {0, 2}, 1, 2) is 1 << 26 | 2
// << 8 | 2 << 4, or 67109408. Nothing is masked, and a column has 4 bits, so one above 15 would
// spill into the field above it.
int linkCode(IntCoord start, IntCoord end, int startType, int endType)
{
    return startType << 26 | start.row << 22 | start.col << 18 | end.row << 12 | end.col << 8 | endType << 4;
}

TEST(SetUp, ColoursTheBoardWithoutAMatchAndWithAMove)
{
    for (int seed = 1; seed <= 20; ++seed) {
        LevelConfig level = textLevel({"4 ? ? ?", "? ? ? ?", "? ? c ?"});
        level.randomSeed = seed;
        // Runs from 3 to 8, so some seeds ask for more than the six colours that a board can have.
        level.numberOfColours = 3 + seed % 6;
        TextBoard game(level);
        EXPECT_EQ(std::ssize(game->colorList), std::min(level.numberOfColours, 6));
        EXPECT_EQ(describe(game.item({0, 0})), "4");
        for (const IntCoord at : CellRange({0, 0}, {2, 3})) {
            EXPECT_TRUE(game->colorSet.contains(game.item(at).color));
            EXPECT_FALSE(game->checkMatchQuick(at, game.item(at).color));
        }
        EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(game.board()));
        // A second board built from the same seed must come out identical.
        EXPECT_EQ(TextBoard(level).dump(), game.dump());
    }
}

TEST(SetUp, KeepsTheLowestOfTooManyGivenColours)
{
    // Four colours are given and three allowed, so 6 has to go, whatever the order in the row.
    LevelConfig level = textLevel({"6 1 5 3"});
    level.numberOfColours = 3;
    EXPECT_THAT(TextBoard(level)->colorList, testing::ElementsAre(Color1, Color3, Color5));
}

TEST(SetUp, ColoursADigFieldAsOneTallBoard)
{
    LevelConfig level = digLevel(Rows(kBoardRows, kOpenRow), Rows(3, kOpenRow));
    level.numberOfColours = 4;
    // Row 10 of the level is row 1 of the extra items, because the board itself takes the first
    // nine rows. Colour 6 is set by hand although the level has only four colours.
    level.specialAnimalMap[10][4] = 1 << 6;
    TextBoard game(level);
    ASSERT_EQ(game->items.rowCount(), kBoardRows);
    ASSERT_EQ(game->extraItems.rowCount(), 3);
    EXPECT_EQ((game->extraItems[{1, 4}].color), Color6);

    // Joined to the board, the rows below would reveal a match that crosses the border between
    // them.
    game->items.appendRows(game->extraItems, 0, 3);
    for (const IntCoord at : game->items.positions())
        EXPECT_FALSE(game->checkMatchQuick(at, game.item(at).color)) << at;
}

TEST(SetUp, ChainsLinksByTheirTypes)
{
    LevelConfig level = textLevel(Rows(3, kOpenRow));
    // A link leads on to the one whose start type equals its own end type. The first ends with 2,
    // where the second starts, and the second ends with 1, so the two form a ring. The second
    // covers a single cell, which counts as First and carries its start type as the tag.
    level.trans = {linkCode({0, 0}, {0, 2}, 1, 2), linkCode({2, 5}, {2, 5}, 2, 1)};
    TextBoard game(level);
    const struct {
        IntCoord cell;
        TransmissionType kind;
        int tag;
        IntCoord next;
    } cases[] = {{{0, 0}, TransmissionType::First, 1, {0, 1}},
                 {{0, 1}, TransmissionType::Inner, 1, {0, 2}},
                 {{0, 2}, TransmissionType::Last, 2, {2, 5}},
                 {{2, 5}, TransmissionType::First, 2, {0, 0}}};
    for (const auto& each : cases) {
        EXPECT_EQ(game.cell(each.cell).transmissionKind, each.kind) << each.cell;
        EXPECT_EQ(game.cell(each.cell).transmissionTag, each.tag) << each.cell;
        EXPECT_EQ(game.cell(each.cell).transmissionNext, each.next) << each.cell;
    }
}

TEST(SetUp, LeavesOutWhatLeadsOffTheBoard)
{
    LevelConfig level = textLevel({"1+beltU 1+ice1 2 1 3+in 4+out 5 6 raff", "2 3 4 5 6+beltD"}, "seaOrder");
    level.portals = {{{4, 0}, {12, 0}}, {}, {{3}, {5, 0}}};
    // The first link lies on the board, but its end type 2 leads only to the second, which runs
    // out to column 15. Neither leaves a trace in the cells.
    level.trans = {linkCode({1, 0}, {1, 1}, 1, 2), linkCode({1, 2}, {1, 15}, 2, 1)};
    level.seaAnimalMap = {{2, 0, 0, 0, 0, 0, 0, 0, 2, 1}};
    level.orderList = {{"13", 5}};

    LogCapture log;
    TextBoard game(level);
    for (const char* fault : {"portals", "trans", "conveyor", "rafflesia", "seaAnimalMap", "orderList"})
        EXPECT_TRUE(log.contains(fault)) << fault;
    for (const GameBoardData& cell : game->cells)
        EXPECT_TRUE(!cell.hasPortal() && cell.conveyor == TileConst::None &&
                    cell.transmissionKind == TransmissionType::None)
            << cell.position();
    EXPECT_EQ(game->getItemAmountByItemType(GameItemType::Rafflesia), 0);
    EXPECT_EQ(game->orderList.at(0).count, 1);

    game.open();
    // This turns the top row's 1 1 2 1 into 1 1 1 2, a match, so the board has to cope with a real
    // move after all that was left out.
    game.swap({0, 2}, {0, 3});
}

TEST(SetUp, ARafflesiaHasItsCellsToItself)
{
    LevelConfig level = textLevel({"raff 1+dandelion 2+beltL", "snow2+facedown 3+beltR 4"});
    // The link starts in a cell that the rafflesia covers, so its other cell, which stays free,
    // must lose it too.
    level.trans = {linkCode({0, 1}, {0, 2}, 1, 1)};
    TextBoard game(level);
    // The rafflesia takes two rows by two columns and replaces whatever the level put there.
    EXPECT_THAT(game.dump(), testing::ElementsAre("raff raff 2", "raff raff 4"));
    EXPECT_FALSE(game->isConveyorFloorEnable());
    EXPECT_EQ(game.cell({0, 2}).transmissionKind, TransmissionType::None);

    game->checkRafflesia({1, 0}, Rafflesia::Type::None);
    EXPECT_TRUE(game.cell({1, 0}).isBlocked) << "the freed cell is still face down";
}

} // namespace
