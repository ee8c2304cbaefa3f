#pragma once

#include "board/level/LevelConfig.h"
#include "tools/board_sim/headless/HeadlessGame.h"

#include <ostream>
#include <string>

inline std::ostream& operator<<(std::ostream& out, IntCoord cell)
{
    return out << '(' << cell.row << ',' << cell.col << ')';
}

namespace test {

/// Rows of a board, from the top left corner on. Cells are separated by blanks; what is left out is not on the board.
///
///     #                no cell             .        an empty cell         ?   an animal of a random colour
///     1 ... 6          an animal           1- 1|    a row or column line  1*  a wrap    1%  a butterfly
///     @                a colour bomb       c1...c6  a crystal             ing  venom  octopus  ball  jar  raff
///     snow1...5  coin1...3  ground1...3  jewel1...3  roost1...6
///
/// Anything else in a cell is joined on with '+', as in "3+lock+ice2":
///
///     covers     lock  grey  brown  dandelion
///     floors     ice1...5  gold  honey  dye1...6  collect1...6  facedown  faceup  beltU beltD beltL beltR
///     producers  src (animals)  srcIng  srcRule        ways out  exit (ingredients)  in, out (portals)
///     fences     wallU wallD wallL wallR, and the breakable fenceU1...3 and so on
///     p134       any tile property by its number
using Rows = std::vector<std::string>;

/// A level of six colours and 20 moves, with the seed 1 and stars that are out of reach.
LevelConfig textLevel(const Rows& rows, const std::string& mode = "Classicmoves");
/// The same in the mode "DigMove", whose field goes on below the board's nine rows.
LevelConfig digLevel(Rows board, const Rows& below);
/// Nine rows of four cells, whose earth and jewels stand two rows high. Swapping (0,2) and (0,3) completes the top row,
/// and row 2 offers the same move. The top right cell is a producer.
extern const Rows kLowDigGround;

/// A cell's item and its covers in the notation above; "balloon1", "time1" and "blocker1" for the three without one.
std::string describe(const GameItemData& item);

struct RecordingServices : BoardServices {
    void playSound(std::string_view path) override { sounds.emplace_back(path); }
    void trackEvent(std::string_view name) override { events.emplace_back(name); }
    void statsLevelPopCount(int, std::string_view key, int value) override
    {
        events.push_back(std::string(key) + "=" + std::to_string(value));
    }
    bool isGuideRunning() const override { return guideRunning; }
    PrevProp getPrevProp() const override { return prevProp; }

    std::vector<std::string> sounds;
    std::vector<std::string> events;
    bool guideRunning = false;
    PrevProp prevProp = PrevProp::None;
};

/// A small level under test. Building it seeds the standard generator and runs no frame.
class TextBoard : public HeadlessGame {
public:
    explicit TextBoard(const LevelConfig& config);
    explicit TextBoard(std::initializer_list<std::string> rows) : TextBoard(textLevel(rows)) {}

    GameBoardLogic* operator->() const { return &board(); }
    GameItemData& item(IntCoord cell) const { return board().items[cell]; }
    GameBoardData& cell(IntCoord at) const { return board().cells[at]; }

    // A whole level: after open(), each of these runs to rest, and fails the test if the board does not get there.
    void swap(IntCoord first, IntCoord second);
    void rest();

    // The rules alone, without open(): no between-move mechanic, reshuffle or end of the level follows.
    /// Makes the swap at once and settles. False when it does not work.
    bool swapAndSettle(IntCoord first, IntCoord second);
    /// Runs the rules until the board is stable and no action is in progress.
    void settle();
    /// Runs the rules for that many frames.
    void stepRules(int count = 1);

    /// The items, in as many rows and columns as the level was written with.
    Rows dump() const;

    RecordingServices services;

private:
    std::vector<int> _rowLengths;
};

} // namespace test
