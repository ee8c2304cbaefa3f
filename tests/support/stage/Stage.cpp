/*
 * Drives the engine's Director by hand, one step per frame, on a clock and random seeds that the
 * constructor sets alike for each test. setScreen() replaces the view and then the scene, while
 * run() replaces the scene alone, and both take a step. Touches go to whatever view is current,
 * after their point is converted from design to frame units.
 */
#include "tests/support/stage/Stage.h"

#include "engine/core/Random.h"

#include <cmath>
#include <cstdlib>

using namespace engine;

namespace test {

Stage::Stage()
{
    constexpr int64_t kSomeMorning = 1'700'000'000;
    Clock::drive(kSomeMorning);
    seedRandom(1);
    std::srand(1);
    setScreen(kDesignSize);
}

Stage::~Stage()
{
    Director::getInstance().shutDown();
    // Posts and cancelled timers may still hold nodes.
    step(2);
}

void Stage::setScreen(Size frame, FitPolicy policy)
{
    auto view = std::make_unique<View>("Stage", frame);
    view->setDesignResolution(kDesignSize, policy);
    Director::getInstance().setView(std::move(view));
    run(Scene::create());
}

void Stage::run(Scene* scene)
{
    Director::getInstance().replaceScene(scene);
    step();
}

void Stage::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Director::getInstance().step();
}

void Stage::stepSeconds(float seconds)
{
    // Rounded, because the quotient may fall just below a whole number and truncation would then
    // lose a frame.
    step(int(std::lround(seconds / kFrameTime)));
}

void Stage::touch(TouchPhase phase, Vec2 point, int id)
{
    const View& view = *Director::getInstance().getView();
    view.handleTouch(phase, id, view.designToFrame(point));
}

void Stage::tap(Vec2 point)
{
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Stage::drag(Vec2 from, Vec2 to, int frames)
{
    touch(TouchPhase::Began, from);
    for (int i = 1; i <= frames; ++i) {
        step();
        // The last move already lands on the end point: six frames from x = 0 to 60 give 10, 20
        // and so on up to 60.
        touch(TouchPhase::Moved, from + (to - from) * (float(i) / float(frames)));
    }
    touch(TouchPhase::Ended, to);
}

} // namespace test
