#pragma once

#include "engine/scene/Node.h"

/// Conversions for laying native views over nodes. A node is taken to be anchored at its centre.
class PositionConvert {
public:
    /// The node's box in frame pixels, with its origin at the top-left corner and y down.
    static engine::Rect convertToUI(const engine::Node* parent, const engine::Node* node);
    /// The node's top-left corner in world space.
    static engine::Vec2 convertToParent(const engine::Node* parent, const engine::Node* node);
    /// Design units to whole frame pixels.
    static int convertSize(float length);

    static engine::Color3B int2rgb(int value) { return engine::Color3B::fromARGB(uint32_t(value)); }
    static int rgb2int(engine::Color4B color)
    {
        return int(uint32_t(color.a) << 24 | color.r << 16 | color.g << 8 | color.b);
    }
};
