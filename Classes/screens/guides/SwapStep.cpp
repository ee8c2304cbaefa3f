/*
 * Teaches one swap between two cells, with holes over the listed cells and an animation that may
 * shuttle along the path. touchBegan and touchMoved follow the drag through values kept on the
 * layer. When it reaches the other end, the drag is passed to the board as a real move and the
 * step completes. The path is looked up anew in each call, so it always belongs to the form now
 * open.
 */
#include "screens/guides/SwapStep.h"

#include "screens/game/UIFormGame.h"

namespace vorn {
namespace {

// The drag in progress, among the layer's values: the end of the path at which it began, and where exactly.
constexpr const char* kStartEnd = "flag";
constexpr const char* kStartX = "pos_x";
constexpr const char* kStartY = "pos_y";

} // namespace

SwapStep::End SwapStep::Path::endAt(engine::Vec2 point) const
{
    const IntCoord cell = hud.covertPosToIntCoord(point);
    return cell == first ? kFirst : cell == second ? kSecond : kNeither;
}

std::optional<SwapStep::Path> SwapStep::findPath() const
{
    UIFormGame* hud = findHud();
    const std::vector<IntCoord> cells = hud ? findCells(*hud, kPathCells) : std::vector<IntCoord>();
    if (cells.size() >= 2 && cells[0] != cells[1])
        return Path{*hud, cells[0], cells[1]};
    // An empty list means that findHud or findCells has already ended the guide, so only a list
    // that is too short or repeats its first cell is reported here.
    if (!cells.empty())
        giveUp("a path needs two cells");
    return std::nullopt;
}

void SwapStep::enter()
{
    const auto path = findPath();
    if (!path)
        return;
    Areas holes;
    if (isYes(kDimShown)) {
        holes = squaresOf(path->hud, findCells(path->hud, kHoleCells));
        if (holes.empty())
            return;
    }
    const engine::Vec2 from = path->hud.convertIntCoordToPos(path->first) + point(kPointerOffset);
    showOverlay(kLayout, holes, from);
    if (isYes(kShuttles))
        shuttleAnimation(from, path->hud.convertIntCoordToPos(path->second) + point(kPointerOffset), kShuttleSeconds);
}

bool SwapStep::touchBegan(engine::Touch& touch)
{
    const auto path = findPath();
    const End start = path && hasRun(kLeastFrames) ? path->endAt(touch.location) : kNeither;
    // Stored even when it is kNeither, so that a touch outside the path does not inherit the start
    // of an earlier drag.
    layer().setDataValueByName(kStartEnd, start);
    if (admit(start != kNeither, false)) {
        layer().setDataValueByName(kStartX, touch.location.x);
        layer().setDataValueByName(kStartY, touch.location.y);
    }
    return true;
}

void SwapStep::touchMoved(engine::Touch& touch)
{
    layer().setSwallowTouches(true);
    const int start = int(layer().getDataValueByName(kStartEnd));
    if (start == kNeither || isLocked() || !hasRun(kLeastFrames))
        return;
    const auto path = findPath();
    // The swap counts in both directions: a drag from the second cell has to reach the first.
    if (!path || path->endAt(touch.location) != (start == kFirst ? kSecond : kFirst))
        return;

    // The board gets the begin at the stored point and then the move, so it sees the whole drag.
    // The lock follows at once, so that further moves of the same finger do not repeat the swap.
    path->hud.handleTouchBegin({layer().getDataValueByName(kStartX), layer().getDataValueByName(kStartY)});
    path->hud.handleTouchMove(touch.location);
    lock();
    complete(kLayout);
}

} // namespace vorn
