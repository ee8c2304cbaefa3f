/*
 * Turns a swapped pair into a queued plan or into immediate detonations. combine picks one handler
 * from the two items as they lie after the swap. Pairs with a colour bomb or a butterfly, and two
 * wraps, queue a plan; two lines, or a wrap and a line, go to BombItemLogic at once. Each pair
 * also counts towards the order list.
 */
#include "board/rules/swap/SpecialMatchLogic.h"

#include "board/rules/RuleTools.h"
#include "board/rules/bomb/BombItemLogic.h"
#include "board/rules/plans/PlanFrames.h"
#include "board/rules/plans/PlanPower.h"

using enum AnimalTypeConfig;
using Kind = GameItemActionType;

namespace {

// Flat points, added once at one cell. Pairs with a colour bomb or a butterfly add none here.
constexpr int kSingleSpecialPoints = 200;
constexpr int kLineLinePoints = 500;
constexpr int kWrapLinePoints = 1000;
constexpr int kWrapWrapPoints = 1500;

void countOrders(GameBoardLogic& board, IntCoord at, std::initializer_list<OrderKey> keys)
{
    for (const OrderKey key : keys)
        board.tryDoOrderList(at, key);
}

/// The two specials are used up: the destroy step must not set them off again.
void markTriggered(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    board.items[first].isTriggered = true;
    board.items[second].isTriggered = true;
}

// Returns the queued plan itself, so that a caller can still fill in `value`, whose meaning
// depends on the kind: ColorClear keeps a colour there, LineButterfly the line, and the kinds from
// spreadSpecial the special, with the colour in `colour`.
GameBoardActionDataSet& queuePair(GameBoardLogic& board, Kind kind, int frames, IntCoord first, IntCoord second,
                                  float power)
{
    GameBoardActionDataSet& plan = queuePlan(board, kind, frames, first, second);
    plan.state = ActionState::Pass;
    plan.power = power;
    return plan;
}

// A special need not have a colour of its own; the board then names the one to take.
AnimalTypeConfig colourToTake(const GameBoardLogic& board, IntCoord at)
{
    const AnimalTypeConfig colour = board.items[at].color;
    return colour != None ? colour : board.getBirdEliminateColor();
}

void spreadSpecial(GameBoardLogic& board, Kind kind, IntCoord bird, IntCoord special, float power, OrderKey order)
{
    GameBoardActionDataSet& plan = queuePair(board, kind, planFrames::kColorBomb, bird, special, power);
    plan.colour = colourToTake(board, special);
    plan.value = toInt(board.items[special].special);
    countOrders(board, bird, {orders::kColorBomb, order});
}

void combineWithBird(GameBoardLogic& board, IntCoord bird, IntCoord other)
{
    switch (board.items[other].special) {
    case ColorBomb:
        return SpecialMatchLogic::birdAndBird(board, bird, other);
    case Wrap:
        return SpecialMatchLogic::birdAndWrap(board, bird, other);
    case RowLine:
    case ColumnLine:
        return SpecialMatchLogic::birdAndLine(board, bird, other);
    case Butterfly:
        return SpecialMatchLogic::birdAndButterfly(board, bird, other);
    default:
        return SpecialMatchLogic::birdAndColor(board, bird, other);
    }
}

} // namespace

bool SpecialMatchLogic::canCombine(const GameItemData& a, const GameItemData& b)
{
    return (isSpecial(a.special) && isSpecial(b.special)) || (a.isColorBomb() && isColor(b.color)) ||
           (b.isColorBomb() && isColor(a.color));
}

// Expects a pair that canCombine accepts, with the contents already exchanged, so the dragged item
// lies at `to`. Two plain items would fall through to the last branch and be handled as
// butterflies.
void SpecialMatchLogic::combine(GameBoardLogic& board, IntCoord from, IntCoord to)
{
    // Colour bombs are taken out first, because the branches below only tell lines, wraps and
    // butterflies apart. Of two bombs, the one at `to` leads.
    if (board.items[to].isColorBomb())
        return combineWithBird(board, to, from);
    if (board.items[from].isColorBomb())
        return combineWithBird(board, from, to);

    // Lines order before wraps, and wraps before butterflies.
    const auto [lesser, greater] = std::minmax(board.items[from].special, board.items[to].special);
    // If `greater` is a line, `lesser` is one too; if it is a wrap, `lesser` is a line or a wrap.
    // What is left has a butterfly: RowLine with Butterfly reaches lineAndButterfly, and `lesser`
    // tells it which line to carry.
    if (isLine(greater))
        lineAndLine(board, from, to);
    else if (greater == Wrap)
        isLine(lesser) ? wrapAndLine(board, to, from) : wrapAndWrap(board, to, from);
    else if (isLine(lesser))
        lineAndButterfly(board, to, from, lesser);
    else
        lesser == Wrap ? wrapAndButterfly(board, to, from) : butterflyAndButterfly(board, to, from);
}

void SpecialMatchLogic::birdAndBird(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    queuePair(board, Kind::ColorColor, planFrames::kPair, first, second, planPower::kBirdBird);
    // Each bomb counts at its own cell, and the pair once more at `first`.
    countOrders(board, first, {orders::kColorBomb});
    countOrders(board, second, {orders::kColorBomb});
    countOrders(board, first, {orders::kColorBombColorBomb});
}

void SpecialMatchLogic::birdAndWrap(GameBoardLogic& board, IntCoord bird, IntCoord wrap)
{
    spreadSpecial(board, Kind::ColorWrap, bird, wrap, planPower::kBirdWrap, orders::kColorBombWrap);
}

void SpecialMatchLogic::birdAndLine(GameBoardLogic& board, IntCoord bird, IntCoord line)
{
    spreadSpecial(board, Kind::ColorLine, bird, line, planPower::kBirdLine, orders::kColorBombLine);
}

void SpecialMatchLogic::birdAndButterfly(GameBoardLogic& board, IntCoord bird, IntCoord butterfly)
{
    spreadSpecial(board, Kind::ColorButterfly, bird, butterfly, planPower::kBirdWrap, orders::kColorBombWrap);
}

void SpecialMatchLogic::birdAndColor(GameBoardLogic& board, IntCoord bird, IntCoord item)
{
    const AnimalTypeConfig colour = colourToTake(board, item);
    queuePair(board, Kind::ColorClear, planFrames::kColorBomb, bird, item, planPower::kBirdColor).value = toInt(colour);
    countOrders(board, bird, {orders::kColorBomb});
}

void SpecialMatchLogic::lineAndLine(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    board.addScoreAction(kLineLinePoints, first);
    const Detonation how{.power = planPower::kLineLine, .noScore = true};
    // The lines' own directions are not read: the pair gives one row and one column, which cross
    // at `second`. With the cells in row 3, columns 2 and 3, the row goes off at `first` and the
    // column at `second`. With them stacked in rows 3 and 4, `first` takes the column and `second`
    // the row.
    const bool sideBySide = first.row == second.row;
    BombItemLogic::bombItemToChange(board, sideBySide ? first : second, RowLine, how);
    BombItemLogic::bombItemToChange(board, sideBySide ? second : first, ColumnLine, how);
    countOrders(board, first, {orders::kLineLine});
    markTriggered(board, first, second);
}

void SpecialMatchLogic::wrapAndLine(GameBoardLogic& board, IntCoord centre, IntCoord other)
{
    board.addScoreAction(kWrapLinePoints, centre);
    countOrders(board, other, {orders::kLine});
    countOrders(board, centre, {orders::kWrap, orders::kWrapLine});

    // Covers the centre and its neighbour on either side. With the centre at row 4, column 4,
    // RowLine goes off in rows 3, 4 and 5, and ColumnLine in columns 3, 4 and 5, whichever way the
    // swapped line pointed.
    const auto sweepThree = [&](AnimalTypeConfig line, IntCoord step) {
        for (const IntCoord at : {centre + step, centre, centre - step})
            BombItemLogic::bombItemToChange(board, at, line, {.own = false, .power = planPower::kWrapLine});
    };
    sweepThree(RowLine, stepAcross(TileSide::Down));
    sweepThree(ColumnLine, stepAcross(TileSide::Left));
    markTriggered(board, centre, other);
}

void SpecialMatchLogic::wrapAndWrap(GameBoardLogic& board, IntCoord centre, IntCoord other)
{
    board.addScoreAction(kWrapWrapPoints, centre);
    countOrders(board, centre, {orders::kWrap});
    countOrders(board, other, {orders::kWrap});
    countOrders(board, centre, {orders::kWrapWrap});
    markTriggered(board, centre, other);
    // Unlike the plans from queuePair, this one keeps the state and power that queuePlan gave it.
    queuePlan(board, Kind::WrapWrap, planFrames::kDoubleWrap, centre, other);
}

void SpecialMatchLogic::lineAndButterfly(GameBoardLogic& board, IntCoord first, IntCoord second, AnimalTypeConfig line)
{
    queuePair(board, Kind::LineButterfly, planFrames::kPair, first, second, planPower::kCarried).value = toInt(line);
    countOrders(board, first, {orders::kButterfly, orders::kLine, orders::kLineButterfly});
}

void SpecialMatchLogic::wrapAndButterfly(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    queuePair(board, Kind::WrapButterfly, planFrames::kPair, first, second, planPower::kCarried);
    countOrders(board, first, {orders::kButterfly, orders::kWrap, orders::kWrapButterfly});
}

void SpecialMatchLogic::butterflyAndButterfly(GameBoardLogic& board, IntCoord first, IntCoord second)
{
    queuePair(board, Kind::ButterflyButterfly, planFrames::kPair, first, second, planPower::kPlain);
    countOrders(board, first, {orders::kButterfly});
    countOrders(board, second, {orders::kButterfly});
    countOrders(board, first, {orders::kButterflyButterfly});
}

void SpecialMatchLogic::magicColorSwapBomb(GameBoardLogic& board, IntCoord at)
{
    // The bonus stands in for the detonation's own points, which noScore holds back.
    board.addScoreAction(kSingleSpecialPoints, at);
    BombItemLogic::BombItem(board, at, {.power = planPower::kPlain, .noScore = true});
}
