/*
 * Follows what belts and links carry from cell to cell, to tell which lasting covers can never be
 * taken away. The constructor breaks belts and links down into single moves in one multimap, which
 * pathOf and roundOf then walk. staysForGood checks the cells of that path for flowers, collect
 * floors and exits. The level is kept by reference and must outlive the object, while the moves
 * are gathered once and do not follow later changes to it.
 */
#include "tools/assetc/levels/LastingCovers.h"

#include "tools/assetc/levels/Legend.h"

namespace assetc {
namespace {

using enum TileConst;

constexpr IntCoord kFlowerParts[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

/// The colour of the floor of a coloured family on the cell, or none.
std::optional<AnimalTypeConfig> floorColour(const Level::Cell& cell, TileConst first)
{
    // Needs the tiles of a family to follow each other in the order of the colours, without gaps.
    for (int colour = 1; colour <= kColorCount; ++colour)
        if (cell.has(first + (colour - 1)))
            return AnimalTypeConfig(colour);
    return std::nullopt;
}

} // namespace

std::optional<LastingCover> lastingCoverOf(const Level::Cell& cell)
{
    if (cell.has(Dandelion))
        return LastingCover{"a dandelion", "covers"};
    if (cell.hasAny(family::kEggs))
        return LastingCover{"an egg", "items"};
    if (cell.has(Octopus))
        return LastingCover{"a venom bottle", "items"};
    return std::nullopt;
}

LastingCovers::LastingCovers(const Level& level) : _level(level)
{
    _moves.insert(level.belts.begin(), level.belts.end());
    // A link's last cell leads to the first of the link whose door it names.
    for (const Level::Link& link : level.links) {
        // A run from (2, 1) to (2, 4) gives the step (0, 1) and moves from columns 1, 2 and 3; the
        // end cell gets its move after the loop. The run must be straight, or the loop would step
        // past its end.
        const IntCoord step{signOf(link.end.row - link.start.row), signOf(link.end.col - link.start.col)};
        for (IntCoord at = link.start; at != link.end; at = at + step)
            _moves.emplace(at, at + step);
        const auto next = std::ranges::find(level.links, link.nextDoor, &Level::Link::door);
        _moves.emplace(link.end, next == level.links.end() ? link.end : next->start);
    }
}

std::set<IntCoord> LastingCovers::pathOf(IntCoord at) const
{
    // The path also marks the visited cells, which ends the walk on a ring.
    std::set<IntCoord> path{at};
    for (std::vector<IntCoord> open{at}; !open.empty();) {
        const IntCoord from = open.back();
        open.pop_back();
        for (auto [move, end] = _moves.equal_range(from); move != end; ++move)
            if (path.insert(move->second).second)
                open.push_back(move->second);
    }
    return path;
}

std::vector<IntCoord> LastingCovers::roundOf(IntCoord at) const
{
    std::vector<IntCoord> round;
    for (IntCoord cell = at; round.empty() || cell != at;) {
        round.push_back(cell);
        // The size limit ends a walk that has entered a ring without `at` in it and so would never
        // come back.
        if (_moves.count(cell) > 1 || round.size() > _level.cells.size())
            return {};
        const auto move = _moves.find(cell);
        // A cell without a move leads back to `at`, so one that lies still gives a round of itself
        // alone.
        cell = move == _moves.end() ? at : move->second;
    }
    return round;
}

bool LastingCovers::staysForGood(IntCoord at) const
{
    const Level::Cell& cell = _level.cells.at(at);
    if (!lastingCoverOf(cell))
        return false;
    const std::set<IntCoord> path = pathOf(at);
    // A flower stops the belt cells before it, and the belt then drops what it brings them.
    if (std::ranges::any_of(path, [this](IntCoord passed) { return isInFlower(passed); }))
        return false;
    const std::set<AnimalTypeConfig> colours = coloursAt(at);
    const auto takesIt = [&](IntCoord passed) {
        const Level::Cell& floor = _level.cells.at(passed);
        const std::optional<AnimalTypeConfig> collected = floorColour(floor, CollectFloor1);
        // The colours and the rabbit are those of the starting cell, since they travel with the
        // cover, while the floors are looked up on each cell passed.
        return (collected && colours.contains(*collected)) || (cell.has(Ingredient) && floor.has(DropExit));
    };
    return !cell.has(Dandelion) || std::ranges::none_of(path, takesIt);
}

std::set<AnimalTypeConfig> LastingCovers::coloursAt(IntCoord at) const
{
    const Level::Cell& cell = _level.cells.at(at);
    std::set<AnimalTypeConfig> colours;
    if (cell.has(Animal) && isColor(cell.colour))
        colours.insert(cell.colour);
    else if ((cell.has(Animal) && cell.special == AnimalTypeConfig::None) || cell.has(Crystal))
        colours = _level.colours;
    // An item without any possible colour, such as a colourless special, gains none from the
    // paint.
    if (const std::optional<AnimalTypeConfig> paint = floorColour(cell, DyeFloor1); paint && !colours.empty())
        colours.insert(*paint);
    return colours;
}

bool LastingCovers::isInFlower(IntCoord at) const
{
    // Tries the cell itself and those to its left, above and diagonally above as the flower's
    // root: from (4, 4), the part (1, 1) finds a flower at (3, 3). A root may fall on a hole or
    // off the board, hence `find`.
    return std::ranges::any_of(kFlowerParts, [&](IntCoord part) {
        const auto root = _level.cells.find(at - part);
        return root != _level.cells.end() && root->second.has(Rafflesia1);
    });
}

} // namespace assetc
