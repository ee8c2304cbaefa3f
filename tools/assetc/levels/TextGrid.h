#pragma once

#include "board/model/IntCoord.h"
#include "tools/assetc/core/Json.h"

namespace assetc {

/// A list of equally long rows of cells. Blanks part the cells of a row, and a "+" the symbols of a cell.
class TextGrid {
public:
    struct Symbol {
        IntCoord at;
        std::string text;
    };

    explicit TextGrid(const Json& source);

    int rows() const { return _rows; }
    int columns() const { return _columns; }
    /// Row by row, without those that equal one of the characters of `ignored`.
    std::vector<Symbol> symbols(std::string_view ignored) const;

    [[noreturn]] void fail(IntCoord at, const std::string& reason) const { failAt(_source, at, reason); }
    [[noreturn]] static void failAt(const Json& grid, IntCoord at, const std::string& reason);

private:
    Json _source;
    int _rows = 0;
    int _columns = 0;
    std::vector<Symbol> _symbols;
};

} // namespace assetc
