// The engine's scenes, input and caches.
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ImagePrefetcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureBudget.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/FreshState.h"

namespace {

using namespace engine;

void endScenes()
{
    // Nothing of the last case may run on, not even what needs no owner, such as a loader.
    Scheduler::getInstance().clear();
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
    ImagePrefetcher::getInstance().clear();
    TextureBudget::getInstance().setLimit(TextureBudget::kDefaultBytes);
    drainReleasePool();
}

const bool added = test::FreshState::add(test::FreshState::Layer::Scenes, endScenes) &&
                   test::FreshState::add(test::FreshState::Layer::Engine, reset);

} // namespace
