#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, whatever the stencil's colour and opacity. The stencil lies in
/// this node's space and runs actions while this node does; it may be a child as well. Without a stencil nothing is
/// clipped. An upright ColorLayer as the stencil costs no draw call.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil.get(); }

    /// Below 1, only the stencil's pixels whose texture alpha is above it count; at 1, the default, whole quads do.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    /// Shows the children outside the stencil instead.
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;
    void setCameraMask(uint16_t mask, bool applyToChildren = true) override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void cleanup() override;

private:
    /// A stencil that has a parent enters and exits with that.
    Node* getParentlessStencil() const;
    bool enterStencil();
    void exitStencil();
    void pushClip(Renderer& renderer, const Mat4& transform);

    RefPtr<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

} // namespace engine
