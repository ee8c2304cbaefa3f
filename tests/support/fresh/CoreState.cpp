// The engine's core: the clock, the log and its count of missing assets, the standard generator.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "tests/support/FreshState.h"

#include <cstdlib>

namespace {

void reset()
{
    engine::Clock::followSystem();
    engine::setLogSink({});
    engine::resetMissingAssetCount();
    std::srand(1); // as the C library starts
}

const bool added = test::FreshState::add(test::FreshState::Layer::Core, reset);

} // namespace
