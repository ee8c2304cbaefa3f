#pragma once

#include "board/model/IntCoord.h"
#include "board/model/RandomObject.h"

#include <optional>
#include <string_view>

class GameBoardLogic;

struct Swap {
    IntCoord from;
    IntCoord to;
};

/// Picks the player's moves. It has a generator of its own, and leaves the board and its generators as they are.
class Bot {
public:
    enum class Style {
        Random, ///< any swap that works
        Greedy, ///< the one that does most for the level's target, without looking ahead
    };

    /// "random" or "greedy".
    static std::optional<Style> styleNamed(std::string_view name);

    Bot(Style style, int seed) : _style(style) { _random.randSeed(seed); }

    /// Nothing when no swap works.
    std::optional<Swap> choose(GameBoardLogic& board);

private:
    Style _style;
    RandomObject _random;
};
