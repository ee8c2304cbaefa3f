#pragma once

#include "tests/game/ReportServer.h"
#include "tests/support/RecordingAudioDevice.h"
#include "tests/support/game/DrivenGame.h"

class GameBoardLogic;

namespace test {

/// Somebody who plays one run of the game, with nothing but touches and the back key.
class Player : public RecordedGame {
public:
    /// Without a folder nothing is saved.
    explicit Player(const std::string& saveFolder = "", engine::Size window = {480, 854});
    /// Fails the test if the game has missed an asset.
    ~Player();

    /// From the cover to the map, as somebody who has won every level below `topLevel`.
    void resumeAt(int topLevel);
    void passCover() { driver.press("cover", "bt1"); }
    /// Scrolls the map to the level and taps it.
    void chooseLevel(int level);
    /// From the form that offers a level to the first move.
    void begin();
    /// Sits out the goal, and closes the guide.
    void awaitTurn();
    void makeMove();
    /// Plays the level to its end, and tells whether it was won.
    bool play(Bot::Style style = Bot::Style::Greedy);
    /// These two play again and again until that is the outcome. A loss leaves its first pop-up open.
    void win();
    void lose();
    /// From a loss's first pop-up to the retry form.
    void declineAnyOffer();
    /// From the retry form to the first move.
    void replay();

    /// Once pop-ups have had the time to come and go.
    std::vector<std::string> getSettledPopUps();
    /// The Java calls since the last time, without those that only ask something.
    std::vector<std::string> takeCalls();
    /// The file of the music that can be heard, without its folder and extension; empty when there is none.
    std::string getMusic() const;
    static GameBoardLogic& getBoard();

    ReportServer reports;
    RecordingAudioDevice& audio = RecordingAudioDevice::install();

private:
    void forgetCallsAndReports();
};

/// Runs an earlier session of the game in this process, to its end, as the game is left and started again.
void runEarlierSession(const std::string& saveFolder, const std::function<void(Player&)>& session);

} // namespace test
