#pragma once

#include <string>
#include <vector>

class GameBoardView;

namespace drive {

/// For a board that waits for a move: where its cells do not show what the model holds, one line each. It reads the
/// nodes that are drawn, and not what the view believes of them. A missing asset counts as a disagreement.
std::vector<std::string> findDisagreements(const GameBoardView& view);

/// The nodes among the items that are no cell's layer. Once all effects have ended, the hats are the only ones.
int countLooseNodes(const GameBoardView& view);

} // namespace drive
