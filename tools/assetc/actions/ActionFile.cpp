/*
 * Turns the action table into the bytes of its file: first the types with the kinds of their
 * slots, then the actions in order of id. A node stores its type but not the kinds of its values,
 * so both the writer here and a reader depend on the types to know how wide each value is.
 */
#include "tools/assetc/actions/ActionFile.h"

#include "tools/assetc/core/ByteWriter.h"

namespace assetc {
namespace {

void writeValue(ByteWriter& out, ActionFile::Kind kind, const ActionFile::Value& value)
{
    if (kind == ActionFile::Kind::String) {
        out.string(std::get<std::string>(value));
        return;
    }
    // Every kind but `Short` and `String` is written as 32-bit integers, one for each number the
    // value holds. A value whose alternative does not suit its kind makes `std::get` throw.
    for (const int number : std::get<std::vector<int>>(value))
        kind == ActionFile::Kind::Short ? out.int16(number) : out.int32(number);
}

void writeNode(ByteWriter& out, const std::vector<ActionFile::Type>& types, const ActionFile::Node& node)
{
    out.int16(node.type).count(node.values.size());
    // `at` throws when a node has an unknown type or more values than its type has slots.
    for (size_t slot = 0; slot < node.values.size(); ++slot)
        writeValue(out, types.at(node.type).slots.at(slot), node.values[slot]);
    out.count(node.children.size());
    for (const ActionFile::Node& child : node.children)
        writeNode(out, types, child);
}

void writeInitialState(ByteWriter& out, const ActionFile::InitialState& state)
{
    out.int32(state.offset[0]).int32(state.offset[1]).int32(state.scalePercent[0]).int32(state.scalePercent[1]);
    for (const int angle : state.rotation)
        out.int16(angle);
    out.uint32(state.argb);
}

} // namespace

std::string ActionFile::bytes() const
{
    ByteWriter out;
    out.count(types.size());
    for (const Type& type : types) {
        out.string(type.name).count(type.slots.size());
        for (const Kind kind : type.slots)
            out.int16(int(kind));
    }
    out.count(actions.size());
    for (const GameAction& action : actions) {
        out.boolean(action.initialState.has_value());
        if (action.initialState)
            writeInitialState(out, *action.initialState);
        // This flag takes 16 bits, unlike the boolean before the initial state.
        out.int16(action.root.has_value());
        if (action.root)
            writeNode(out, types, *action.root);
    }
    return out.bytes();
}

} // namespace assetc
