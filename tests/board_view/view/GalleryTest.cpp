// Draws everything that the board can show into screenshots/board_*.png, for people to look at.

#include "board_view/item/ItemView.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/board/support/TextBoard.h"
#include "tests/board_view/support/ViewedLevel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/GLStage.h"
#include "tools/drive/board/DisplayCheck.h"

using namespace test;
using testing::IsEmpty;

namespace {

// This is the same limit at rest as the budget in BoardViewBench.cpp, which does not use this
// constant, so a change belongs in both places.
constexpr int kRestingDrawCalls = 15;

// The pictures are meant for people, but the tests also fail on a log message and, in many cases,
// on a display that disagrees with the model.
class Gallery : public GLStage {
protected:
    Gallery()
    {
        loadBoardResources();
        // The plain colour lies at order -1, behind what is added at 0 or above.
        add(engine::ColorLayer::create({120, 190, 225, 255}), -1);
    }
    void TearDown() override { EXPECT_THAT(_log.lines, IsEmpty()); }

private:
    LogCapture _log;
};

TEST_F(Gallery, ItemsAndBlockers)
{
    ViewedLevel level(textLevel({
        "1 2 3 4 5 6 @ ing ing",
        "2- 3- 4- 5- 6- 1- venom octopus jar",
        "3| 4| 5| 6| 1| 2| coin1 coin2 coin3",
        "4* 5* 6* 1* 2* 3* ground1 ground2 ground3",
        "5% 6% 1% 2% 3% 4% jewel1 jewel2 jewel3",
        "c6 c1 c2 c3 c4 c5 ball raff .",
        "roost1 roost2 roost3 roost4 roost5 roost6 1+lock . .",
        "snow1 snow2 snow3 snow4 snow5 2+grey 3+brown 4+dandelion coin1+dandelion",
        "0- 0| 0* 0% 3 4 5 6 2",
    }));
    ASSERT_TRUE(level.runToRest());
    screenshot("board_items");
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

TEST_F(Gallery, SpecialsWithoutAColourGoingOff)
{
    ViewedLevel level(
        textLevel({"1 2 3 4 5 6 1 2 3", "4 5 6 0- 1 2 3 4 5", "6 0* 1 2 0| 4 0% 6 1", "1 1 2 1 3 4 5 6 2"}));
    ASSERT_TRUE(level.runToRest());
    screenshot("board_colourless");
    level.view().showUseProp(PropId::Hammer);
    // The cell (1,3) holds the colourless row line, so the hammer sets it off. The pictures follow
    // 68, 76 and 84 frames after the tap.
    tap(level.pointOf({1, 3}));
    level.step(60); // the hammer's swing
    for (int moment = 0; moment < 3; ++moment) {
        level.step(8);
        screenshot(engine::format("board_colourless_going_off_%d", moment));
    }
    ASSERT_TRUE(level.runToRest());
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

TEST_F(Gallery, Floors)
{
    // Ice, dyes, collect floors and honey appear twice, once with an item and once with a dot in
    // its place, so both looks are in one picture.
    ViewedLevel level(textLevel(
        {
            "?+ice1 ?+ice2 ?+ice3 ?+ice4 ?+ice5 ?+honey ?+facedown ?+faceup ?",
            "1+dye1 2+dye2 3+dye3 4+dye4 5+dye5 6+dye6 ? ?+gold ?+gold",
            "2+collect1 3+collect2 4+collect3 5+collect4 6+collect5 1+collect6 ? ?+gold ?",
            "?+fenceU1 ?+fenceD2 ?+fenceL3 ?+fenceR1 ?+wallU ?+wallR ? # ?",
            "# # # # # ? ? ? ?",
            ".+ice1 .+ice2 .+ice3 .+ice4 .+ice5 # ? ? #",
            ".+dye1 .+dye3 .+collect1 .+collect3 .+honey # ? ? ?",
            ".+gold .+faceup .+beltR .+beltR . # ? # ?",
        },
        "Lightup"));
    ASSERT_TRUE(level.runToRest());
    level.view().updateGoldBlock();
    screenshot("board_floors");
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

TEST_F(Gallery, SeaAnimals)
{
    ViewedLevel level(soakLevel(7));
    ASSERT_TRUE(level.runToRest());
    // The items are wiped from every cell to uncover what lies below them. The display then
    // differs from the model on purpose, which is why no check follows.
    for (const IntCoord at : CellRange({0, 0}, {kBoardRows - 1, kBoardCols - 1}))
        level.view().getItemView(at).cleanGameItemView();
    screenshot("board_sea_animals");
}

TEST_F(Gallery, EverySoakLevelRestsInFewDrawCalls)
{
    for (int number = 1; number <= kSoakLevelCount; ++number) {
        ViewedLevel level(soakLevel(number));
        ASSERT_TRUE(level.runToRest());
        screenshot("board_level_" + std::to_string(number));
        // The screenshot has to come first: a step of the level draws nothing by default, so the
        // count needs a drawn frame of this level.
        EXPECT_LE(drawCalls(), kRestingDrawCalls) << "level " << number;
    }
}

TEST_F(Gallery, BlockersBreaking)
{
    ViewedLevel level(
        textLevel({"snow1 snow3 coin1 coin3 venom jar ground1 jewel3 ground3", "1- 2- 3- 4- 5- 6- 1- 2- 3-",
                   "ball roost2 3+dandelion 4+lock 5+grey 6+ice1 1+ice3 2+fenceU2 3+honey", "raff . 1 2 1 3 4 5 6",
                   ". . 4 1 5 6 2 3 4+ice5"},
                  "Lightup"));
    ASSERT_TRUE(level.runToRest());
    level.view().showUseProp(PropId::Hammer);
    // The cell (3,0) holds the rafflesia.
    tap(level.pointOf({3, 0}));
    level.step(50);
    screenshot("board_hammer");
    ASSERT_TRUE(level.runToRest());
    for (const int row : {2, 0}) {
        level.view().showUseProp(PropId::Cross);
        tap(level.pointOf({row, 8}));
        level.step(72);
        // The step belongs to the loop's increment, so the pictures are taken 72, 81 and 90 frames
        // after the tap.
        for (int moment = 0; moment < 3; ++moment, level.step(9))
            screenshot(engine::format("board_breaking_%d_%d", row, moment));
        ASSERT_TRUE(level.runToRest());
    }
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

TEST_F(Gallery, OnTheWay)
{
    // A bot plays the level from its first frame, and the picture is taken in the frame that is
    // the given number, counted over those in which the predicate holds. With 4 and a portal fall,
    // that is the fourth frame with such a fall, and the frames need not follow each other.
    const auto shootFirst = [&](int number, const char* name, int frames, auto isUnderWay) {
        ViewedLevel level(soakLevel(number));
        drive::TouchBot bot(Bot::Style::Random, 1);
        // After the picture the loop goes on only until the swipe is over, so the level is not
        // dropped with a touch down. The counter may fall below zero then, and no second picture
        // is taken.
        while ((frames > 0 || bot.isSwiping()) && !level.isOver() && bot.act(level.view())) {
            level.step();
            if (isUnderWay(level.board()) && --frames == 0)
                screenshot(name);
        }
        // A count left above zero means that the level ended, or the bot could not act, before the
        // moment came.
        EXPECT_LE(frames, 0) << name;
    };
    // This builds a predicate that asks one of the board's action lists for a kind of action. The
    // inner lambdas copy what they need, because the predicate outlives this call.
    const auto has = [](ActionList GameBoardLogic::*list, GameItemActionType kind) {
        return [=](const GameBoardLogic& board) {
            return (board.*list).any([=](const auto& action) { return action.is(kind); });
        };
    };
    using enum GameItemActionType;
    // These two predicates always hold, so the frames count from the start of the level and catch
    // its opening.
    shootFirst(5, "board_dig_strip", 9, [](const GameBoardLogic&) { return true; });
    shootFirst(1, "board_opening", 28, [](const GameBoardLogic&) { return true; });
    shootFirst(3, "board_portal", 4, has(&GameBoardLogic::fallingActions, FallPortal));
    shootFirst(6, "board_furball", 14, has(&GameBoardLogic::gameActions, FurballTransfer));
    shootFirst(6, "board_venom", 14, has(&GameBoardLogic::gameActions, VenomSpread));
    shootFirst(7, "board_mix", 7, has(&GameBoardLogic::gameActions, SpecialMix));
    shootFirst(8, "board_ball", 18, has(&GameBoardLogic::gameActions, BlackCuteBallUpdate));
    shootFirst(9, "board_conveyor", 30, has(&GameBoardLogic::gameActions, ConveyorFloor));
    shootFirst(10, "board_link", 30, has(&GameBoardLogic::gameActions, Transmission));
    shootFirst(12, "board_dandelion", 55, has(&GameBoardLogic::gameActions, DandelionReplace));
    shootFirst(12, "board_roost", 55, has(&GameBoardLogic::gameActions, RoostReplace));
}

TEST_F(Gallery, HintAndShuffle)
{
    ViewedLevel level(soakLevel(kFirstMixedLevel));
    ASSERT_TRUE(level.runToRest());
    level.board().showEliminateAdvise();
    level.step(30);
    screenshot("board_hint");
    // The shuffle starts while the hint is still shown, and no cell has to be tapped for it.
    level.view().showUseProp(PropId::Shuffle);
    level.step(25);
    screenshot("board_shuffle");
    ASSERT_TRUE(level.runToRest());
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

/// Two neighbours that are swapped on a full board, and the frames after that at which they are worth a look.
struct Combination {
    // The name becomes part of the test's name and of the file names, so it must be unique and
    // made of letters, digits and underscores.
    const char* name;
    // Two items in the notation of the text board, separated by a space. They fill columns 3 and 4
    // of row 4.
    const char* pair;
    // The frames must be in ascending order, because the test steps by the difference between
    // neighbours.
    std::vector<int> moments;
};

class Combinations : public Gallery, public testing::WithParamInterface<Combination> {};

TEST_P(Combinations, PlayOutAndLeaveTheBoardInOrder)
{
    const auto& [name, pair, moments] = GetParam();
    // An item of colour 1 that is moved to the right completes a column.
    const Rows rows{"2+src 3+src 4+src 5+src 6+src 2+src 3+src 4+src 5+src",
                    "4 5 6 2 3 4 5 6 2",
                    "6 2 3 4 5 6 2 3 1",
                    "3 4 5 6 1 3 4 5 6",
                    std::string("5 6 2 ") + pair + " 5 6 2 3",
                    "2 3 4 5 1 2 3 4 5",
                    "4 5 6 2 3 4 5 6 1",
                    "1+ice5 2 3 4 5 6 2 3 4",
                    "3 4 1+ice5 6 2 3 4 1 6+ice5"};
    ViewedLevel level(textLevel(rows, "Lightup")); // a mode in which butterflies have something to aim at
    ASSERT_TRUE(level.runToRest());
    // Column 4 has a 1 in rows 3 and 5, so a 1 that arrives in row 4 makes three in a column.
    drag(level.pointOf({4, 3}), level.pointOf({4, 4}), 1);
    for (int frame = 0; const int moment : moments) {
        // The exchange stores the new moment and returns the previous one. Moments of 14, 20 and
        // 28 therefore give steps of 14, 6 and 8.
        level.step(moment - std::exchange(frame, moment));
        screenshot(engine::format("board_%s_%03d", name, moment));
    }
    ASSERT_TRUE(level.runToRest());
    // One used move proves that the swap was accepted and did not slide back.
    EXPECT_EQ(level.board().movesUsed, 1);
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

const Combination kCombinations[] = {
    {"match", "1 4", {5, 15, 30}},
    {"row", "1- 4", {14, 20, 28}},
    {"column", "1| 4", {14, 20, 28}},
    {"wrap", "1* 4", {14, 20, 28}},
    {"butterfly", "1% 4", {30, 70, 120}},
    {"bomb", "@ 4", {20, 45, 90}},
    {"line_line", "1- 4|", {14, 20, 28}},
    {"line_wrap", "1- 4*", {14, 20, 28}},
    {"wrap_wrap", "1* 4*", {14, 20, 28}},
    {"bomb_line", "@ 4-", {50, 100, 190}},
    {"bomb_wrap", "@ 4*", {50, 100, 190}},
    {"bomb_butterfly", "@ 4%", {50, 100, 220}},
    {"bomb_bomb", "@ @", {60, 170, 222}},
    {"butterfly_butterfly", "1% 4%", {30, 70, 135}},
    {"butterfly_line", "1% 4-", {30, 70, 140}},
    {"butterfly_wrap", "1% 4*", {30, 70, 140}},
};

// The last argument names each test after its combination, so a failure shows the pair and not an
// index.
INSTANTIATE_TEST_SUITE_P(Swapped, Combinations, testing::ValuesIn(kCombinations),
                         [](const auto& info) { return info.param.name; });

} // namespace
