#pragma once

#include "engine/scene/Node.h"

namespace cc {

/// A node that takes its place and its z-order from logical values whenever it is visited.
class SceneNode : public engine::Node {
public:
    static SceneNode* create();

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform) override;
    void doUpdataPostionLogic();
    void setForceZOrder(int z);

    /// Called before each placement.
    std::function<void(SceneNode*)> positionCallback;
    /// In the editor's coordinates (y down).
    engine::Vec2 logicalPosition;

private:
    int _forceZOrder = 0;
};

} // namespace cc
