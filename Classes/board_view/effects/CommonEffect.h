#pragma once

#include "board/model/BoardTypes.h"
#include "board/outside/Completion.h"

#include <vector>

namespace engine {
class Node;
}

/// The particle effects of the specials. Each removes itself, and is null when its particle group is missing.
class CommonEffect {
public:
    static engine::Node* buildLineEffect();
    static engine::Node* buildColumnEffect();
    static engine::Node* buildWrapEffect();
    static engine::Node* buildWrapWrapEffect();

    /// A spark flies from each of `cells` into `centre`, where the returned node's origin lies. Never null.
    static engine::Node* buildMixSpecialAnim(IntCoord centre, const std::vector<IntCoord>& cells, Completion done = {});
};
