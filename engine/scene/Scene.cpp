/*
 * Builds a root node of the window's size and draws its tree by repeated visits, with
 * Camera::visiting naming the camera whose pass is under way.
 */
#include "engine/scene/Scene.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create()
{
    return makeAutoreleased<Scene>();
}

Scene::Scene()
{
    const Size size = Director::getInstance().getWinSize();
    Node::setContentSize(size);
    Node::setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    _defaultCamera = Camera::createFacing(size);
}

void Scene::render(Renderer& renderer)
{
    for (const Camera* camera : _cameras)
        renderPass(renderer, *camera);
    renderPass(renderer, *_defaultCamera);
}

void Scene::renderPass(Renderer& renderer, const Camera& camera)
{
    if (!camera.isVisible())
        return;
    const Camera* outer = std::exchange(Camera::visiting, &camera);
    renderer.setViewProjection(camera.getViewProjection());
    visit(renderer, Mat4());
    // Flushed before the next pass replaces the view projection.
    renderer.flush();
    Camera::visiting = outer;
}

void Scene::onEnter()
{
    // Node::onEnter() reaches children, and this camera is not one, so it is entered by hand, and
    // exited in the opposite order.
    _defaultCamera->onEnter();
    Node::onEnter();
}

void Scene::onExit()
{
    Node::onExit();
    _defaultCamera->onExit();
}

} // namespace engine
