#pragma once

#include "tests/board/support/TextBoard.h"

#include <gmock/gmock.h>

namespace test {

/// The rows, and apart from them a move that keeps the level going.
inline LevelConfig withSpareMove(Rows rows, const std::string& mode = "Classicmoves")
{
    rows.insert(rows.end(), {"#", "5 5 6 5"});
    return textLevel(rows, mode);
}

/// A level that has been opened and has come to rest.
struct OpenBoard : TextBoard {
    explicit OpenBoard(const LevelConfig& config) : TextBoard(config) { EXPECT_TRUE(open()); }

    /// The move of a first row that begins "1 1 2 1".
    void matchFirstRow() { swap({0, 2}, {0, 3}); }
    std::string row(int index) const { return dump().at(index); }
};

} // namespace test
