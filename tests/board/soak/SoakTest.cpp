/*
 * Plays whole games without a display and checks that the board stays sound. Bots play every soak
 * level to its end, props are used on random cells of the mixed levels, and equal seeds must give
 * equal digests. The last test damages a sound board in one way at a time and expects the
 * invariant checker to name the damage.
 */
#include "board/modes/GameMode.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/board/support/TextBoard.h"
#include "tests/support/LogCapture.h"
#include "tools/board_sim/headless/Simulation.h"
#include "tools/board_sim/play/InvariantChecker.h"

#include <gmock/gmock.h>

namespace {

using namespace test;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class Soak : public testing::TestWithParam<int> {};

// The long form: board-sim --levels build/Soak/data/levels.json --games 420
TEST_P(Soak, BotsPlayTheLevelToItsEndWithoutAFault)
{
    // Created before the games so that it captures what both of them log; a single line fails the
    // test.
    LogCapture log;
    for (const Bot::Style style : {Bot::Style::Random, Bot::Style::Greedy}) {
        const Simulation::Result result = Simulation::run(soakLevel(GetParam()), {.style = style});
        // One game is played per run, so a sum of 0 would mean that it ended neither won nor lost.
        EXPECT_EQ(result.won + result.lost, 1);
        EXPECT_GT(result.moves, 0);
        EXPECT_EQ(result.violations, 0);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

// Range leaves out its end, hence the + 1: the levels are 1 to 28.
INSTANTIATE_TEST_SUITE_P(Levels, Soak, testing::Range(1, kSoakLevelCount + 1));

TEST(SoakWithProps, AnyPropOnAnyCellLeavesASoundBoard)
{
    constexpr PropId kProps[] = {PropId::Hammer, PropId::Cross, PropId::Color, PropId::ForceSwap, PropId::Shuffle};
    RandomObject dice;
    int used = 0;
    for (int level = kFirstMixedLevel; level <= kSoakLevelCount; ++level) {
        seedGame(level);
        HeadlessGame game(soakLevel(level));
        InvariantChecker checker;
        ASSERT_TRUE(game.open());
        for (int turn = 0; turn < 20 && !game.isOver(); ++turn) {
            // Checks the board at rest, at first and after each earlier prop, so a failure names
            // the turn that follows the damage.
            ASSERT_THAT(checker.check(game.board(), 0), IsEmpty()) << "level " << level << ", turn " << turn;
            const IntCoord cell{dice.rand(0, 8), dice.rand(0, 8)};
            // The props take turns: turn 0 uses the hammer, turn 4 the shuffle and turn 5 the
            // hammer again.
            used += game.board().useProps(kProps[turn % std::size(kProps)], cell, cell + IntCoord{0, 1});
            ASSERT_TRUE(game.runToRest());
        }
    }
    // Twelve levels of up to 20 turns give at most 240 tries. The lower bound keeps the test from
    // passing when nearly every prop is refused.
    EXPECT_GT(used, 60);
}

TEST(Digest, TheSameSeedsPlayTheSameGames)
{
    const auto digestOf = [](int seed) {
        return Simulation::run(soakLevel(kFirstMixedLevel + 4), {.seed = seed}).digest;
    };
    const uint64_t first = digestOf(7);
    EXPECT_NE(digestOf(8), first);
    // Seed 7 is played again after seed 8, so anything that one game leaves behind for the next
    // would show here.
    EXPECT_EQ(digestOf(7), first);
}

TEST(InvariantChecker, NoticesEachKindOfDamage)
{
    // Each case pairs a part of the expected message with the damage. The lambdas capture nothing,
    // so they convert to plain function pointers.
    const std::pair<const char*, void (*)(GameBoardLogic&)> cases[] = {
        {"not idle",
         [](auto& board) {
             board.items[{0, 0}].status = GameItemStatusType::Hit;
         }},
        {"still moving",
         [](auto& board) {
             board.items[{0, 0}].moveTo = {0, 0};
         }},
        {"marked",
         [](auto& board) {
             board.items[{0, 0}].bombSource = {1, 1};
         }},
        {"item's blocked flag",
         [](auto& board) {
             board.items[{0, 0}].lockCount = 1;
         }},
        {"cell's blocked flag",
         [](auto& board) {
             board.cells[{0, 0}].isBlocked = true;
         }},
        {"no move",
         [](auto& board) {
             // The row's only move turns "1 1 2 1" into "1 1 1 2". With colour 3 in the last of
             // these cells, no three can meet.
             board.items[{0, 3}].color = AnimalTypeConfig::Color3;
         }},
        {"score fell", [](auto& board) { --board.score; }},
        {"one move", [](auto& board) { --board.movesLeft; }},
        {"ingredient",
         [](auto& board) {
             board.items[{0, 4}].cleanAnimalLikeData();
         }},
        {"light-up", [](auto& board) { ++board.lightUpLeft; }},
        {"expired", [](auto& board) { ++board.expiredHandshakes; }},
    };
    for (const auto& [fault, damage] : cases) {
        // The row holds what the cases need: a single move, one ice floor and, in column 4, the
        // ingredient. Each case gets a new game and checker, so no damage carries over.
        TextBoard game(textLevel({"1 1 2 1+ice1 ing"}, "Lightup"));
        game.open();
        InvariantChecker checker;
        // Nothing may be reported yet, or the message below could have another cause than the
        // damage.
        ASSERT_THAT(checker.check(game.board(), 0), IsEmpty());
        damage(game.board());
        EXPECT_THAT(checker.check(game.board(), 0), Contains(HasSubstr(fault)));
    }
}

} // namespace
