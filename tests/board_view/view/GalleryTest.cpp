// Draws everything that the board can show into screenshots/board_*.png, for people to look at.

#include "board_view/board/BoardBorder.h"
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

constexpr int kRestingDrawCalls = 15;

class Gallery : public GLStage {
protected:
    Gallery()
    {
        loadBoardResources();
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
        "1 1 2 1 3 4 5 6 2",
    }));
    ASSERT_TRUE(level.runToRest());
    screenshot("board_items");
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

TEST_F(Gallery, Floors)
{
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
    screenshot("board_floors");
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
}

TEST_F(Gallery, EverySoakLevelRestsInFewDrawCalls)
{
    for (int number = 1; number <= kSoakLevelCount; ++number) {
        ViewedLevel level(soakLevel(number));
        ASSERT_TRUE(level.runToRest());
        screenshot("board_level_" + std::to_string(number));
        EXPECT_LE(drawCalls(), kRestingDrawCalls) << "level " << number;
    }
}

/// Two neighbours that are swapped on a full board, and the frames after that at which they are worth a look.
struct Combination {
    const char* name;
    const char* pair;
    std::vector<int> moments;
};

class Combinations : public Gallery, public testing::WithParamInterface<Combination> {};

TEST_P(Combinations, PlayOutAndLeaveTheBoardInOrder)
{
    const auto& [name, pair, moments] = GetParam();
    // An item of colour 1 that is moved to the right completes a column.
    ViewedLevel level(textLevel({"2+src 3+src 4+src 5+src 6+src 2+src 3+src 4+src 5+src", "4 5 6 2 3 4 5 6 2",
                                 "6 2 3 4 5 6 2 3 1", "3 4 5 6 1 3 4 5 6", std::string("5 6 2 ") + pair + " 5 6 2 3",
                                 "2 3 4 5 1 2 3 4 5", "4 5 6 2 3 4 5 6 1", "1 2 3 4 5 6 2 3 4", "3 4 1 6 2 3 4 1 6"}));
    ASSERT_TRUE(level.runToRest());
    drag(level.pointOf({4, 3}), level.pointOf({4, 4}), 1);
    for (int frame = 0; const int moment : moments) {
        level.step(moment - std::exchange(frame, moment));
        screenshot(engine::format("board_%s_%03d", name, moment));
    }
    ASSERT_TRUE(level.runToRest());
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
    {"bomb_bomb", "@ @", {60, 190, 225}},
    {"butterfly_butterfly", "1% 4%", {15, 70, 135}},
    {"butterfly_line", "1% 4-", {15, 70, 140}},
    {"butterfly_wrap", "1% 4*", {15, 70, 140}},
};

INSTANTIATE_TEST_SUITE_P(Swapped, Combinations, testing::ValuesIn(kCombinations),
                         [](const auto& info) { return info.param.name; });

} // namespace
