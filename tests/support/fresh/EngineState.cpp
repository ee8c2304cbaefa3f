// The engine's scenes, input and caches.
#include "engine/core/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureBudget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/FreshState.h"

namespace {

using namespace engine;

void endScenes()
{
    Director::getInstance().shutDown();
}

void reset()
{
    Director& director = Director::getInstance();
    director.shutDown();
    director.setView(nullptr);
    EventDispatcher::getInstance().removeAllListeners();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    TextureBudget::getInstance().setLimit(TextureBudget::kDefaultBytes);
    drainReleasePool();
}

const bool added = test::FreshState::add(test::FreshState::Layer::Scenes, endScenes) &&
                   test::FreshState::add(test::FreshState::Layer::Engine, reset);

} // namespace
