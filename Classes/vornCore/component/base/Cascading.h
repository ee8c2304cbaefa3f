#pragma once

namespace cc {

/// Makes a node tint and fade its children with it, and returns it.
template <class T>
T* cascading(T* node)
{
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    return node;
}

} // namespace cc
