/*
 * Reads an XML node file into plain data, without making any node. The root `nodes` element is
 * read like a node itself, and nested `node` elements follow by recursion. A missing or non-finite
 * number falls back to a default; a document that does not parse or lacks the root gives nothing.
 */
#include "engine/scene/NodeFileData.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The root has depth 0. Elements at depth 32 are kept and their children are left out without a
// message, which bounds the recursion.
constexpr int kDeepestNesting = 32;

constexpr struct {
    const char* name;
    float initial;
} kChannels[NodeFileData::kChannelCount] = {{"x", 0}, {"y", 0}, {"scale", 1}, {"rotation", 0}, {"opacity", 1}};

std::optional<float> number(pugi::xml_node element, const char* name)
{
    const pugi::xml_attribute attribute = element.attribute(name);
    const float value = attribute.as_float();
    // A missing attribute also reads as 0, so the attribute itself is tested to tell the two
    // apart.
    return attribute && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

NodeFileData::Element read(pugi::xml_node node, const std::string& path, int depth)
{
    NodeFileData::Element element{
        .name = node.attribute("name").value(), .width = number(node, "width"), .height = number(node, "height")};
    if (const std::string image = node.attribute("image").value(); staysInsideFolder(image))
        element.image = pathBeside(path, image);
    if (const pugi::xml_attribute custom = node.attribute("custom"))
        element.custom = custom.value();

    for (int channel = 0; channel < NodeFileData::kChannelCount; ++channel) {
        const char* name = kChannels[channel].name;
        element.initial[channel] = number(node, name).value_or(kChannels[channel].initial);
        // One `key` may serve several channels: time 2 with x 5 and scale 3 makes an entry in two
        // maps. A missing or negative time counts as 0, and a later key at the same time replaces
        // the earlier one.
        for (const pugi::xml_node key : node.children("key")) {
            if (key.attribute(name))
                element.keys[channel][std::max(number(key, "time").value_or(0), 0.0f)] =
                    number(key, name).value_or(kChannels[channel].initial);
        }
    }
    for (const pugi::xml_node child : node.children("node")) {
        if (depth < kDeepestNesting)
            element.children.push_back(read(child, path, depth + 1));
    }
    return element;
}

} // namespace

std::optional<NodeFileData> NodeFileData::read(const std::string& path)
{
    const std::string xml = FileUtils::getInstance().getStringFromFile(path);
    pugi::xml_document document;
    const pugi::xml_node root =
        document.load_buffer(xml.data(), xml.size()) ? document.child("nodes") : pugi::xml_node();
    if (!root) {
        log("Cannot read the node file %s", path.c_str());
        return {};
    }
    // The qualified name reaches the helper above; a plain `read` would find this method.
    return NodeFileData{number(root, "duration").value_or(0), engine::read(root, path, 0)};
}

} // namespace engine
