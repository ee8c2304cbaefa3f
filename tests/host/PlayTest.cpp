// The desktop's window host, played with SDL's off-screen video until the game asks to quit.
#include "host/desktop/Play.h"
#include "engine/backend/OffscreenContext.h"
#include "engine/core/Scheduler.h"
#include "engine/render/GLContext.h"
#include "engine/scene/Director.h"
#include "tests/support/Paths.h"
#include "tests/support/SaveFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Notes whether there was a GL context when its scene ended.
class ContextProbe : public Node {
public:
    explicit ContextProbe(bool& hadContext) : _hadContext(hadContext) {}
    void onExit() override
    {
        _hadContext = gl::hasContext();
        Node::onExit();
    }

private:
    bool& _hadContext;
};

/// The game ends while its window still has its GL context, and the context goes after it, as a host must do it.
TEST(Play, EndsTheGameBeforeTheWindowAndItsContext)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    // Keeps the GL driver loaded after the window has gone, for the leak checker to see what it still holds.
    const std::unique_ptr<OffscreenContext> driver = OffscreenContext::create(1, 1);
    ASSERT_TRUE(driver);
    bool hadContext = false;
    int frames = 0;
    const int owner = 0;
    Scheduler::getInstance().scheduleUpdate(&owner, [&](float) {
        Director& director = Director::getInstance();
        if (++frames < 30 || !director.getRunningScene() || director.isEnding())
            return;
        auto* probe = new ContextProbe(hadContext);
        director.getRunningScene()->addChild(probe);
        probe->release();
        director.end();
    });

    const test::SaveFolder saves;
    host::play({.size = Size(180, 320), .assetFolder = test::buildPath("Resources"), .saveFolder = saves.path()});
    EXPECT_TRUE(hadContext);
    EXPECT_FALSE(gl::hasContext());
    EXPECT_EQ(Director::getInstance().getRunningScene(), nullptr);
}

} // namespace
