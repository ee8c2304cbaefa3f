#pragma once

#include "tools/assetc/art/Page.h"
#include "tools/assetc/core/NameTable.h"

namespace assetc {

class PixelBudget;
class Step;

/// The animations of each skeleton of the art packs, by the skeleton's name.
using SkeletonAnimations = std::map<std::string, NameTable>;

/// What the objects of a map may name.
struct MapNames {
    SkeletonAnimations skeletons;
    NameTable particleGroups{""};
};

/// Writes a <map> as a TMX file, with its ground as a JPEG beside it, drawn from the `budget` of its pack, and its
/// tiles cut from `page`. Gives the names of the pictures that it shows. Its adornments are among the `names`.
std::set<std::string> compileTileMap(Step& step, const Element& map, const Element& defs, const Page& page,
                                     const MapNames& names, PixelBudget& budget);

} // namespace assetc
