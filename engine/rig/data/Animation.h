#pragma once

#include "engine/rig/data/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::rig {

struct Animation {
    /// Appends a timeline, of one of the runtime's kinds or of the caller's own.
    template <class Kind, class... Arguments>
    void add(Arguments&&... arguments)
    {
        timelines.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }

    std::string name;
    float duration = 0;                               ///< Seconds.
    std::vector<std::unique_ptr<Timeline>> timelines; ///< Applied in order.
};

} // namespace engine::rig
