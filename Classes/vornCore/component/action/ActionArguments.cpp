/*
 * Turns the slots of an action node, in order, into indices into the file's value tables. A
 * missing slot or child clears _complete, and nothing sets it again, so one gap spoils the whole
 * node.
 */
#include "vornCore/component/action/ActionArguments.h"

namespace cc {

void ActionArguments::read(engine::Action*& child)
{
    child = orEmpty(elementAt(_children, 0));
    _complete = _complete && child;
}

void ActionArguments::read(std::vector<engine::Vec2>& path)
{
    constexpr int kPathSlots = 10;
    // Marks an unused slot: one coordinate of -1 is enough to skip the point.
    constexpr float kUnused = -1;
    // A node that ends before ten slots just gives a shorter path and stays complete.
    for (int i = 0; i < kPathSlots && _slot < std::ssize(_node.parameters); ++i)
        if (const engine::Vec2 point = _file.points[nextIndex()]; point.x != kUnused && point.y != kUnused)
            path.push_back(point);
}

int ActionArguments::nextIndex()
{
    const int* index = elementAt(_node.parameters, _slot++);
    _complete = _complete && index;
    return orEmpty(index);
}

} // namespace cc
