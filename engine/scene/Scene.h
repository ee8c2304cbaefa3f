#pragma once

#include "engine/scene/Camera.h"

namespace engine {

/// The root of a tree, as large as the view. Complete from its constructor.
class Scene : public Node {
public:
    static Scene* create();
    Scene();

    /// Not a child, so that moving the scene moves the picture.
    Camera* getDefaultCamera() const { return _defaultCamera; }

    /// Draws one pass for each visible camera in the tree, then the default camera's on top.
    void render(Renderer& renderer);

    void onEnter() override;
    void onExit() override;

private:
    friend class Camera;
    void renderPass(Renderer& renderer, const Camera& camera);

    RefPtr<Camera> _defaultCamera;
    std::vector<Camera*> _cameras;
};

} // namespace engine
