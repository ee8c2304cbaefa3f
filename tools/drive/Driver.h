#pragma once

#include "engine/input/Touch.h"
#include "host/desktop/Game.h"
#include "tools/board_sim/play/Bot.h"
#include "tools/drive/FrameMeter.h"

namespace engine {
class OffscreenContext;
}

namespace drive {

/// Hosts the real game off screen and plays it as a user would. Time passes only in its operations, so the same
/// operations with the same seed and save give the same run. Another may follow once this one is destroyed.
///
/// The game is launched by the first frame; script or record `getJava()` before that. Points are design units from the
/// bottom left. An operation that fails throws std::runtime_error with a line for the user.
class Driver {
public:
    /// How many frames anything is waited for.
    static constexpr int kPatience = 3600;

    /// With an empty save folder, the player is new and nothing is kept; another folder is held until the driver goes.
    explicit Driver(const host::Options& options, int seed = 1);
    ~Driver();

    host::DesktopJava& getJava() const { return _game->getJava(); }
    host::Game& getGame() const { return *_game; }

    /// Draws only every so many frames, as a host does on a slow machine. Long runs take less time.
    void setStepsPerDraw(unsigned steps) { _stepsPerDraw = steps; }

    void frames(int count);
    /// Runs frames until the condition holds. `what` names it in the failure.
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    /// Until that main form or pop-up is shown.
    void await(const std::string& form);

    void tap(engine::Vec2 point);
    void swipe(engine::Vec2 from, engine::Vec2 to);
    void back();
    /// Taps the element's centre, once it accepts touches.
    void press(const std::string& form, const std::string& element);
    /// Random taps, swipes and back keys. The quit dialog is declined.
    void monkey(int count);

    /// Straight to that level's board, whatever the player's progress.
    void start(int level);
    /// Sits out the goal and closes a guide, until the board takes touches.
    void awaitMove();
    /// Sits out the goal, closes a guide, and plays by touch until the level is won or lost.
    void autoplay(Bot::Style style = Bot::Style::Greedy);

    /// Rasterises every Nth frame from now on; 0, as at first, for none.
    void setPaintInterval(int frames) { _paintInterval = frames; }
    /// Writes the screen as a PNG.
    void shot(const std::string& file);
    Stats stats() { return _meter.read(); }

private:
    void step();
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void declineQuitting();
    bool closeGuide();

    int _seed;
    RandomObject _dice;
    std::unique_ptr<engine::OffscreenContext> _context; // outlives the game's scenes
    std::unique_ptr<host::Game> _game;
    bool _launched = false;
    int _paintInterval = 0;
    unsigned _stepsPerDraw = 1;
    FrameMeter _meter;
};

} // namespace drive
