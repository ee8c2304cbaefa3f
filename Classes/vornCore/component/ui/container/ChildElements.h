#pragma once

#include "vornCore/component/ui/UIBase.h"

namespace cc {

enum class ChildOrder { BackToFront, AsListed };

/// Those children of a node that are UI elements, back to front or in the order in which the node lists them.
inline std::vector<engine::RefPtr<UIBase>> childElementsOf(engine::Node& node,
                                                           ChildOrder order = ChildOrder::BackToFront)
{
    if (order == ChildOrder::BackToFront)
        node.sortChildren();
    std::vector<engine::RefPtr<UIBase>> elements;
    for (engine::Node* child : node.getChildren())
        if (auto* element = dynamic_cast<UIBase*>(child))
            elements.emplace_back(element);
    return elements;
}

} // namespace cc
