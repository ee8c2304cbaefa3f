/*
 * Turns the data of a node file into live nodes and one endless action that plays its keys.
 * Building goes depth first, gives each node its initial values and notes a track for each channel
 * that has keys. The tracks then move into the action, which works out a time on each step and has
 * them set their nodes. They hold the nodes weakly, so the action does not keep the tree alive.
 */
#include "engine/scene/NodeFile.h"

#include "engine/action/Actions.h"
#include "engine/scene/NodeFileData.h"
#include "engine/scene/drawn/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Setter = void (*)(Node&, float);

// Indexed by channel number, so the order must match the channel table in NodeFileData.cpp.
// Opacity comes as a fraction and is cut to a whole byte: 0.5 gives 127.
constexpr Setter kSetters[NodeFileData::kChannelCount] = {
    [](Node& node, float x) { node.setPositionX(x); },
    [](Node& node, float y) { node.setPositionY(y); },
    [](Node& node, float scale) { node.setScale(scale); },
    [](Node& node, float degrees) { node.setRotation(degrees); },
    [](Node& node, float opacity) { node.setOpacity(uint8_t(255 * std::clamp(opacity, 0.0f, 1.0f))); },
};

/// One channel of one node over time.
struct Track {
    WeakPtr<Node> node;
    Setter set;
    std::map<float, float> keys;

    void show(float time) const
    {
        // Finds the first key later than `time`. With keys 1 to 10 and 3 to 20, time 2 gives 15;
        // time 0 holds the first value, 10, and time 4 the last, 20. The map must not be empty,
        // which `build` ensures.
        const auto next = keys.upper_bound(time);
        const auto [fromTime, from] = *(next == keys.begin() ? next : std::prev(next));
        const bool between = next != keys.begin() && next != keys.end();
        if (node)
            set(*node, between ? std::lerp(from, next->second, (time - fromTime) / (next->first - fromTime)) : from);
    }
};

struct Builder {
    NodeFile file;
    std::vector<Track> tracks;

    Node* build(const NodeFileData::Element& element)
    {
        Node* node = element.image.empty() ? nullptr : Sprite::create(element.image);
        // Without an image, or when no sprite could be made, a plain node takes the place, so the
        // children and tracks still have something to attach to.
        if (!node)
            node = Node::create();
        node->setName(element.name);
        node->setAnchorPoint({0.5f, 0.5f});
        const Size size = node->getContentSize();
        node->setContentSize({element.width.value_or(size.width), element.height.value_or(size.height)});
        node->setCascadeOpacityEnabled(true);
        if (element.custom)
            file.customProperties[node] = *element.custom;

        for (int channel = 0; channel < NodeFileData::kChannelCount; ++channel) {
            kSetters[channel](*node, element.initial[channel]);
            if (!element.keys[channel].empty())
                tracks.push_back({node, kSetters[channel], element.keys[channel]});
        }
        for (const NodeFileData::Element& child : element.children)
            node->addChild(build(child));
        return node;
    }
};

} // namespace

std::optional<NodeFile> NodeFile::load(const std::string& path)
{
    const std::optional<NodeFileData> data = NodeFileData::read(path);
    if (!data)
        return {};
    Builder builder;
    builder.file.node = builder.build(data->root);
    const float duration = data->duration;
    builder.file.loop =
        act::repeatForever(act::tween(duration, [=, tracks = std::move(builder.tracks)](Node&, float t) {
            for (const Track& track : tracks)
                track.show(t * duration);
        }));
    return std::move(builder.file);
}

std::string NodeFile::getCustomProperty(const Node* owner) const
{
    // The pointer is only compared, never followed. An owner without an entry, null included,
    // gives an empty string.
    const auto found = customProperties.find(owner);
    return found == customProperties.end() ? std::string() : found->second;
}

} // namespace engine
