#pragma once

#include "tests/support/Paths.h"
#include "tools/drive/Driver.h"

namespace test {

/// Launches the game and finds the way on from whatever it shows, by touch alone. Throws when there is none.
class Player {
public:
    struct Setup {
        /// Of a new save, which has seen everything on the way there. 1 leaves the save as it is.
        int topLevel = 1;
        int seed = 1;
        std::string saveFolder;
        std::string assetFolder = buildPath("Resources");
        Bot::Style style = Bot::Style::Greedy;
    };

    explicit Player(const Setup& setup);

    /// Until a level's board waits for a move.
    void playToMove();
    /// Until one more level has been won or lost.
    void playToLevelEnd();
    /// And on, until the game offers the next level or another try.
    void playLevel();
    /// Until the condition holds. `what` names it in the failure.
    void playUntil(const std::function<bool()>& done, const std::string& what);
    int getWins() const { return _wins; }

    drive::Driver driver;
    /// Called in the middle of the frame in which the game announces a win.
    std::function<void(int level)> onWin;

private:
    void noteLevelEvent(int level, int event);
    void act();
    void scrollTowardsNewestLevel();
    bool isBoardWaiting() const;

    Bot::Style _style;
    int _wins = 0;
    int _ends = 0;
};

} // namespace test
