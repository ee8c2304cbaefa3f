#pragma once

#include <functional>

/// The loading curtain over the running scene. Each half calls `then` when it is over, at once if it has no picture.
namespace curtain {

/// It stays closed, and leaves with its scene.
void close(std::function<void()> then);
void open(std::function<void()> then);

} // namespace curtain
