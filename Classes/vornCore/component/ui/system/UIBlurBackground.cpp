/*
 * Puts a blurred still of the running scene behind pop-ups and takes it away again. `show`
 * captures the screen into a render texture, draws a blurred version into that same texture and
 * fades in a container that displays it, while the scene objects fade out; `hide` reverses both
 * fades. The texture is kept between calls, but the container is held weakly and is built anew
 * once it has been destroyed.
 */
#include "vornCore/component/ui/system/UIBlurBackground.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/RenderTexture.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/object/GameObjectManager.h"
#include "vornCore/component/shader/SpriteBlur.h"

namespace cc {
namespace {

namespace act = engine::act;

constexpr float kBlurRadius = 16;
constexpr float kBlurSamples = 4;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr int kBelowPopUps = -1;
// Marks a running fade-out, so that `fadeBack` can tell a node on its way out from one that is
// simply visible.
constexpr int kFadeAwayTag = 1;

/// A render texture is upside down.
engine::Sprite* fillWindow(engine::Sprite* sprite)
{
    sprite->setFlippedY(true);
    sprite->setPosition(engine::Director::getInstance().getWinSize().toVec2() / 2.f);
    return sprite;
}

void fadeAway(engine::Node& node)
{
    // Ends a fade-in that is still running, so that two actions do not work on the opacity at
    // once.
    node.stopAllActions();
    node.runAction(act::sequence({act::fadeOut(kFadeOutSeconds), act::hide()}))->setTag(kFadeAwayTag);
}

void fadeBack(engine::Node& node)
{
    // A node in full view is left alone, so `hide` without an earlier `show` does not make the
    // scene objects fade in again.
    if (node.isVisible() && !node.getActionByTag(kFadeAwayTag))
        return;
    node.stopAllActions();
    node.runAction(act::sequence({act::show(), act::fadeIn(kFadeInSeconds)}));
}

} // namespace

void UIBlurBackground::show(engine::Node& layer)
{
    if (_container)
        _container->setVisible(false); // keeps an earlier copy out of the new one
    capture();
    // Without a capture the scene objects stay as they are, since nothing would stand in for them.
    if (!_texture)
        return;
    if (!_container)
        addContainer(layer);

    _container->stopAllActions(); // a fade-out would hide it again
    _container->setVisible(true);
    _container->setOpacity(0);
    _container->runAction(act::fadeIn(kFadeInSeconds));
    if (engine::Node* objects = GameObjectManager::getInstance().getRootNode())
        fadeAway(*objects);
}

void UIBlurBackground::hide()
{
    if (_container && _container->isVisible())
        fadeAway(*_container);
    if (engine::Node* objects = GameObjectManager::getInstance().getRootNode())
        fadeBack(*objects);
}

void UIBlurBackground::capture()
{
    // The container's sprite is made once from this texture, so later captures are given the same
    // one to draw into.
    _texture = _texture ? Tools::screenShot(_texture, false, {}, nullptr)
                        : Tools::screenShot(false, {}, nullptr, engine::PixelFormat::RGBA8888);
    // If no blurred sprite can be made, the sharp screenshot stays in the texture and is shown
    // instead.
    if (SpriteBlur* blurred = _texture ? SpriteBlur::create(_texture->getSprite(), kBlurRadius, kBlurSamples) : nullptr)
        _texture->render(*fillWindow(blurred));
}

void UIBlurBackground::addContainer(engine::Node& layer)
{
    _container = engine::Node::create();
    _container->setCascadeOpacityEnabled(true);
    _container->addChild(fillWindow(engine::Sprite::createWithTexture(_texture->getTexture())));
    layer.addChild(_container, kBelowPopUps);
}

} // namespace cc
