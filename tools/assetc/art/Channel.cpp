/*
 * Ties the attribute names of the markup to the member names of the skeleton file, and parses
 * keyed attributes. named() finds the channel of an attribute; readKeys() splits that attribute
 * into timed keys but leaves the values as text, so reading them by the channel's Value is left to
 * the caller. Both report bad input through the element, with the attribute's name.
 */
#include "tools/assetc/art/Channel.h"

#include <algorithm>

namespace assetc {
namespace {

using Owner = Channel::Owner;
using Value = Channel::Value;

constexpr Channel kChannels[] = {
    {"x", "x", Owner::Bone, Value::Number},
    {"y", "y", Owner::Bone, Value::Mirrored},
    {"rotation", "rotation", Owner::Bone, Value::Mirrored},
    {"scale", "scale", Owner::Bone, Value::Number},
    {"scaleX", "scaleX", Owner::Bone, Value::Number},
    {"scaleY", "scaleY", Owner::Bone, Value::Number},
    {"alpha", "alpha", Owner::Slot, Value::Share},
    {"color", "color", Owner::Slot, Value::Colour},
    {"picture", "attachment", Owner::Slot, Value::Picture},
};

// A family needs an ending: "quadInOut" is a curve, "quad" is not.
bool isCurve(const std::string& name)
{
    for (const std::string family :
         {"sine", "quad", "cubic", "quart", "quint", "expo", "circ", "back", "elastic", "bounce"}) {
        if (name == family + "In" || name == family + "Out" || name == family + "InOut")
            return true;
    }
    return name == "linear" || name == "step";
}

} // namespace

const Channel& Channel::named(const Element& element, std::string_view attribute)
{
    const auto* found = std::ranges::find(kChannels, attribute, &Channel::attribute);
    if (found == std::end(kChannels))
        element.fail(std::string(attribute) + ": unknown attribute");
    // Counts on fail() not returning, since `found` would otherwise be the end of the table.
    return *found;
}

std::vector<Key> readKeys(const Element& keys, std::string_view attribute)
{
    const auto fail = [&](const std::string& reason) { keys.fail(std::string(attribute) + ": " + reason); };
    const std::vector<std::string> words = split(keys.text(attribute));
    if (words.empty())
        fail("has no keys");
    // A lone value becomes one key at time 0, which "delay", "stretch" and "ease" do not touch.
    if (words.size() == 1 && words[0].find(':') == std::string::npos)
        return {{0, words[0], "linear"}};

    std::vector<Key> result;
    for (const std::string& word : words) {
        std::vector<std::string> parts = split(word, ":");
        if (parts.size() == 2)
            parts.push_back(keys.text("ease", "linear"));
        if (parts.size() != 3)
            fail("\"" + word + "\" must be time:value or time:value:curve");
        if (!isCurve(parts[2]))
            fail("there is no curve \"" + parts[2] + "\"");
        // With a delay of 0.5 and a stretch of 2, a key written at 0.25 lands at 0.5 + 2 * 0.25 =
        // 1.
        const double time = keys.number("delay", 0) + keys.number("stretch", 1) * keys.toNumber(attribute, parts[0]);
        result.push_back({time, parts[1], parts[2]});
    }
    return result;
}

} // namespace assetc
