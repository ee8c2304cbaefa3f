/*
 * Sends finger events through the InteractionController to a real board and checks which swaps and
 * props come of them. The fixture is the board's display as well, so it collects the cells whose
 * touch was refused, while the HUD and services record props and sounds.
 */
#include "board/model/BoardGeometry.h"
#include "board/touch/InteractionController.h"
#include "tests/board/turn/TurnFixtures.h"

namespace {

using testing::ElementsAre;

class Touch : public testing::Test, public BoardDisplay {
protected:
    // The display is a base class of the fixture, so it outlives the game member that is given its
    // address.
    Touch() { game->setDisplay(this); }

    void playDisableAnimation(IntCoord cell) override { refused.push_back(cell); }

    /// A finger goes down on the first cell and passes the others. The board gets to rest after each.
    void drag(std::initializer_list<IntCoord> cells)
    {
        controller.getCurrentInteraction().handleTouchBegin(cellCenter(*cells.begin()));
        for (const IntCoord cell : cells) {
            // With the board at rest before each move event, a swap that fails to come was not
            // refused because the board was busy.
            game.rest();
            controller.getCurrentInteraction().handleTouchMove(cellCenter(cell));
        }
        controller.getCurrentInteraction().handleTouchEnd(cellCenter(*std::rbegin(cells)));
        game.rest();
    }

    test::OpenBoard game{test::withSpareMove({"1 1 2 1 ing", "3 4 3+lock 4 2"})};
    InteractionController controller{game.board()};
    std::vector<IntCoord> refused;
};

TEST_F(Touch, APointOnTheEdgeOfACellBelongsToTheRowAboveAndTheColumnToTheLeft)
{
    // An x of -35 gives column 0 and 35 gives column 1; a y of 630 is still row 0, and 629.9 is
    // row 1.
    const std::pair<engine::Vec2, IntCoord> cases[] = {
        {{35, 665}, {0, 1}}, {{-35, 665}, {0, 0}}, {{0, 630}, {0, 0}}, {{0, 629.9f}, {1, 0}}, {{560, 70}, {8, 8}}};
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(touchAt(point), cell) << point.x << ", " << point.y;
}

TEST_F(Touch, ADragSwapsWithTheFirstNeighbourThatItEnters)
{
    // Neither drag may swap: the first starts on a locked item, the second outside the board.
    drag({{1, 2}, {0, 2}});
    drag({{-3, 20}, {0, 2}, {0, 3}});
    EXPECT_EQ(game->movesUsed, 0);
    drag({{0, 2}, {1, 3}, {1, 2}, {0, 3}});
    EXPECT_EQ(game.row(0), ". . . 2 ing");
}

TEST_F(Touch, AFingerThatStaysDownSwapsOnlyOnce)
{
    drag({{1, 0}, {1, 1}, {1, 1}, {1, 1}});
    EXPECT_THAT(game.services.sounds, ElementsAre("sounds/battle_nochange.mp3"));
}

TEST_F(Touch, AnArmedPropWaitsForACellThatTakesIt)
{
    EXPECT_FALSE(controller.onUseProp(PropId::OtherShuffle));
    EXPECT_TRUE(controller.onUseProp(PropId::Hammer));
    drag({{0, 4}});
    EXPECT_THAT(refused, ElementsAre(IntCoord{0, 4}));
    drag({{0, 0}});
    EXPECT_EQ(game.row(0), ". 1 2 1 ing");
    EXPECT_EQ(controller.getActivePropId(), PropId::None);

    // A touch away from the items disarms the prop without using it, so two props are put away but
    // one use is reported.
    controller.onUseProp(PropId::Color);
    drag({{8, 8}});
    EXPECT_EQ(controller.getActivePropId(), PropId::None);
    EXPECT_EQ(game.hud.propsPutAway, 2);
    EXPECT_THAT(game.services.events, ElementsAre("use_prop_10004"));
}

TEST_F(Touch, TheForcedSwapNeedsTwoMovableNeighbours)
{
    controller.onUseProp(PropId::ForceSwap);
    drag({{1, 1}, {1, 2}, {0, 0}, {1, 0}});
    EXPECT_THAT(refused, ElementsAre(IntCoord{1, 2}, IntCoord{1, 1}));
    EXPECT_EQ(game.row(1), "4 3 3+lock 4 2");
}

} // namespace
