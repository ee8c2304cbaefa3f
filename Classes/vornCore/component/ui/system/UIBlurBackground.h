#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

namespace cc {

/// The blurred copy of the screen that can lie behind the pop-ups of a scene.
class UIBlurBackground {
public:
    /// Captures the running scene and fades the copy in below the children of `layer`. The scene objects, which the
    /// copy stands in for, fade out until `hide`.
    void show(engine::Node& layer);
    void hide();

private:
    void capture();
    void addContainer(engine::Node& layer);

    engine::RefPtr<engine::RenderTexture> _texture;
    engine::WeakPtr<engine::Node> _container;
};

} // namespace cc
