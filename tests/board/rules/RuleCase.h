#pragma once

#include "tests/board/support/TextBoard.h"

#include <gtest/gtest.h>

namespace test {

using Trigger = std::function<void(TextBoard&)>;

/// Something happens on a small board without producers; then the rules run until it rests.
struct RuleCase {
    std::string name;
    Rows before;
    Trigger trigger;
    Rows after;
    int score;
    /// How often each of these events was counted.
    std::vector<std::pair<OrderKey, int>> orders = {};
    std::string mode = "Classicmoves";
};

inline const std::string kLightUpMode = "Lightup";

Trigger swapping(IntCoord from, IntCoord to);
/// The item is hit, so that a special goes off.
Trigger hitting(IntCoord at);
/// The runs that the board was written with are matched.
void matchAll(TextBoard& board);

/// Lays two layers of sand on each of the cells, and has the board count sand for an order.
void laySand(TextBoard& board, const std::vector<IntCoord>& cells);
/// The layers of sand on the board, and the actions queued to show them go.
int countSand(const TextBoard& board);
int countSandActions(TextBoard& board);

/// Also expects the board to be left without a moving or marked item, and with true blocked flags.
void expectOutcomes(const std::vector<RuleCase>& cases);
void expectAtRest(const TextBoard& board);

} // namespace test
