#pragma once

#include "tools/assetc/art/Page.h"

namespace assetc {

class Step;

/// Writes a <map> as a TMX file, with its ground as a JPEG beside it and its tiles cut from `page`. Gives the names of
/// the pictures that it shows.
std::set<std::string> compileTileMap(Step& step, const Element& map, const Element& defs, const Page& page);

} // namespace assetc
