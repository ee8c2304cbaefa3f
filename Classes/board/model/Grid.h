#pragma once

#include "board/model/IntCoord.h"

#include <cassert>
#include <span>
#include <vector>

inline constexpr int kBoardRows = 9;
inline constexpr int kBoardCols = 9;
/// The side of a cell in board-view units.
inline constexpr int kCellSize = 70;

/// A cell's place when the cells are counted row by row.
constexpr int cellIndex(IntCoord at)
{
    return at.row * kBoardCols + at.col;
}

/// The positions of a rectangle of cells, row by row. Both corners are included.
class CellRange {
public:
    struct Iterator {
        IntCoord at;
        int left;
        int right;

        constexpr IntCoord operator*() const { return at; }
        constexpr bool operator==(const Iterator&) const = default;
        constexpr Iterator& operator++()
        {
            at = at.col < right ? IntCoord{at.row, at.col + 1} : IntCoord{at.row + 1, left};
            return *this;
        }
    };

    constexpr CellRange(IntCoord topLeft, IntCoord bottomRight) : _first(topLeft), _last(bottomRight) {}
    constexpr Iterator begin() const { return {_first, _first.col, _last.col}; }
    constexpr Iterator end() const { return {{_last.row + 1, _first.col}, _first.col, _last.col}; }

private:
    IntCoord _first;
    IntCoord _last;
};

/// One value per cell, nine columns wide. A board's grids are nine rows high, except while a dig field is coloured.
/// Iterating yields the values row by row; positions() yields their cells. For flags use a Grid<uint8_t>.
template <class T>
class Grid {
public:
    explicit Grid(int rows = kBoardRows) : _values(rows * kBoardCols) {}

    int rowCount() const { return int(_values.size()) / kBoardCols; }
    CellRange positions() const { return {{0, 0}, {rowCount() - 1, kBoardCols - 1}}; }
    bool contains(IntCoord at) const
    {
        return at.row >= 0 && at.row < rowCount() && at.col >= 0 && at.col < kBoardCols;
    }

    T& operator[](IntCoord at)
    {
        assert(contains(at));
        return _values[cellIndex(at)];
    }
    const T& operator[](IntCoord at) const
    {
        assert(contains(at));
        return _values[cellIndex(at)];
    }
    /// Null outside the grid.
    T* find(IntCoord at) { return contains(at) ? &_values[cellIndex(at)] : nullptr; }
    const T* find(IntCoord at) const { return contains(at) ? &_values[cellIndex(at)] : nullptr; }

    auto begin() { return _values.begin(); }
    auto end() { return _values.end(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

    /// Makes it `rows` rows of default values.
    void reset(int rows = kBoardRows) { _values.assign(rows * kBoardCols, T{}); }
    /// Adds or drops rows at the bottom.
    void resize(int rows) { _values.resize(rows * kBoardCols); }
    /// Copies `count` rows of `other`, from `firstRow` on, below the last row.
    void appendRows(const Grid& other, int firstRow, int count)
    {
        const auto rows = std::span(other._values).subspan(firstRow * kBoardCols, count * kBoardCols);
        _values.insert(_values.end(), rows.begin(), rows.end());
    }

private:
    std::vector<T> _values;
};
