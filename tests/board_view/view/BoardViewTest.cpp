/*
 * Plays short scripted levels on the real board view and holds what is drawn to the model. A test
 * builds a ViewedLevel from rows of text or from a soak level, lets it come to rest, acts through
 * touches, the view or the board, and then steps frames by hand, so a frame count here stands for
 * a time. Many tests end in the same two checks: findDisagreements compares the cells with the
 * model, and countLooseNodes counts what is shown besides them, such as hats, hint hands, shimmers
 * and effects. Cells are written as (row, column), with (0,0) at the top left.
 */
#include "board/model/BoardGeometry.h"
#include "board_view/board/DigStrip.h"
#include "board_view/effects/PropsView.h"
#include "board_view/item/ItemView.h"
#include "board_view/item/ItemViewUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/data/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/Sprite.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/board/support/TextBoard.h"
#include "tests/board_view/support/ViewedLevel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/stage/Stage.h"
#include "tools/drive/board/DisplayCheck.h"
#include "vornCore/component/animation/Rig.h"

#include <gmock/gmock.h>

#include <ranges>

using namespace test;
using namespace testing;
using engine::Node;
using engine::Vec2;

namespace {

/// Swapping (1,1) and (2,1) completes the middle row.
const Rows kSmallBoard{"2+src 3+src 4+src 5+src", "4 1 5 6", "1 2 1 3", "3 4 6 5"};

// The log is captured for as long as the fixture lives, so a message from any step of a test fails
// it in TearDown, even when all its own checks pass. A test that expects a message has to collect
// it in a LogCapture of its own.
class BoardView : public Stage {
protected:
    // This runs before the test body, so the pictures are there when the first ViewedLevel is
    // built.
    BoardView() { loadBoardResources(); }
    void TearDown() override { EXPECT_THAT(_log.lines, IsEmpty()); }

    /// How many of the node's children show that frame.
    static int countPictures(const Node& parent, const std::string& name)
    {
        // The name must be one that the cache knows, because the frame is used without a check.
        const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        // Pictures can share one texture, so the rectangle has to match as well. Only direct
        // children are looked at, not what hangs below them.
        return int(std::ranges::count_if(parent.getChildren(), [&](Node* child) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(child);
            return sprite && sprite->getTexture() == frame->getTexture() &&
                   sprite->getTextureRect() == frame->getRect();
        }));
    }

    /// The small board with rows below it.
    static LevelConfig smallBoardOver(const Rows& below)
    {
        // The small board fills rows 0 to 3, so the first row given here becomes row 4. That is
        // why the tests look for their own items from (4,0) on.
        Rows rows = kSmallBoard;
        rows.insert(rows.end(), below.begin(), below.end());
        return textLevel(rows);
    }

    /// The effect last put over the items.
    static Node* lastOverlay(ViewedLevel& level)
    {
        // The walk starts at the back of the child list, so of several overlays the last one
        // listed is returned. Call it right after starting an effect, before another one can be
        // added.
        for (Node* node : std::views::reverse(level.view().getItemLayer().getChildren()))
            if (node->getLocalZOrder() == zOrder::kOverlay)
                return node;
        // No overlay gives null, which callers check before they use the result.
        return nullptr;
    }

    /// Lets a move and its effects end, and holds the display to the model.
    static void expectSettled(ViewedLevel& level)
    {
        // The move needs a frame to get under way. Without it, runToRest could find the view still
        // taking touches and return before anything has happened.
        level.step();
        // A failed assertion leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(level.runToRest());
        EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
        // An idle shimmer may come and go.
        for (int frame = 0; frame < 4 * 60 && drive::countLooseNodes(level.view()) > level.hud.hats; ++frame)
            level.step();
        // The hats are loose nodes that stay, so the count comes down to their number and not to
        // zero.
        EXPECT_EQ(drive::countLooseNodes(level.view()), level.hud.hats);
    }

private:
    LogCapture _log;
};

// Cells are 70 wide before scaling. Nine columns make 630, which is fitted into 680 for a scale of
// about 1.079. Five columns make 350 and would give 1.943, but 0.95 to the fourth power brings
// that down to about 1.582.
TEST_F(BoardView, FitsTheScreenAndMapsTouchesBackToCells)
{
    ViewedLevel full(soakLevel(1));
    EXPECT_NEAR(full.hud.boardScale, 680.0 / 630, 1e-4);
    EXPECT_NEAR(full.pointOf({4, 4}).x, 360, 0.01);
    EXPECT_NEAR(full.pointOf({4, 4}).y, 590 + 70 * full.hud.boardScale, 0.01);

    ViewedLevel small(soakLevel(15)); // five by five, from (2,2)
    EXPECT_NEAR(small.hud.boardScale, 680.0 / 350 * std::pow(0.95, 4), 1e-4);
    // The small level covers columns 2 to 6, so (4,4) is its middle cell as well and lies at the
    // same x as on the full board.
    EXPECT_NEAR(small.pointOf({4, 4}).x, 360, 0.01);
    // Half a cell is 35, so 34 lands just inside the corner. A touch there must still belong to
    // its own cell and not to the neighbour.
    const float reach = 34 * small.hud.boardScale;
    // The range starts at -1 and ends at 9, so a ring of cells outside the nine by nine board is
    // mapped too. A rounding toward zero would give 0 in place of -1 and show up here.
    for (const IntCoord cell : CellRange({-1, -1}, {9, 9}))
        for (const Vec2& offset : {Vec2(reach, reach), Vec2(-reach, -reach)})
            EXPECT_EQ(small.view().touchAt(small.pointOf(cell) + offset), cell);
}

TEST_F(BoardView, TheFrameAndTheGoldOutlineFollowTheirShapes)
{
    // The # cells are holes, which leaves nine tiles: four in the first row, two in the second and
    // three in the third. Five of them have an even sum of row and column and four an odd one,
    // which matches the 5 and 4 of the two centre pictures.
    ViewedLevel level(textLevel({"1+gold 2+gold 3 # 4+gold", "2+gold # 1", "3 1 2+exit"}));
    const std::map<std::string, int> frame{{"tile_center_02", 5},
                                           {"tile_center", 4},
                                           {"1", 8},
                                           {"2", 16},
                                           {"3", 8},
                                           {"4", 4},
                                           {"5", 4},
                                           {"6", 2},
                                           {"7", 2}};
    for (const auto& [piece, count] : frame)
        EXPECT_EQ(countPictures(level.view(), "img/" + piece + ".png"), count) << piece;
    // There is one exit on this board, hence one hat.
    EXPECT_EQ(level.hud.hats, 1);

    // The outline is updated twice on purpose. If the second call added pieces and did not replace
    // the first ones, the counts below would double.
    level.view().updateGoldBlock();
    level.view().updateGoldBlock();
    // A count of 0 is a check too: piece 6 must not appear around this shape.
    const std::map<int, int> gold{{10, 1}, {6, 0}, {12, 1}, {15, 1}, {19, 2}, {20, 2}, {21, 2}, {22, 3}};
    for (const auto& [piece, count] : gold)
        EXPECT_EQ(countPictures(level.view().getItemLayer(), engine::format("golds/%d.png", piece)), count) << piece;
}

TEST_F(BoardView, OpensFromTheMiddleAndClosesCompletely)
{
    ViewedLevel level(soakLevel(1));
    const auto opacityAt = [&](IntCoord cell) {
        return level.view().getItemView(cell).getGameItemSprite()->getOpacity();
    };
    // After 30 frames the middle cell is fully shown while the corner is still invisible, and
    // touches stay off until the corner has appeared as well.
    level.step(30);
    EXPECT_EQ(opacityAt({4, 4}), 255);
    EXPECT_EQ(opacityAt({0, 0}), 0);
    EXPECT_FALSE(level.view().isTakingTouches());
    level.step(40);
    EXPECT_EQ(opacityAt({0, 0}), 255);
    EXPECT_TRUE(level.view().isTakingTouches());

    int closed = 0;
    level.view().showClosing([&] { ++closed; });
    // The callback must come between frames 72 and 101 of the closing, and once only. A callback
    // at the first faded cell would arrive too early for the check at 71.
    level.step(71);
    EXPECT_EQ(closed, 0);
    level.step(30);
    EXPECT_EQ(closed, 1);
    for (const IntCoord cell : level.board().cells.positions())
        EXPECT_EQ(opacityAt(cell), 0);
}

// The first drag is the very swap that counts as a move at the end. Made while touches are off, it
// must leave movesUsed at 0, which is checked after the failed swap.
TEST_F(BoardView, TouchesCountOnlyWhileEnabledAndAFailedSwapSlidesBack)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    level.view().setTouchEnable(false);
    drag(level.pointOf({1, 1}), level.pointOf({2, 1}));
    level.step(30);
    level.view().setTouchEnable(true);

    // Swapping the 2 and the 3 of the top row lines up nothing, so the swap is undone and costs no
    // move.
    drag(level.pointOf({0, 0}), level.pointOf({0, 1}), 1);
    level.step(6);
    // More than 35 is past the halfway point to the neighbour, so the item really travels before
    // it returns.
    EXPECT_GT(level.view().getItemView({0, 0}).getGameItemSprite()->getPositionX(), cellCenter({0, 0}).x + 35);
    expectSettled(level);
    EXPECT_EQ(level.board().movesUsed, 0);

    drag(level.pointOf({1, 1}), level.pointOf({2, 1}), 1);
    expectSettled(level);
    EXPECT_EQ(level.board().movesUsed, 1);
}

TEST_F(BoardView, AFailedSwapLeavesATrailOnTheWayThereAndOnTheWayBack)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    // A trail is a child of the moving item's sprite and is recognised by its node name.
    const auto trails = [&] {
        const Node& sprite = *level.view().getItemView({0, 0}).getGameItemSprite();
        return int(std::ranges::count(sprite.getChildren(), "element_move", &Node::getName));
    };
    int shown = trails(), started = 0;
    drag(level.pointOf({0, 0}), level.pointOf({0, 1}), 1);
    for (int frame = 0; frame < 30; ++frame) {
        level.step();
        // Only rises are added up, so a trail that ends does not cancel one that began. Counts of
        // 0, 1, 1, 0, 1 give two starts: one for the way there and one for the way back.
        started += std::max(trails() - shown, 0);
        shown = trails();
    }
    EXPECT_EQ(started, 2);
    expectSettled(level);
}

TEST_F(BoardView, AnItemUnderADandelionShowsAtFourFifthsOfItsSize)
{
    ViewedLevel level(textLevel({"3 3+dandelion coin1 coin1+dandelion 5- 5-+dandelion", "#", "1 2 1 4 6 4"}));
    ASSERT_TRUE(level.runToRest());
    // Columns 0, 2 and 4 hold the plain item, and the column to the right of each holds the same
    // item with a dandelion. Comparing the two keeps the check free of the scale that a kind of
    // item has by itself.
    for (const int col : {0, 2, 4}) {
        const auto scaleAt = [&](int at) { return level.view().getItemView({0, at}).getGameItemSprite()->getScale(); };
        EXPECT_FLOAT_EQ(scaleAt(col + 1), scaleAt(col) * 0.8f) << "column " << col;
    }
}

TEST_F(BoardView, AnAnimalShimmersOnTenDrawsInFourHundred)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    // The draws are the edges of both ranges: 0 and 9 still shimmer, 10 and 399 do not.
    for (const auto& [draw, shimmers] : {std::pair(0, 1), {9, 1}, {10, 0}, {399, 0}}) {
        // Earlier shimmers may still be showing, so the difference counts. No frame runs between
        // the two counts, so none of them can end in the meantime.
        const int before = drive::countLooseNodes(level.view());
        level.view().randColorType(draw, {1, 1});
        EXPECT_EQ(drive::countLooseNodes(level.view()) - before, shimmers) << draw;
    }
}

TEST_F(BoardView, TheHintComesAndGoesWithoutMovingAnything)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    level.board().showEliminateAdvise();
    level.step(8);
    EXPECT_EQ(drive::countLooseNodes(level.view()), 1); // the hand
    level.board().stopEliminateAdvise();
    // No frame has run since the stop, so the hand must go at once and not fade away.
    EXPECT_EQ(drive::countLooseNodes(level.view()), 0);
    // An item that the hint had set in motion would drift off its centre during these frames.
    level.step(20);
    for (const IntCoord cell : CellRange({0, 0}, {3, 3}))
        EXPECT_EQ(level.view().getItemView(cell).getGameItemSprite()->getPosition(), cellCenter(cell));
}

TEST_F(BoardView, EveryPropPlaysOutOnAMixedBoard)
{
    ViewedLevel level(soakLevel(kFirstMixedLevel));
    ASSERT_TRUE(level.runToRest());
    for (const PropId prop : {PropId::Hammer, PropId::Cross, PropId::Color, PropId::Shuffle, PropId::ForceSwap}) {
        SCOPED_TRACE(toInt(prop));
        // Every prop changes the board, so the cells are looked up again for each one. The level
        // must always have an item that can be swapped to the right, because the search result is
        // used unchecked.
        const std::vector<IntCoord> cells = level.board().getMoveAnimalNormalItem();
        const IntCoord right = stepAcross(TileSide::Right);
        const IntCoord cell =
            *std::ranges::find_if(cells, [&](IntCoord at) { return level.board().canUseForceSwap(at, at + right); });
        const int usedBefore = level.hud.propsPutAway;
        // A true result means that the prop waits for a choice on the board. The drag covers two
        // neighbours, so it serves a forced swap as well as a prop aimed at the first cell alone.
        if (level.view().showUseProp(prop))
            drag(level.pointOf(cell), level.pointOf(cell + right), 1);
        // Each prop has to be put away exactly once, whether or not it waited for a touch.
        EXPECT_EQ(level.hud.propsPutAway, usedBefore + 1);
        expectSettled(level);
    }
}

TEST_F(BoardView, APropThatCannotActSaysSoAfterAMoment)
{
    ViewedLevel level(textLevel({"2 3 ing", "1 2 1", "3 1 4"}));
    ASSERT_TRUE(level.runToRest());
    level.view().showUseProp(PropId::Hammer);
    // The hammer is aimed at the ingredient, which it cannot hit. The label must come after more
    // than 25 frames and within 35.
    tap(level.pointOf({0, 2}));
    level.step(25);
    EXPECT_THAT(level.hud.labels, IsEmpty());
    level.step(10);
    EXPECT_THAT(level.hud.labels, ElementsAre("Can't use it here"));
}

TEST_F(BoardView, DyedSpecialsAndOpenBeltsEndUpShowingTheModel)
{
    // The belt covers (5,0) and (5,1) and leads to the right, where (5,2) has no belt, so it is
    // open at its end. The swap completes row 2 and thereby makes the move that the display has to
    // survive.
    ViewedLevel level(smallBoardOver({"2-+dye5 c2+dye4 3*+dye1 2%+dye6", "coin2+beltR+honey 3+beltR 4 2"}));
    ASSERT_TRUE(level.runToRest());
    ASSERT_TRUE(level.view().trySwapItem({1, 1}, {2, 1}));
    expectSettled(level);
}

TEST_F(BoardView, SpecialsWithoutAColourShowPicturesOfTheirOwn)
{
    ViewedLevel level(smallBoardOver({"0- 0| 0* 0%"}));
    ASSERT_TRUE(level.runToRest());
    // This makes sure that the text gave items with no colour at all; otherwise the display check
    // would prove nothing about them.
    for (const IntCoord at : CellRange({4, 0}, {4, 3}))
        ASSERT_EQ(level.board().items[at].color, AnimalTypeConfig::None) << at.col;
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());

    // One that the board changes is drawn anew.
    GameItemData& line = level.board().items[{4, 0}];
    line.special = AnimalTypeConfig::Wrap;
    // The flag asks for the redraw, and the step after it carries it out.
    line.needViewUpdate = true;
    level.step();
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());

    // Its butterfly flies as itself.
    level.view().getItemView({4, 3}).playButterflySpreadEffect(AnimalTypeConfig::None, cellCenter({0, 0}), [] {});
    // No frame has run since the flight began, so the butterfly is the newest overlay.
    const Node* butterfly = lastOverlay(level);
    ASSERT_NE(butterfly, nullptr);
    EXPECT_EQ(countPictures(*butterfly, "bubbles/butterfly0.png"), 1);
}

TEST_F(BoardView, ACellFollowsWhatItsItemIs)
{
    ViewedLevel level(smallBoardOver({"ing+dye 2+grey jar 3", "raff . 1 2", ". . 4 1"}));
    ASSERT_TRUE(level.runToRest());
    // The sprite is looked up on every call, because the steps below replace some of them.
    const auto layer = [&](IntCoord at, ItemSpriteType key) { return level.view().getItemView(at).getItemSprite(key); };

    // An ingredient's cell lies a step higher, floors and all.
    EXPECT_EQ(layer({4, 0}, ItemSpriteType::DyeFloor)->getLocalZOrder(), 10);
    EXPECT_EQ(layer({4, 0}, ItemSpriteType::Item)->getLocalZOrder(), 19);
    EXPECT_EQ(layer({4, 1}, ItemSpriteType::Item)->getLocalZOrder(), 18);

    // A furball that is built again takes the place of one that was dying there.
    ItemView& furball = level.view().getItemView({4, 1});
    // A bare node stands in for the dying furball. Building the cell again has to clear that layer
    // and fill the furball layer.
    furball.replaceItemSprite(ItemSpriteType::SpreadEffect, Node::create());
    furball.initByItemData(level.board().items[{4, 1}]);
    EXPECT_EQ(layer({4, 1}, ItemSpriteType::SpreadEffect), nullptr);
    EXPECT_NE(layer({4, 1}, ItemSpriteType::Furball), nullptr);

    // A honey jar is drawn anew each time that the board asks.
    const engine::WeakPtr<Node> jar = layer({4, 2}, ItemSpriteType::Item);
    level.board().items[{4, 2}].needViewUpdate = true;
    level.step();
    EXPECT_FALSE(jar);
    EXPECT_NE(layer({4, 2}, ItemSpriteType::Item), nullptr);

    // A rafflesia that grows turns its picture to the new stage, and one that its cell does not draw stays undrawn.
    ItemView& rafflesia = level.view().getItemView({5, 0});
    const auto* picture = dynamic_cast<engine::Sprite*>(layer({5, 0}, ItemSpriteType::RafflesiaPicture));
    ASSERT_NE(picture, nullptr);
    rafflesia.rafflesiaLevelup(TileConst::Rafflesia1 + 2);
    // The sprite must be the same object as before, with only its frame exchanged.
    ASSERT_EQ(layer({5, 0}, ItemSpriteType::RafflesiaPicture), picture);
    EXPECT_EQ(picture->getTextureRect(), ItemViewUtils::createSpriteFrame(TileConst::Rafflesia1 + 2)->getRect());
    rafflesia.removeItemSprite(ItemSpriteType::RafflesiaPicture);
    rafflesia.rafflesiaLevelup(TileConst::Rafflesia1 + 3);
    EXPECT_EQ(layer({5, 0}, ItemSpriteType::RafflesiaPicture), nullptr);

    // A forced swap of a cell whose item is not drawn moves neither.
    level.view().getItemView({0, 0}).removeItemSprite(ItemSpriteType::Item);
    // The swap lasts 0.1 seconds, about six frames at 60 a second, so ten frames are enough to
    // reveal an item that was moved after all.
    level.board().display().playForceSwap({0, 0}, {0, 1}, 0.1f);
    level.step(10);
    EXPECT_EQ(layer({0, 1}, ItemSpriteType::Item)->getPosition(), cellCenter({0, 1}));

    // A cell that is drawn anew puts back its item, though that has not changed.
    layer({3, 3}, ItemSpriteType::Item)->setPosition(cellCenter({3, 3}) + Vec2(0, 30));
    level.board().cells[{3, 3}].needViewUpdate = true;
    level.step();
    EXPECT_EQ(layer({3, 3}, ItemSpriteType::Item)->getPosition(), cellCenter({3, 3}));
}

TEST_F(BoardView, TheHintHandTurnsToThePartnerAndTheButterflyFliesAtItsSize)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    ItemView& cell = level.view().getItemView({1, 1});

    // The hand points right without a turn, and the angle grows clockwise: down is 90, left 180
    // and up 270.
    const std::pair<IntCoord, float> turns[] = {{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, 90}, {{-1, 0}, 270}};
    for (const auto& [direction, degrees] : turns) {
        SCOPED_TRACE(degrees);
        cell.showAdviseEffect(direction, true);
        const Node* hand = lastOverlay(level);
        ASSERT_NE(hand, nullptr);
        // Angles a full turn apart are equal. A rotation of -90 against 270 differs by -360, and
        // the remainder of that is 0.
        EXPECT_NEAR(std::remainder(hand->getRotation() - degrees, 360.f), 0, 1e-3);
        // Both scales stay at 1, so the hand is turned and never mirrored.
        EXPECT_EQ(hand->getScaleX(), 1);
        EXPECT_EQ(hand->getScaleY(), 1);
        EXPECT_EQ(hand->getPosition(), cellCenter({1, 1}) + stepOffset(direction) / 2.f);
        // The old hand has to go first, or the next round could find it as the last overlay.
        cell.stopAdviseEffect();
    }

    int landed = 0;
    cell.playButterflySpreadEffect(AnimalTypeConfig::Color2, cellCenter({3, 3}), [&] { ++landed; });
    const engine::WeakPtr<Node> butterfly = lastOverlay(level);
    // The size is checked before each step, which also requires the butterfly to live through
    // these 60 frames. By frame 130 it must have landed once and be gone.
    for (int frame = 0; frame < 60; ++frame, level.step())
        ASSERT_EQ(butterfly->getScale(), 1) << "frame " << frame;
    level.step(70);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(butterfly);
}

TEST_F(BoardView, ABeltMoveThatEndsUnansweredStopsNoLaterRedraw)
{
    LevelConfig config = smallBoardOver({"2+beltR 3+beltR 4+beltR 2"});
    config.moveLimit = 4;
    ViewedLevel level(config);
    // The message about the expired action is expected here. It is collected apart from the
    // fixture's own log, which has to stay empty.
    const LogCapture expiry;
    bool cut = false;
    level.frame = [&] {
        engine::Director::getInstance().step();
        // The search comes after the step, so a belt action is caught while it runs and before the
        // next frame can finish it. The flag limits this to one action in the whole level.
        level.board().gameActions.forEach([&](GameBoardActionDataSet& action) {
            if (cut || !action.is(GameItemActionType::ConveyorFloor) || action.phase != ActionPhase::Running)
                return;
            action.countdown = -1; // it ends in the next frame, without its rebuild step
            cut = true;
        });
    };
    int rests = 0;
    // The move that ended so has left its own cell behind; the next moves of the belt mend it.
    EXPECT_TRUE(level.play(Bot::Style::Greedy, [&] {
        // The first rest comes before any move and the second may still show the cell left behind,
        // so the display is held to the model from the third rest on.
        if (++rests > 2) {
            EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty()) << "rest " << rests;
        }
    }));
    EXPECT_TRUE(cut);
    EXPECT_EQ(expiry.count("was not answered in time"), 1);
    // A rest comes before each move, so four rests show that all four moves were played and the
    // cut action did not block the level.
    EXPECT_EQ(rests, config.moveLimit);
}

TEST_F(BoardView, AnIngredientIsReportedAlsoFromAnExitWithoutAHat)
{
    LevelConfig config = textLevel({"2+src ing 4+src 5+src", "1 1+exit 5 6", "3 2 1 3", "3 4 6 5"}, "Dropdown");
    config.ingredients = 2;
    ViewedLevel level(config);
    ASSERT_TRUE(level.runToRest());
    // The 1 from (2,2) goes up to (1,2) and completes three in row 1. The ingredient at (0,1) then
    // drops onto the exit at (1,1), and the order goes down from 2 to 1.
    ASSERT_TRUE(level.view().trySwapItem({1, 2}, {2, 2}));
    expectSettled(level);
    EXPECT_EQ(level.hud.hats, 0);
    EXPECT_EQ(level.hud.remainingOf(orders::kIngredient), 1);
}

TEST_F(BoardView, TheDigFieldScrollsInPlaceOfTheBoard)
{
    ViewedLevel level(soakLevel(5)); // one row deeper than the board
    // While the strip scrolls, it holds one child and the items are hidden. At rest the strip is
    // empty and the items are back.
    level.step(10);
    EXPECT_TRUE(level.view().getDigStrip().isVisibleInTree());
    EXPECT_EQ(level.view().getDigStrip().getChildrenCount(), 1);
    EXPECT_FALSE(level.view().getItemLayer().isVisible());
    ASSERT_TRUE(level.runToRest());
    EXPECT_EQ(level.view().getDigStrip().getChildrenCount(), 0);
    EXPECT_TRUE(level.view().getItemLayer().isVisibleInTree());
}

TEST_F(BoardView, AScrollDownTheDigFieldTakesItsTimeForEachRow)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    int arrivals = 0;
    // The field has two rows more than the board. Arrival between 33 and 39 frames means roughly
    // 18 frames for each row.
    level.view().getDigStrip().scrollMoreDigView(
        Grid<GameItemData>(kBoardRows + 2), Grid<GameBoardData>(kBoardRows + 2), [&] { ++arrivals; }, true);
    level.step(33);
    EXPECT_EQ(arrivals, 0);
    level.step(6);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BoardView, TheDigFieldComesUpInPlaceOfTheBoardAndIsThenBuiltIntoIt)
{
    // After the swap a move is left, and no reshuffle redraws the board.
    ViewedLevel level(digLevel(kLowDigGround, {"ground2 ground2 ground2 ground2", "4 3 4 3"}));
    ASSERT_TRUE(level.runToRest());
    ASSERT_TRUE(level.view().trySwapItem({0, 2}, {0, 3}));
    // The loop waits for the items to be hidden but gives up after 120 frames; the check after it
    // tells which of the two happened.
    for (int frame = 0; frame < 120 && level.view().getItemLayer().isVisible(); ++frame)
        level.step();
    EXPECT_FALSE(level.view().getItemLayer().isVisible());
    EXPECT_EQ(level.view().getDigStrip().getChildrenCount(), 1);
    EXPECT_FALSE(level.view().isTakingTouches());

    expectSettled(level);
    EXPECT_EQ(level.board().digScrollOffset, 2);
    // The colour at (0,2) would very likely differ after a reshuffle, which redraws the board and
    // could hide a field that was not built in properly.
    EXPECT_EQ((level.board().items[{0, 2}].color), AnimalTypeConfig::Color2) << "no reshuffle";
    EXPECT_EQ(level.view().getDigStrip().getChildrenCount(), 0);
    EXPECT_TRUE(level.view().getItemLayer().isVisibleInTree());
}

TEST_F(BoardView, LooseEffectsShowAndThenRemoveThemselves)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    ItemView& cell = level.view().getItemView({1, 1});
    const std::function<void()> effects[] = {
        [&] {
            cell.playFlyingBirdEffect({3, 3}, 1);
        },
        [&] { cell.playAnimationCoinDestroy_DestroyEffect(); },
        [&] {
            PropsView::playChangeAnimation(level.view(), cellCenter({1, 1}));
        },
    };
    for (const auto& play : effects) {
        // The loop variable refers into the array, so the difference of addresses is the index of
        // the effect.
        SCOPED_TRACE(&play - effects);
        play();
        level.step(10);
        EXPECT_GT(drive::countLooseNodes(level.view()), 0);
        for (int frame = 0; frame < 120 && drive::countLooseNodes(level.view()) > 0; ++frame)
            level.step();
        EXPECT_EQ(drive::countLooseNodes(level.view()), 0);
    }
}

TEST_F(BoardView, AHitRockIsDrawnByItsCrackWhichGoesOnWithWhatIsLeftOfIt)
{
    ViewedLevel level(smallBoardOver({"snow2 3 4 2"}));
    ASSERT_TRUE(level.runToRest());
    ItemView& cell = level.view().getItemView({4, 0});
    // This describes the first track of the rig, for example "rock_lv01 looping", or "nothing"
    // when the track is empty.
    const auto playing = [](cc::Rig& rig) {
        const engine::rig::TrackEntry* entry = rig.getState()->current(0);
        return entry ? entry->animation().name + (entry->isLooping() ? " looping" : "") : "nothing";
    };

    // Hit twice: the second crack replaces the first.
    const std::tuple<const char*, const char*, bool> hits[] = {{"rock_lv02_01", "rock_lv01 looping", true},
                                                               {"rock_lv01_00", "rock_lv00 looping", false}};
    for (const auto& [crack, rest, keepsItem] : hits) {
        SCOPED_TRACE(crack);
        level.view().showUseProp(PropId::Hammer);
        tap(level.pointOf({4, 0}));
        // On the first hit there is no effect yet, and on the second it is the one from the first.
        // In both cases a change of the sprite shows that the hammer has struck.
        const engine::WeakPtr<Node> before = cell.getItemSprite(ItemSpriteType::RockEffect);
        for (int frame = 0; frame < 120 && cell.getItemSprite(ItemSpriteType::RockEffect) == before; ++frame)
            level.step();
        auto* rock = dynamic_cast<cc::Rig*>(cell.getItemSprite(ItemSpriteType::RockEffect));
        ASSERT_NE(rock, nullptr);
        EXPECT_EQ(playing(*rock), crack);

        expectSettled(level);
        level.step(4 * 60);
        // The same rig must still be there four seconds later, now with its resting animation, so
        // the crack is not exchanged for another node when it ends.
        ASSERT_EQ(cell.getItemSprite(ItemSpriteType::RockEffect), rock);
        EXPECT_EQ(rock->getParent(), &level.view().getItemLayer());
        EXPECT_EQ(playing(*rock), rest);
        EXPECT_EQ((level.board().items[{4, 0}].itemType == GameItemType::Snow), keepsItem);
        EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
    }
}

TEST_F(BoardView, AHitRockThatABeltCarriesTakesItsCrackAlong)
{
    // The four belt cells form a closed ring: right from (4,0), down from (4,1), left from (5,1)
    // and up from (5,0).
    ViewedLevel level(smallBoardOver({"snow2+beltR 1+beltD 2 4", "5+beltU 6+beltL 3 1"}));
    ASSERT_TRUE(level.runToRest());
    level.view().showUseProp(PropId::Hammer);
    tap(level.pointOf({4, 0}));
    expectSettled(level);
    // The hammer has not moved the belt, so the cracked rock is still in its first cell. The swap
    // below makes the move that carries it on to (4,1).
    ASSERT_NE(level.view().getItemView({4, 0}).getItemSprite(ItemSpriteType::RockEffect), nullptr);

    ASSERT_TRUE(level.view().trySwapItem({1, 1}, {2, 1}));
    expectSettled(level);
    EXPECT_EQ(describe(level.board().items[{4, 1}]), "snow1");
}

TEST_F(BoardView, AnItemThatItsCellDoesNotDrawGoesWithoutAnEffectAndKeepsItsCovers)
{
    ViewedLevel level(smallBoardOver({"2+lock venom 4 5-"}));
    ASSERT_TRUE(level.runToRest());
    const Node& items = level.view().getItemLayer();
    ItemView& locked = level.view().getItemView({4, 0});
    ItemView& venom = level.view().getItemView({4, 1});
    ItemView& animal = level.view().getItemView({4, 2});
    ItemView& line = level.view().getItemView({4, 3});
    ItemView& drawn = level.view().getItemView({3, 0});
    // As if they were drawn elsewhere.
    for (ItemView* cell : {&locked, &venom, &animal})
        cell->removeItemSprite(ItemSpriteType::Item);
    locked.removeItemSprite(ItemSpriteType::Lock);
    const auto fillClip = [](ItemView& cell, ItemSpriteType clip) {
        return cell.replaceItemSprite(clip, Node::create());
    };

    // A colour bomb puts back what covers the item, as last seen, and forgets a flight to the cell.
    fillClip(locked, ItemSpriteType::ExitClipContent);
    locked.flyingSpriteIntoItem(level.view().getItemView({3, 1}));
    // The strong reference keeps the flight alive after the cell forgets it, so its parent can
    // still be checked.
    const engine::RefPtr<Node> flight = locked.getItemSprite(ItemSpriteType::Flight);
    ASSERT_NE(flight, nullptr);
    locked.playAnimationAnimalDestroyByBird(AnimalTypeConfig::Color2, true);
    EXPECT_EQ(locked.getItemSprite(ItemSpriteType::Item), nullptr);
    EXPECT_EQ(locked.getItemSprite(ItemSpriteType::ExitClipContent), nullptr);
    EXPECT_EQ(locked.getItemSprite(ItemSpriteType::Flight), nullptr);
    // The cell gives up its hold on the flight but leaves the node in the layer. The test removes
    // it itself, or it would count as loose at the end.
    EXPECT_EQ(flight->getParent(), &items);
    const Node* lock = locked.getItemSprite(ItemSpriteType::Lock);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getParent(), &items);
    flight->removeFromParent();
    // Only a cell that did not draw the item is built anew, and loses what was coming in.
    const Node* coming = fillClip(drawn, ItemSpriteType::ExitClipContent);
    drawn.playAnimationAnimalDestroyByBird(AnimalTypeConfig::Color3, true);
    EXPECT_EQ(drawn.getItemSprite(ItemSpriteType::Item), nullptr);
    EXPECT_EQ(drawn.getItemSprite(ItemSpriteType::ExitClipContent), coming);
    drawn.cleanClippingSpriteOfItem();

    int spread = 0;
    venom.playVenomSpreadEffect({0, 1}, [&] { ++spread; });
    // No frame has run, so the callback must come at once when there is no item to spread from.
    // Whoever waits for it would otherwise wait for good.
    EXPECT_EQ(spread, 1);
    EXPECT_EQ(venom.getItemSprite(ItemSpriteType::SpreadEffect), nullptr);
    // A match empties both clips of the cell, whatever its item is.
    for (ItemView* cell : {&animal, &line}) {
        fillClip(*cell, ItemSpriteType::ExitClipContent);
        fillClip(*cell, ItemSpriteType::EntranceClipContent);
        cell->playAnimationAnimalDestroy(AnimalTypeConfig::Color4, false);
        EXPECT_EQ(cell->getItemSprite(ItemSpriteType::ExitClipContent), nullptr);
        EXPECT_EQ(cell->getItemSprite(ItemSpriteType::EntranceClipContent), nullptr);
    }
    const Node* special = line.getItemSprite(ItemSpriteType::Item);
    ASSERT_NE(special, nullptr) << "a line stays while it goes off";
    EXPECT_EQ(special->getParent(), &items);
    EXPECT_EQ(drive::countLooseNodes(level.view()), 0);
}

TEST_F(BoardView, TheCheckSeesAStaleDisplayAndARebuildMendsIt)
{
    ViewedLevel level(textLevel(kSmallBoard));
    ASSERT_TRUE(level.runToRest());
    // Four neighbouring cells each get a different fault: a wrong colour, a lock that is not
    // drawn, a shifted sprite and a furball that the model does not have. No step follows, so
    // nothing can mend them before the check.
    level.board().items[{0, 0}].color = AnimalTypeConfig::Color6;
    level.board().items[{0, 1}].addLock();
    level.view().getItemView({0, 2}).getGameItemSprite()->setPosition(0, 0);
    level.view().getItemView({0, 3}).addFurballView(GameItemFurballType::Grey);
    EXPECT_THAT(drive::findDisagreements(level.view()),
                ElementsAre(HasSubstr("something else"), HasSubstr("is empty"), HasSubstr("out of place"),
                            HasSubstr("should be empty")));

    level.view().reInitByGameBoardLogic();
    EXPECT_THAT(drive::findDisagreements(level.view()), IsEmpty());
    EXPECT_EQ(drive::countLooseNodes(level.view()), 0);
}

TEST_F(BoardView, MayBeDroppedAtAnyMomentOfAMove)
{
    const int nodesBefore = Node::getLiveCount();
    // The lengths run from 5 to 498 frames, which gives 18 levels, each with its length as its
    // seed as well.
    for (int frames = 5; frames < 500; frames += 29) {
        ViewedLevel level(soakLevel(kLastMixedLevel), frames);
        ASSERT_TRUE(level.runToRest());
        drive::TouchBot bot(Bot::Style::Greedy, 1);
        // A swipe in progress is finished first, so that no touch is left down when the level is
        // dropped at the end of the round.
        for (int frame = 0; frame < frames || bot.isSwiping(); ++frame, level.step())
            bot.act(level.view());
    }
    // The nodes are counted after two more frames on the stage, with no level left.
    step(2);
    EXPECT_EQ(Node::getLiveCount(), nodesBefore);
}

} // namespace
