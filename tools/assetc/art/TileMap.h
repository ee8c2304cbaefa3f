#pragma once

#include "tools/assetc/art/Page.h"
#include "tools/assetc/core/NameTable.h"

namespace assetc {

class Step;

/// The animations of each skeleton of the art packs, by the skeleton's name.
using SkeletonAnimations = std::map<std::string, NameTable>;

/// Writes a <map> as a TMX file, with its ground as a JPEG beside it and its tiles cut from `page`. Gives the names of
/// the pictures that it shows. Its adornments are among `skeletons`.
std::set<std::string> compileTileMap(Step& step, const Element& map, const Element& defs, const Page& page,
                                     const SkeletonAnimations& skeletons);

} // namespace assetc
