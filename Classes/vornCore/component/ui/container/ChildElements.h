#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace cc {

/// Those children of a node that are UI elements, back to front.
inline std::vector<engine::RefPtr<UIBase>> childElementsOf(engine::Node& node)
{
    node.sortChildren();
    std::vector<engine::RefPtr<UIBase>> elements;
    for (engine::Node* child : node.getChildren())
        if (auto* element = dynamic_cast<UIBase*>(child))
            elements.emplace_back(element);
    return elements;
}

} // namespace cc
