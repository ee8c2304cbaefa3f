/*
 * Builds the starting board in one fixed sequence, each step working on what earlier ones left in
 * the shared GameBoardLogic. Tiles and plants come first, then the level's own items, whose
 * colours seed colorSet before it is trimmed or filled up to the wanted number. Open items are
 * then coloured at random until no line and a possible move result, within a limit on attempts.
 * Portals are joined before the conveyors that may run through them are checked, and both
 * conveyors and transmission links need the plants settled. The board must come in fresh, since
 * colorSet and ingredientProducers are added to and not cleared.
 */
#include "board/level/GameMapInitialLogic.h"

#include "board/level/LevelConfig.h"
#include "board/level/LevelMapManager.h"
#include "board/model/GameBoardLogic.h"
#include "board/rules/refresh/RefreshItemLogic.h"

#include <cstdlib>

namespace {

constexpr int kDefaultColorCount = 5;
// Both limits keep loading finite for a layout that no colouring can satisfy.
constexpr int kColoringAttempts = 10000;
constexpr int kDrawsPerItem = 101;

/// Fills the grids from the tiles, which may cover only a part of them.
void fillFromTiles(Grid<GameBoardData>& cells, Grid<GameItemData>& items, const TileRows& tiles)
{
    // Cells without a tile need a position too, because later steps look up their configuration by
    // item.position().
    for (const IntCoord at : cells.positions()) {
        cells[at].setPosition(at);
        items[at].setPosition(at);
    }
    for (const auto& row : tiles) {
        for (const TileMetaData& tile : row) {
            cells[tile.position()].initByConfig(tile);
            items[tile.position()].initByConfig(tile);
        }
    }
}

// Items whose colour or special the level has fixed are not open, so the colouring leaves them as
// they are.
bool isColorOpen(const GameItemData& item)
{
    return item.isColorful() && item.color == AnimalTypeConfig::None && item.special == AnimalTypeConfig::None;
}

/// False when every draw made a line of three; the last one then stays.
bool drawColor(GameBoardLogic& board, IntCoord at)
{
    for (int draw = 0; draw < kDrawsPerItem; ++draw) {
        board.items[at].color = board.randomColor();
        if (!board.checkMatchQuick(at, board.items[at].color))
            return true;
    }
    return false;
}

} // namespace

void GameMapInitialLogic::init(GameBoardLogic& board, const LevelConfig& config)
{
    initTileData(board, config);
    initColorAndSpecialData(board, config);
    initColorType(board, config.numberOfColours);
    calculateItemColors(board, config);
    initPortal(board, config);
    checkConveyors(board);
    checkItemBlock(board);
    initIngredientProducer(board);
    initTransmission(board, config);
}

void GameMapInitialLogic::initTileData(GameBoardLogic& board, const LevelConfig& config)
{
    fillFromTiles(board.cells, board.items, config.tileGrid);
    initRafflesias(board);
}

void GameMapInitialLogic::initRafflesias(GameBoardLogic& board)
{
    // The level's reader has removed a plant without room already; a config made otherwise, as a test makes one, loses
    // it here.
    Grid<uint8_t> taken(board.items.rowCount());
    for (GameItemData& item : board.items) {
        if (!item.rafflesia.isRoot())
            continue;
        // Of two plants that overlap, the one visited first keeps its cells and the other is
        // cleared.
        if (Rafflesia::takeRoom(taken, item.position())) {
            for (const Rafflesia::Type quarter : Rafflesia::kQuarters)
                board.checkRafflesia(item.position() + Rafflesia::offsetOf(quarter), quarter);
        } else {
            board.levelFaults->logOnce(board.levelId, "tileMap", "has a rafflesia without room for its four cells");
            item.rafflesia.clear();
            // With the plant gone, only another item can still fill the cell.
            item.isEmpty = item.itemType == GameItemType::None;
        }
    }
}

void GameMapInitialLogic::initColorAndSpecialData(GameBoardLogic& board, const LevelConfig& config)
{
    for (GameItemData& item : board.items) {
        item.initByAnimalDef(config.animalDefinition(item.position()));
        // Colours that the level places itself must be among those in play, so they enter the set
        // before any random one.
        if (item.itemType == GameItemType::Animal && item.color != AnimalTypeConfig::None)
            board.colorSet.insert(item.color);
    }
}

void GameMapInitialLogic::initColorType(GameBoardLogic& board, int numberOfColours)
{
    if (numberOfColours < 1) {
        logLevelFault(board.levelId, "numberOfColours", "is missing or below 1");
        numberOfColours = kDefaultColorCount;
    }
    // The cap also lets the filling loop below end: it draws from kColorCount colours and could
    // never collect more.
    board.numberOfColours = std::min(numberOfColours, kColorCount);

    auto& colors = board.colorSet;
    while (std::ssize(colors) > board.numberOfColours)
        colors.erase(std::prev(colors.end()));
    // A colour already in the set changes nothing, so the loop goes on until enough different ones
    // are in. With 3 fixed colours and 5 wanted, it runs until two new ones turn up.
    while (std::ssize(colors) < board.numberOfColours)
        colors.insert(AnimalTypeConfig(std::rand() % kColorCount + 1));
    board.colorList.assign(colors.begin(), colors.end());
}

void GameMapInitialLogic::calculateItemColors(GameBoardLogic& board, const LevelConfig& config)
{
    if (!hasDigField(board.modeId)) {
        _calculateItemColors(board, -1);
        return;
    }

    // The field is coloured as one tall board, so that no line of three straddles the board's lower edge.
    const int extraRows = int(config.digTileGrid.size());
    board.extraCells.reset(extraRows);
    board.extraItems.reset(extraRows);
    fillFromTiles(board.extraCells, board.extraItems, config.digTileGrid);
    // These items count their rows from 0, while the level's map lists them below the board: row 2
    // here is read at kBoardRows + 2.
    for (GameItemData& item : board.extraItems)
        item.initByAnimalDef(config.animalDefinition({kBoardRows + item.row, item.col}));
    board.cells.appendRows(board.extraCells, 0, extraRows);
    board.items.appendRows(board.extraItems, 0, extraRows);

    _calculateItemColors(board, kBoardRows);

    // The coloured rows have to be copied back before the board is cut to its own height, or their
    // colours would be lost. The cells need no copy, as colouring changes items only.
    board.extraItems.reset(0);
    board.extraItems.appendRows(board.items, kBoardRows, extraRows);
    board.cells.resize(kBoardRows);
    board.items.resize(kBoardRows);
}

void GameMapInitialLogic::_calculateItemColors(GameBoardLogic& board, int moveCheckRows)
{
    // Taken once before the first draw, because an item that has its colour no longer counts as
    // open. If nothing is open, no attempt and no move check is made.
    const std::vector<IntCoord> open = board.findItems(isColorOpen);
    for (int attempt = 0; attempt < kColoringAttempts && !open.empty(); ++attempt) {
        // Each attempt starts from uncoloured items, so that draws are not tested against
        // leftovers of the last one. An item with a dandelion keeps the colour it once drew.
        for (const IntCoord at : open)
            if (board.items[at].dandelion.empty())
                board.items[at].color = AnimalTypeConfig::None;
        // The test for openness passes over dandelion items coloured in an earlier attempt. One
        // item without a fitting colour fails the whole attempt.
        const bool isLineFree = std::ranges::all_of(
            open, [&](IntCoord at) { return !isColorOpen(board.items[at]) || drawColor(board, at); });
        if (isLineFree && !RefreshItemLogic::checkNeedRefresh(board, moveCheckRows))
            return;
    }
}

void GameMapInitialLogic::checkItemBlock(GameBoardLogic& board)
{
    for (const IntCoord at : board.cells.positions())
        board.checkItemBlock(at);
    board.updateFallingAndBlockStatus();
}

void GameMapInitialLogic::initIngredientProducer(GameBoardLogic& board)
{
    // A cell with both kinds of producer is still listed once.
    for (const GameBoardData& cell : board.cells)
        if (cell.producers.contains(TileConst::Producer) || cell.producers.contains(TileConst::IngredientProducer))
            board.ingredientProducers.push_back(cell.position());
}
