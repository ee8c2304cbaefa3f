/*
 * Runs the built board-sim program through the shell and checks what it prints and its exit code.
 * The fixture writes a file of two small levels into a temporary folder, runBoardSim captures one
 * of the two output streams, and runSim parses every line of the standard output as JSON. The
 * tests expect exit code 0 for success, 1 for a stuck game or a level that does not rest, and 2
 * for arguments or files that are refused.
 */
#include "board/level/Tools.h"
#include "tests/board/support/SoakLevels.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <sys/wait.h>

namespace {

struct Output {
    std::vector<rapidjson::Document> lines;
    int exitCode;
};

/// What the program prints on its standard output, or on its error output, and its exit code.
std::pair<std::string, int> runBoardSim(const std::string& arguments, bool errors = false)
{
    // The shell applies redirections from left to right: 2>&1 first sends the errors into the
    // pipe, then the standard output is dropped. The other way round, both would end in /dev/null.
    const char* redirection = errors ? " 2>&1 >/dev/null" : " 2>/dev/null";
    // The program's path is quoted, but the arguments are not, so the shell splits them. A caller
    // has to quote a value that holds blanks, such as two moves.
    FILE* pipe = popen(("'" + test::buildPath("bin/board-sim") + "' " + arguments + redirection).c_str(), "r");
    std::string text;
    // The character is an int so that EOF stays distinct from every byte. Reading to the end
    // before pclose keeps the program from blocking on a full pipe.
    for (int character; (character = fgetc(pipe)) != EOF;)
        text += char(character);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code itself, which WEXITSTATUS takes out of it.
    return {text, WEXITSTATUS(status)};
}

Output runSim(const std::string& levelFile, const std::string& arguments)
{
    const auto [text, exitCode] = runBoardSim("--levels '" + levelFile + "' " + arguments);
    Output output{.exitCode = exitCode};
    // Parse copies the strings it decodes, so the documents stay valid after the text and its
    // lines are gone.
    for (const std::string& line : Tools::split(text, "\n"))
        EXPECT_FALSE(output.lines.emplace_back().Parse(line.c_str()).HasParseError()) << line;
    return output;
}

class BoardSim : public testing::Test {
protected:
    BoardSim()
    {
        // Level 1 is "1 1 2 1" over a spare move. Level 2 has one colour and a producer, so it never rests.
        std::ofstream(levels) << R"([
            {"totalLevel":1,"gameData":{"gameModeName":"Classicmoves","moveLimit":5,"numberOfColours":6,
                "scoreTargets":[100,200,300],"tileMap":[["2","2","2","2"],[],["2","2","2","2"]],
                "specialAnimalMap":[[2,2,4,2],[],[32,32,64,32]]}},
            {"totalLevel":2,"gameData":{"gameModeName":"Classicmoves","moveLimit":5,"numberOfColours":1,
                "tileMap":[["412316860416"],["137438953472"],["137438953472"]]}}])";
    }

    // Has to be declared before the path below, which is built from it: members are initialised in
    // the order of their declaration.
    test::TempFolder folder;
    std::string levels = folder.path("levels.json");
};

TEST_F(BoardSim, PrintsTheBoardAtFirstAndAfterEachMove)
{
    const Output output = runSim(levels, "--level 1 --moves '0,1:0,2 0,2:0,3'");
    EXPECT_EQ(output.exitCode, 0);
    // Two moves give three lines: the first board and one after each move, even after a swap that
    // changes nothing.
    ASSERT_EQ(output.lines.size(), 3u);
    EXPECT_TRUE(output.lines[1] == output.lines[0]) << "a swap without a match changes nothing";
    // The level's map holds 4 in this cell, which is bit 2 and so colour 2.
    EXPECT_EQ(output.lines[0]["cells"][0][2]["color"].GetInt(), 2);

    const auto& last = output.lines[2];
    // Swapping (0,2) and (0,3) turns "1 1 2 1" into "1 1 1 2". The three matched animals give 30
    // points, and of the five moves only this one is spent, not the swap without a match.
    EXPECT_EQ(last["score"].GetInt(), 30);
    EXPECT_EQ(last["movesLeft"].GetInt(), 4);
    EXPECT_EQ(last["status"].GetInt(), 1);
    // The level's rows have four cells, but the board is printed in its full nine by nine.
    ASSERT_EQ(last["cells"].Size(), 9u);
    ASSERT_EQ(last["cells"][8].Size(), 9u);
    // Level 1 has no producer, so the matched cells stay empty, while the 2 that was swapped to
    // column 3 is still there.
    EXPECT_EQ(last["cells"][0][0]["type"].GetInt(), 0);
    EXPECT_EQ(last["cells"][0][3]["color"].GetInt(), 2);
}

TEST_F(BoardSim, SumsUpEachLevelAndFailsOnAStuckGame)
{
    const Output output = runSim(levels, "--games 1 --bot greedy");
    EXPECT_EQ(output.exitCode, 1);
    ASSERT_EQ(output.lines.size(), 2u);
    // The first line is level 1: one match in the top row and one in the bottom row are all it
    // offers, so the game is lost after two of its five moves, short of the 100 points of the
    // first star.
    EXPECT_EQ(output.lines[0]["lost"].GetInt(), 1);
    ASSERT_EQ(output.lines[0]["undone"].Size(), 1u);
    EXPECT_STREQ(output.lines[0]["undone"][0].GetString(), "the first star: left in 1 of 1 lost games");
    EXPECT_EQ(output.lines[0]["moves"].GetInt(), 2);
    // Level 2 refills with its single colour and goes on matching. This stuck game causes the exit
    // code 1.
    EXPECT_EQ(output.lines[1]["stuck"].GetInt(), 1);
    // Level 1 alone cannot be won either, yet losing does not make the run fail.
    EXPECT_EQ(runSim(levels, "--games 2 --level 1 --no-checks").exitCode, 0);
}

TEST_F(BoardSim, NamesALevelThatDoesNotComeToRestAndPrintsNothingElse)
{
    const Output refused = runSim(levels, "--rests");
    EXPECT_EQ(refused.exitCode, 1);
    // runSim drops the error output, so this is about the standard output only.
    EXPECT_TRUE(refused.lines.empty());
    EXPECT_EQ(runSim(levels, "--level 1 --rests").exitCode, 0);
}

TEST_F(BoardSim, RefusesWhatItCannotDoAndSaysWhy)
{
    // Each case pairs the arguments with a part of the reason expected. They follow a valid
    // --levels, so only what is listed can be at fault. 99999999999 is made of digits alone but
    // does not fit into 32 bits.
    const std::pair<std::string, const char*> cases[] = {
        {"", "give one of --moves, --games and --rests"},
        {"--games x", R"(--games "x": the number of games is a whole number from 1 on)"},
        {"--games -5", R"(--games "-5": the number of games)"},
        {"--games 0", R"(--games "0": the number of games)"},
        {"--games 1 --bot clever", R"(--bot "clever": the bots are random and greedy)"},
        {"--games 1 --level 99999999999", R"(--level "99999999999": a level's number is a whole number from 1 on)"},
        {"--moves 0,0:0,1", "--moves needs --level"},
        {"--level 1 --moves garbage", R"(--moves "garbage": each move is row,column:row,column)"},
        {"--level 1 --moves 0,0", R"(--moves "0,0": each move)"},
        {"--rests --games 1", "give one of --moves, --games and --rests"},
        {"--level 1 --rests --moves 0,0:0,1", "give one of"},
        {"--games 1 stray", R"("stray" belongs to no option)"},
        {"--help stray", R"("stray" belongs to no option)"},
        {"--games 1 --fast", R"("--fast" is not an option)"},
        {"--games", "--games needs a value"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto [text, exitCode] = runBoardSim("--levels '" + levels + "' " + arguments, true);
        EXPECT_EQ(exitCode, 2) << arguments;
        EXPECT_THAT(text, AllOf(testing::StartsWith("board-sim: "), testing::HasSubstr(reason),
                                testing::HasSubstr("usage: board-sim")))
            << arguments;
    }
    // The file as given, and nothing before it.
    const auto [missing, missingCode] = runBoardSim("--levels '" + levels + ".missing' --games 1", true);
    EXPECT_EQ(missingCode, 2);
    EXPECT_EQ(missing, "board-sim: " + levels + ".missing cannot be read: No such file or directory\n");
    const auto [unknown, unknownCode] = runBoardSim("--levels '" + levels + "' --games 1 --level 3", true);
    EXPECT_EQ(unknownCode, 2);
    // Other lines may come before this one, so only the end of the output is compared.
    EXPECT_THAT(unknown, testing::EndsWith("\nboard-sim: " + levels + " has no level 3\n"));
    const std::string text = folder.path("passwd");
    std::ofstream(text) << "root:x:0:0:root:/root:/bin/bash\n";
    const auto [unread, unreadCode] = runBoardSim("--levels '" + text + "' --games 1", true);
    EXPECT_EQ(unreadCode, 2);
    EXPECT_EQ(unread, text + " holds no levels\nboard-sim: " + text + " has no level that it can read\n");
}

TEST_F(BoardSim, AnswersHelpWithItsUsage)
{
    // None of these runs names a level file, and the last also asks for games: help is answered
    // first, on the standard output and with success.
    for (const char* arguments : {"--help", "-h", "--games 1 --help"}) {
        const auto [text, exitCode] = runBoardSim(arguments);
        EXPECT_EQ(exitCode, 0) << arguments;
        EXPECT_THAT(text, testing::StartsWith("usage: board-sim --levels FILE")) << arguments;
    }
}

} // namespace
