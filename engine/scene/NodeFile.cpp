#include "engine/scene/NodeFile.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/drawn/Sprite.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;

float number(pugi::xml_node element, const char* name, float fallback = 0)
{
    const float value = element.attribute(name).as_float(fallback);
    return std::isfinite(value) ? value : fallback;
}

constexpr struct Channel {
    const char* name;
    float initial;
    void (*set)(Node&, float);
} kChannels[] = {
    {"x", 0, [](Node& node, float x) { node.setPositionX(x); }},
    {"y", 0, [](Node& node, float y) { node.setPositionY(y); }},
    {"scale", 1, [](Node& node, float scale) { node.setScale(scale); }},
    {"rotation", 0, [](Node& node, float degrees) { node.setRotation(degrees); }},
    {"opacity", 1, [](Node& node, float opacity) { node.setOpacity(uint8_t(255 * std::clamp(opacity, 0.0f, 1.0f))); }},
};

/// One channel of one node over time.
struct Track {
    WeakPtr<Node> node;
    const Channel* channel;
    std::map<float, float> keys;

    void show(float time) const
    {
        const auto next = keys.upper_bound(time);
        const auto [fromTime, from] = *(next == keys.begin() ? next : std::prev(next));
        const bool between = next != keys.begin() && next != keys.end();
        if (node)
            channel->set(*node,
                         between ? std::lerp(from, next->second, (time - fromTime) / (next->first - fromTime)) : from);
    }
};

struct Builder {
    std::string path;
    NodeFile file;
    std::vector<Track> tracks;

    Node* build(pugi::xml_node element, int depth)
    {
        const std::string image = element.attribute("image").value();
        Node* node = staysInsideFolder(image) ? Sprite::create(pathBeside(path, image)) : nullptr;
        if (!node)
            node = Node::create();
        node->setName(element.attribute("name").value());
        node->setAnchorPoint({0.5f, 0.5f});
        const Size size = node->getContentSize();
        node->setContentSize({number(element, "width", size.width), number(element, "height", size.height)});
        node->setCascadeOpacityEnabled(true);
        if (const pugi::xml_attribute custom = element.attribute("custom"))
            file.customProperties[node] = custom.value();

        for (const Channel& channel : kChannels)
            addChannel(element, *node, channel);
        for (const pugi::xml_node child : element.children("node")) {
            if (depth < kDeepestNesting)
                node->addChild(build(child, depth + 1));
        }
        return node;
    }

    void addChannel(pugi::xml_node element, Node& node, const Channel& channel)
    {
        channel.set(node, number(element, channel.name, channel.initial));
        Track track{&node, &channel};
        for (const pugi::xml_node key : element.children("key")) {
            if (key.attribute(channel.name))
                track.keys[std::max(number(key, "time"), 0.0f)] = number(key, channel.name, channel.initial);
        }
        if (!track.keys.empty())
            tracks.push_back(std::move(track));
    }
};

} // namespace

std::optional<NodeFile> NodeFile::load(const std::string& path)
{
    const std::string xml = FileUtils::getInstance().getStringFromFile(path);
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("nodes")) {
        log("Cannot read the node file %s", path.c_str());
        return {};
    }

    const pugi::xml_node root = document.child("nodes");
    Builder builder{path};
    builder.file.node = builder.build(root, 0);
    const float duration = number(root, "duration");
    builder.file.loop =
        act::repeatForever(act::tween(duration, [=, tracks = std::move(builder.tracks)](Node&, float t) {
            for (const Track& track : tracks)
                track.show(t * duration);
        }));
    return std::move(builder.file);
}

std::string NodeFile::getCustomProperty(const Node* owner) const
{
    const auto found = customProperties.find(owner);
    return found == customProperties.end() ? std::string() : found->second;
}

} // namespace engine
