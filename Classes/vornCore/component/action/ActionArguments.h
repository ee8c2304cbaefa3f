#pragma once

#include "vornCore/component/action/GameActionLibrary.h"

#include <optional>
#include <tuple>

namespace cc {

/// Reads a node of the action file as the arguments of a function. A number, point, vector or string takes the next
/// slot, a list of points the next ten, an action is the first child and a list of actions is all the children.
class ActionArguments {
public:
    using ActionList = GameActionLibrary::ActionList;

    /// Nothing when the node lacks a slot or child that the parameters need.
    template <class... Parameters>
    static auto of(const ActionData& node, const ActionList& children)
    {
        using Values = std::tuple<std::decay_t<Parameters>...>;
        ActionArguments arguments(node, children);
        Values values;
        std::apply([&](auto&... value) { (arguments.read(value), ...); }, values);
        return arguments._complete ? std::optional(std::move(values)) : std::nullopt;
    }

private:
    ActionArguments(const ActionData& node, const ActionList& children) : _node(node), _children(children) {}

    void read(int& value) { value = _file.ints[nextIndex()]; }
    void read(float& value) { value = _file.floats[nextIndex()]; }
    void read(engine::Vec2& value) { value = _file.points[nextIndex()]; }
    void read(engine::Vec3& value) { value = _file.vectors[nextIndex()]; }
    void read(std::string& value) { value = _file.strings[nextIndex()]; }
    void read(ActionList& children) { children = _children; }
    void read(engine::Action*& child);
    void read(std::vector<engine::Vec2>& path);
    int nextIndex();

    const ActionFile& _file = GameActionLibrary::getInstance().getFile();
    const ActionData& _node;
    const ActionList& _children;
    int _slot = 0;
    bool _complete = true;
};

} // namespace cc
