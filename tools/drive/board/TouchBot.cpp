/*
 * Turns a swap chosen by the bot into three queued touches, which successive calls send to the
 * screen one at a time.
 */
#include "tools/drive/board/TouchBot.h"

#include "board/model/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "engine/scene/Director.h"

using enum engine::TouchPhase;

namespace drive {

bool TouchBot::act(GameBoardView& view)
{
    if (!isSwiping()) {
        // True also covers a busy view, so false is left for a board without a swap.
        if (!view.isTakingTouches())
            return true;
        GameBoardLogic& board = view.getBoardLogic();
        const std::optional<Swap> swap = _bot.choose(board);
        if (!swap)
            return false;
        const engine::Vec2 to = board.getGameItemWorldPosInView(swap->to);
        _touches = {{Began, board.getGameItemWorldPosInView(swap->from)}, {Moved, to}, {Ended, to}};
    }

    const auto [phase, point] = _touches.front();
    _touches.pop_front();
    const engine::View& screen = *engine::Director::getInstance().getView();
    // Queued points are in design units, hence the conversion.
    screen.handleTouch(phase, 0, screen.designToFrame(point));
    return true;
}

} // namespace drive
