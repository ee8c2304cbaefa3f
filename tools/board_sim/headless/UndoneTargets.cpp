/*
 * Lists what a level still asks for, by reading the board's present state against the level's
 * configuration. The board's mode decides which kind of target is looked for; targets that lie in
 * cells go through one scan that turns board positions into the source's rows and columns, the
 * others are added by name alone. A Finder serves a single call: it borrows the board and the
 * configuration, collects the lines, and hands them over at the end.
 */
#include "tools/board_sim/headless/UndoneTargets.h"

#include "board/level/LevelConfig.h"
#include "board/level/Tools.h"
#include "board/model/GameBoardLogic.h"
#include "board/modes/SeaOrderMode.h"
#include "engine/core/Log.h"
#include "tools/assetc/levels/TargetNames.h"

namespace {

class Finder {
public:
    Finder(const GameBoardLogic& board, const LevelConfig& config) : _board(board), _config(config) {}

    std::vector<std::string> find()
    {
        switch (_board.modeId) {
        case GameModeId::LightUp:
            findCells("ice", [](const GameBoardData& cell, const GameItemData&) { return cell.lightUpLevel > 0; });
            break;
        case GameModeId::SeaOrder:
            findSeaAnimals();
            break;
        case GameModeId::DigMove:
            // The field moves up by the rows that are dug away.
            findCells("jewel", [](const GameBoardData&, const GameItemData& item) { return item.digJewelLevel > 0; },
                      {_board.digScrollOffset, 0});
            break;
        case GameModeId::DropDown:
            if (_board.ingredientsCollected < _board.ingredientTarget)
                _found.emplace_back("rabbits");
            break;
        case GameModeId::Order:
        case GameModeId::Boss:
            findOrders();
            break;
        default:
            _found.emplace_back("the first star");
        }
        // Moving the member out leaves the Finder without its list, so find() is meant to be
        // called once.
        return std::move(_found);
    }

private:
    /// `at` is a cell of the board; the source's rows and columns start where its grids lie on the board.
    void add(const std::string& target, IntCoord at)
    {
        // With a grid origin of row 2, column 1, the board's cell 3,4 is reported as row 1, column
        // 3.
        const IntCoord source = at - _config.gridOrigin;
        _found.push_back(engine::format("%s at row %d, column %d", target.c_str(), source.row, source.col));
    }

    /// `shift` is how far the cells have moved up since the level began.
    template <class IsUndone>
    void findCells(const std::string& target, IsUndone isUndone, IntCoord shift = {0, 0})
    {
        // The cell is looked up where it lies now, and only the reported position is shifted:
        // after 5 rows have been dug away, a jewel in row 2 is reported from row 7, less the
        // grid's origin.
        for (const IntCoord at : _board.cells.positions())
            if (_board.isUsed(at) && isUndone(_board.cells[at], _board.items[at]))
                add(target, at + shift);
    }

    void findSeaAnimals()
    {
        // The cast gives null when the mode object is of another class; the loop then runs over an
        // empty list and reports nothing.
        const auto* mode = dynamic_cast<const SeaOrderMode*>(_board.gameMode.get());
        for (const SeaAnimal& animal : mode ? mode->seaAnimals : std::vector<SeaAnimal>{})
            if (!animal.collected)
                add("sea animal", animal.topLeft());
    }

    void findOrders()
    {
        for (const GameItemOrderData& order : _board.orderList) {
            if (order.remaining() == 0)
                continue;
            // An order for all the gold is reported cell by cell, as each cell still without a
            // gold floor. A gold order with a number has no particular cells, so it is named once
            // like the other orders.
            if (order.key() == orders::kGold && asksForAllGold())
                findCells("gold", [](const GameBoardData& cell, const GameItemData&) { return !cell.hasGoldFloor; });
            else
                _found.push_back(nameOf(order.key()));
        }
    }

    bool asksForAllGold() const
    {
        // The configuration writes an order's key as numbers joined by underscores, so the key is
        // split and compared as kind and sub-kind. A count of 0 is what marks the order as one for
        // the whole board.
        const std::vector<int> gold{toInt(orders::kGold.kind), orders::kGold.subKind};
        return std::ranges::any_of(_config.orderList, [&](const Order& order) {
            return order.v == 0 && Tools::splitNumbers(order.k, "_") == gold;
        });
    }

    /// What the source cannot name: the order as the level file writes it.
    static std::string nameOf(OrderKey key)
    {
        const std::string name = assetc::nameOf(key);
        return name.empty() ? engine::format("order %d_%d", toInt(key.kind), key.subKind) : name;
    }

    const GameBoardLogic& _board;
    const LevelConfig& _config;
    std::vector<std::string> _found;
};

} // namespace

std::vector<std::string> undoneTargets(const GameBoardLogic& board, const LevelConfig& config)
{
    return Finder(board, config).find();
}
