#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace assetc {

/// The content of "gamedata.bin". The game addresses tables, rows and columns by position.
struct GameDataFile {
    enum class Kind { String, Int, Pair, Animation, Short };
    using Pair = std::array<int, 2>;
    using Cell = std::variant<std::string, int, Pair>;

    struct Link {
        int table = 0;
        int row = 0;
        int value1 = 0;
        int value2 = 0;
    };

    struct Row {
        /// One for each column, of its kind.
        std::vector<Cell> cells;
        std::vector<Link> links;
    };

    struct Table {
        std::string name;
        std::vector<Kind> columns;
        std::vector<Row> rows;
    };

    std::string bytes() const;

    std::vector<Table> tables;
};

} // namespace assetc
