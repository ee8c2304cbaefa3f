#pragma once

#include <functional>

/// Ends an animation or a pop-up that the board waits for. It is never empty. Whoever is given one calls it exactly
/// once, at once or later, also when there is nothing to show. A call after the board is gone does nothing.
using Completion = std::function<void()>;
