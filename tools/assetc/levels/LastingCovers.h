#pragma once

#include "tools/assetc/levels/Level.h"

#include <optional>

namespace assetc {

/// A dandelion, an egg or a venom bottle. No match takes it, and a special's blast goes on past it (only a notebook
/// stops a sweep) but does nothing to it or to what lies under it.
struct LastingCover {
    const char* name;
    const char* grid; ///< the one that places it
};

std::optional<LastingCover> lastingCoverOf(const Level::Cell& cell);

/// Where the lasting covers of a level go, and which of them stay for good, as the board plays them.
///
/// After each move a belt moves what its ring holds a cell on, and a link what its loop holds, round and round: the
/// items with their covers, and the ice, gold, honey and paint under them, which so stay under the same cover. A
/// rabbits' exit, a collect floor and a sea animal stay where they are. A collect floor takes an animal of its colour
/// and the dandelion over it, and an exit takes a rabbit under one; nothing else takes a lasting cover away.
class LastingCovers {
public:
    explicit LastingCovers(const Level& level);

    /// The cells that what lies at `at` passes: those of its ring or loop, or `at` alone.
    std::set<IntCoord> pathOf(IntCoord at) const;
    /// The same cells in the order in which it passes them, from `at` on. Empty where a cell lies on a belt and a link,
    /// which together may take it round in any order.
    std::vector<IntCoord> roundOf(IntCoord at) const;
    /// There is a lasting cover at `at`, and nothing takes it away.
    bool staysForGood(IntCoord at) const;

private:
    /// The colours that the item at `at` may have: any of the level's where the board draws it or a crystal changes
    /// it, and that of the paint that goes round under it.
    std::set<AnimalTypeConfig> coloursAt(IntCoord at) const;
    bool isInFlower(IntCoord at) const;

    const Level& _level;
    std::multimap<IntCoord, IntCoord> _moves; ///< to the cell to which a belt or a link moves what a cell holds
};

} // namespace assetc
