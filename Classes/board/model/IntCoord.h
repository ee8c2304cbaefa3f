#pragma once

#include <compare>

/// A board position, or a step between two. Row 0 is the top row. A default-made one, (-1, -1), means "no cell".
/// Positions order row by row.
struct IntCoord {
    int row = -1;
    int col = -1;

    constexpr bool isNone() const { return row == -1 || col == -1; }

    constexpr auto operator<=>(const IntCoord&) const = default;
    constexpr IntCoord operator+(IntCoord step) const { return {row + step.row, col + step.col}; }
    constexpr IntCoord operator-(IntCoord step) const { return {row - step.row, col - step.col}; }
    constexpr IntCoord operator-() const { return {-row, -col}; }
    constexpr IntCoord operator*(int times) const { return {row * times, col * times}; }
};

/// The number of orthogonal steps between two cells.
constexpr int stepsBetween(IntCoord a, IntCoord b)
{
    const IntCoord step = a - b;
    return (step.row < 0 ? -step.row : step.row) + (step.col < 0 ? -step.col : step.col);
}

constexpr bool areNeighbours(IntCoord a, IntCoord b)
{
    return stepsBetween(a, b) == 1;
}
