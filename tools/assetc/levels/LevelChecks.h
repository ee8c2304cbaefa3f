#pragma once

namespace assetc {

class Json;
struct Level;

/// Refuses a level whose parts are each well formed, but do not work together. `source` is where the fault is reported.
void checkLevel(const Level& level, const Json& source);

} // namespace assetc
