/*
 * Splits the row strings of a JSON list into symbols once, in the constructor; later queries only
 * copy and filter that list.
 */
#include "tools/assetc/levels/TextGrid.h"

#include <sstream>

namespace assetc {

TextGrid::TextGrid(const Json& source) : _source(source)
{
    for (const Json& row : source.items()) {
        std::istringstream cells(row.string());
        int column = 0;
        for (std::string cell; cells >> cell; ++column) {
            std::istringstream symbols(cell);
            // "a+b" gives two symbols at the same place, and "a++b" an empty one between them.
            for (std::string symbol; std::getline(symbols, symbol, '+');)
                _symbols.push_back({{_rows, column}, symbol});
        }
        // Until this line `_rows` is the zero-based index of the row being read. The first row
        // sets the width.
        if (_rows++ == 0)
            _columns = column;
        else if (column != _columns)
            row.fail("has " + std::to_string(column) + " cells, and the first row has " + std::to_string(_columns));
    }
}

std::vector<TextGrid::Symbol> TextGrid::symbols(std::string_view ignored) const
{
    std::vector<Symbol> symbols = _symbols;
    std::erase_if(symbols, [&](const Symbol& symbol) {
        // A longer symbol stays, even when `ignored` contains its text.
        return symbol.text.size() == 1 && ignored.find(symbol.text) != std::string_view::npos;
    });
    return symbols;
}

void TextGrid::failAt(const Json& grid, IntCoord at, const std::string& reason)
{
    grid.fail("row " + std::to_string(at.row) + ", column " + std::to_string(at.col) + ": " + reason);
}

} // namespace assetc
