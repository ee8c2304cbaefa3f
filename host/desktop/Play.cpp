/*
 * Sets up the game, its window and the sound, then loops until the window is asked to close or the
 * director is ending. Each round turns the real time that has passed into a number of fixed game
 * steps, and draws once after them.
 */
#include "host/desktop/Play.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/MixerDevice.h"
#include "engine/backend/Window.h"
#include "engine/scene/Director.h"
#include "host/desktop/Game.h"
#include "host/desktop/StepPacer.h"

#include <optional>
#include <thread>

using namespace engine;

namespace host {
namespace {

void runLoop(Game& game, Window& window)
{
    using std::chrono::steady_clock;
    Director& director = Director::getInstance();
    StepPacer pacer(StepPacer::Seconds(director.getAnimationInterval()));
    steady_clock::time_point then = steady_clock::now();

    while (!window.isCloseRequested() && !director.isEnding()) {
        if (window.isMinimised()) {
            window.waitForEvents();
            // Drops the time spent minimised. Otherwise the pacer would count the whole wait and
            // ask for a burst of steps.
            then = steady_clock::now();
        }
        window.pollEvents(*director.getView());
        game.setInBackground(window.isMinimised());
        if (window.isMinimised())
            continue;

        const steady_clock::time_point now = steady_clock::now();
        // The exchange stores the new time as it hands back the old one, so rounds without a step
        // still add their time to the pacer.
        const int steps = pacer.advance(now - std::exchange(then, now));
        if (steps == 0) {
            std::this_thread::sleep_for(pacer.untilNextStep());
            continue;
        }
        for (int i = 0; i < steps; ++i)
            game.step();
        director.drawScene();
        window.present();
    }
}

} // namespace

void play(const Options& options)
{
    std::optional<Window> window; // its GL context outlives the game, which ends before it
    // Comes before the window is opened, because the window needs the view's name and the context
    // attributes that the game provides.
    Game game(options);
    window.emplace(Director::getInstance().getView()->getName(), options.getWindowSize(), !options.size,
                   game.getGLContextAttributes());
    AudioEngine::getInstance().setDevice(openMixerDevice());
    game.launch();
    runLoop(game, *window);
    // A device sends an app to the background before it ends it.
    game.setInBackground(true);
}

} // namespace host
