#pragma once

#include "host/desktop/Options.h"

namespace host {

/// Runs the game in a window until that is closed or the game ends. Throws std::runtime_error with a line for the user.
void play(const Options& options);

} // namespace host
