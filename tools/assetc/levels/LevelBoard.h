#pragma once

namespace assetc {

class Json;
struct Level;

/// Lays out the level's cells from the source's grids and links. The level's settings have been read.
void readBoard(Level& level, const Json& source);

} // namespace assetc
