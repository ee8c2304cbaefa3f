#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own space, or inside its bounding box when it is turned.
class ScissorNode : public Node {
public:
    static ScissorNode* create(const Rect& region);

    void setClippingRegion(const Rect& region) { _region = region; }
    const Rect& getClippingRegion() const { return _region; }
    void setClippingEnabled(bool enabled) { _enabled = enabled; }
    bool isClippingEnabled() const { return _enabled; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    Rect _region;
    bool _enabled = true;
};

} // namespace engine
