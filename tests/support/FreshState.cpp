/*
 * Keeps the resets in a map whose sorted keys give restore() the order of the layers.
 */
#include "tests/support/FreshState.h"

#include <map>
#include <vector>

namespace test {
namespace {

std::map<FreshState::Layer, std::vector<FreshState::Reset>>& resets()
{
    // Built on first use, as other files' static initializers may call add() before this file's
    // own have run.
    static auto* resets = new std::map<FreshState::Layer, std::vector<FreshState::Reset>>;
    return *resets;
}

} // namespace

bool FreshState::add(Layer layer, Reset reset)
{
    resets()[layer].push_back(reset);
    return true;
}

void FreshState::restore()
{
    for (const auto& [layer, list] : resets())
        for (const Reset reset : list)
            reset();
}

} // namespace test
