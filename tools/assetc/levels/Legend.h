#pragma once

#include "tools/assetc/levels/Level.h"
#include "tools/assetc/levels/TargetNames.h"

#include <string_view>

namespace assetc {

/// What a symbol of a grid puts into its cell.
struct Mark {
    TileConst tile;
    AnimalTypeConfig colour = AnimalTypeConfig::None;
    AnimalTypeConfig special = AnimalTypeConfig::None;
};

using Legend = std::map<std::string, Mark>;

/// The symbols of the grids that only mark cells.
namespace legend {

const Legend& items();
const Legend& covers();
const Legend& floors();
const Legend& fences();
const Legend& producers();

} // namespace legend

/// Tiles that differ only in their layers, from the thinnest on, or in their kind.
namespace family {

using Tiles = std::vector<TileConst>;

Tiles run(TileConst first, TileConst last);

inline const Tiles kIce{TileConst::LightUp1, TileConst::LightUp2, TileConst::LightUp3, TileConst::LightUp4,
                        TileConst::LightUp5};
inline const Tiles kNotebooks{TileConst::Coin1, TileConst::Coin2, TileConst::Coin3};
inline const Tiles kRocks = run(TileConst::Snow1, TileConst::Snow5);
inline const Tiles kEarth = run(TileConst::DigGround1, TileConst::DigGround3);
inline const Tiles kJewels = run(TileConst::DigJewel1, TileConst::DigJewel3);
inline const Tiles kEggs = run(TileConst::Roost1, TileConst::Roost6);
inline const Tiles kConveyors = run(TileConst::ConveyorFirst, TileConst::ConveyorLast);
/// Those of the grid "covers".
inline const Tiles kCovers{TileConst::Lock, TileConst::GreyFurball, TileConst::BrownFurball, TileConst::Dandelion};

} // namespace family

} // namespace assetc
