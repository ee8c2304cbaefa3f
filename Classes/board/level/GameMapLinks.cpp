// The part of the board's set-up that joins cells: portals, conveyors and transmission links.

#include "board/level/GameMapInitialLogic.h"

#include "board/level/BaseTransmission.h"
#include "board/level/LevelConfig.h"
#include "board/model/GameBoardLogic.h"

#include <map>

namespace {

using Links = std::vector<std::shared_ptr<BaseTransmission>>;

/// A portal's points are (column, row).
IntCoord cellOfPoint(const std::vector<int>& point)
{
    return point.size() < 2 ? IntCoord{} : IntCoord{point[1], point[0]};
}

/// Takes the bit off every cell that the portal list has not joined to another.
void closeLoosePortals(GameBoardLogic& board, int bit, const std::set<IntCoord>& joined)
{
    for (GameBoardData& cell : board.cells) {
        if (!((cell.portal | cell.conveyorPortal) & bit) || joined.contains(cell.position()))
            continue;
        logLevelFault(board.levelId, "portals", "leaves a portal of the tile map without its other end");
        cell.portal &= ~bit;
        cell.conveyorPortal &= ~bit;
    }
}

/// A belt can neither leave the board nor pull a quarter out of a rafflesia.
bool canCarry(const GameBoardLogic& board, IntCoord cell)
{
    return board.isUsed(cell) && board.items[cell].rafflesia.empty();
}

std::vector<IntCoord> cellsOf(const BaseTransmission& link)
{
    std::vector<IntCoord> cells;
    for (int steps = 0; steps < int(link.getTransLength()); ++steps)
        cells.push_back(link.getStart() + stepAlong(link.getDirection()) * steps);
    return cells;
}

void joinLinks(const Links& links)
{
    for (const auto& link : links) {
        link->setLink({});
        for (const auto& next : links)
            if (link->getEndType() == next->getstartType())
                link->setLink(next->getStart());
    }
}

void layOut(GameBoardLogic& board, const BaseTransmission& link)
{
    const std::vector<IntCoord> cells = cellsOf(link);
    for (size_t index = 0; index < cells.size(); ++index) {
        const bool isLast = index + 1 == cells.size();
        const auto kind = index == 0 ? TransmissionType::First
                          : isLast   ? TransmissionType::Last
                                     : TransmissionType::Inner;
        const int tag = kind == TransmissionType::Last ? link.getEndType() : link.getstartType();
        board.cells[cells[index]].setTransmissionConfig(kind, link.getDirection(), tag,
                                                        isLast ? link.getLink() : cells[index + 1]);
    }
}

} // namespace

void GameMapInitialLogic::initPortal(GameBoardLogic& board, const LevelConfig& config)
{
    std::set<IntCoord> entrances;
    std::set<IntCoord> exits;
    for (const IntRows& points : config.portals) {
        const IntCoord entrance = points.empty() ? IntCoord{} : cellOfPoint(points.front());
        const IntCoord exit = points.size() < 2 ? IntCoord{0, 0} : cellOfPoint(points.back());
        if (!board.isUsed(entrance) || !board.isUsed(exit)) {
            logLevelFault(board.levelId, "portals", "has a portal that leads off the board");
            continue;
        }
        board.cells[entrance].addPassEnterInfo(exit);
        board.cells[exit].addPassExitInfo(entrance);
        entrances.insert(entrance);
        exits.insert(exit);
    }
    closeLoosePortals(board, GameBoardData::kPortalEntrance, entrances);
    closeLoosePortals(board, GameBoardData::kPortalExit, exits);
}

/// A belt cut short would take what the cell before the cut holds and drop it on the cell after it, move after move,
/// so the whole belt goes: every cell that leads into one that goes, or that one leads into.
void GameMapInitialLogic::checkConveyors(GameBoardLogic& board)
{
    std::multimap<IntCoord, IntCoord> joins; // both ways
    std::vector<IntCoord> cut;
    for (const GameBoardData& cell : board.cells) {
        if (cell.conveyor == TileConst::None)
            continue;
        const IntCoord next =
            cell.hasConveyorEnterPortal() ? cell.portalExit : cell.position() + cell.conveyorStepOut();
        joins.emplace(cell.position(), next);
        joins.emplace(next, cell.position());
        if (!canCarry(board, cell.position()) || !canCarry(board, next))
            cut.push_back(cell.position());
    }
    if (cut.empty())
        return;
    logLevelFault(board.levelId, "tileMap",
                  "has a conveyor that leads off the board or through a rafflesia, and loses its whole belt");
    for (std::vector<IntCoord> open = std::move(cut); !open.empty();) {
        const IntCoord at = open.back();
        open.pop_back();
        if (!board.isPosValid(at) || board.cells[at].conveyor == TileConst::None)
            continue;
        board.cells[at].conveyor = TileConst::None;
        board.cells[at].conveyorPortal = 0;
        for (auto [join, end] = joins.equal_range(at); join != end; ++join)
            open.push_back(join->second);
    }
}

void GameMapInitialLogic::initTransmission(GameBoardLogic& board, const LevelConfig& config)
{
    Links links;
    for (const int code : config.trans)
        links.push_back(BaseTransmission::create(code));

    // Dropping a link can leave another without the one that it led into.
    const auto leavesBoard = [&](const auto& link) {
        const auto isOpen = [&](IntCoord cell) { return canCarry(board, cell); };
        return link->getLink().isNone() || !std::ranges::all_of(cellsOf(*link), isOpen);
    };
    for (joinLinks(links); std::erase_if(links, leavesBoard) > 0; joinLinks(links))
        logLevelFault(board.levelId, "trans", "has a link that leads off the board or through a rafflesia");

    for (const auto& link : links)
        layOut(board, *link);
}
