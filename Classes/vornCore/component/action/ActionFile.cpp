/*
 * Reads the action file in two steps: the schema, which gives the storage kind of each slot of an
 * action type, then the game actions with their optional start state and node tree. The schema has
 * to come first, because the width of a parameter in the stream is known only from it. Nodes keep
 * indexes, while the values go to pools that all actions share.
 */
#include "vornCore/component/action/ActionFile.h"

#include "vornCore/component/data/InputStream.h"

#include <algorithm>

namespace cc {
namespace {

using Kind = SourceActionType::BaseElementType;
constexpr float kHundredths = 100;

engine::Vec2 readPoint(InputStream& in)
{
    // Braces evaluate from left to right, so x is read before y; call arguments in parentheses
    // would not promise that.
    return {in.ReadJInt32(), in.ReadJInt32()};
}

SourceActionType readSchemaRow(InputStream& in)
{
    return {in.ReadStringUTF8(),
            in.readList(in.readCountOrNone(), [](InputStream& in) { return Kind(in.ReadJInt16()); })};
}

} // namespace

void ActionFile::read(InputStream& in)
{
    for (int left = in.readCountOrNone(); left > 0; --left)
        schema.push_back(readSchemaRow(in));
    for (int left = in.readCountOrNone(); left > 0; --left)
        gameActions.push_back(readGameAction(in));
    ints.finishLoading();
    floats.finishLoading();
    points.finishLoading();
    vectors.finishLoading();
}

ControlActionData ActionFile::readGameAction(InputStream& in)
{
    ControlActionData data;
    data.hasInit = in.ReadBool();
    if (data.hasInit) {
        data.position = readPoint(in);
        // Stored in hundredths: 150 becomes a scale of 1.5.
        data.scale = readPoint(in) / kHundredths;
        data.rotation = {in.ReadJInt16(), in.ReadJInt16(), in.ReadJInt16()};
        data.color = engine::Color4B::fromARGB(in.ReadJUInt32());
    }
    data.action.hasAction = in.ReadJInt16() == 1;
    if (data.action.hasAction)
        readActionData(in, data.action);
    return data;
}

void ActionFile::readActionData(InputStream& in, ActionData& node, int depth)
{
    node.type = in.ReadJInt16();
    // A negative type ends the node here: neither a slot count nor children follow it in the
    // stream.
    if (node.type < 0)
        return;
    const SourceActionType* row = elementAt(schema, node.type);
    const int slotCount = in.ReadJInt16();
    // Without a row the kinds are unknown, so the rest of the stream could not be followed. The
    // root has depth 0, so nodes with a type are accepted down to depth 63.
    if (!row || slotCount < 0 || slotCount > kMaxSlots || depth >= kMaxDepth)
        return in.fail();

    // The count comes from the node, not the schema. With 3 slots and 2 kinds, two values are read
    // and the third slot stays 0.
    node.parameters.assign(slotCount, 0);
    for (int slot = 0; slot < slotCount; ++slot)
        if (const Kind* kind = elementAt(row->elementKinds, slot))
            node.parameters[slot] = readPooledValue(in, *kind);
    // The reference to the new child stays valid during the call, which adds only to that child's
    // own list.
    for (int left = in.readCountOrNone(); left > 0 && !in.failed(); --left)
        readActionData(in, node.children.emplace_back(), depth + 1);
}

int ActionFile::readPooledValue(InputStream& in, Kind kind)
{
    switch (kind) {
    case Kind::Int:
        return ints.add(in.ReadJInt32());
    case Kind::Short:
        return ints.add(in.ReadJInt16());
    case Kind::Float:
        return floats.add(float(in.ReadJInt32()) / kHundredths);
    case Kind::Point:
        return points.add(readPoint(in));
    case Kind::FinePoint:
        return points.add(readPoint(in) / kHundredths);
    case Kind::Vector3:
        return vectors.add({in.ReadJInt32(), in.ReadJInt32(), in.ReadJInt32()});
    case Kind::String:
        return strings.add(in.ReadStringUTF8());
    }
    // A kind outside the enumeration consumes nothing from the stream.
    return 0;
}

} // namespace cc
