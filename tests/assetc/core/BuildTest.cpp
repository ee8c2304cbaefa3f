/*
 * Runs the build with two toy compilers that match the same JSON files, one making a step for each
 * file and the other a single step over them all. Each run reads the test folder's "in" and writes
 * its "out". Between runs the tests edit or delete files there, then judge the build by the number
 * of steps run, the errors reported and the files left behind.
 */
#include "tools/assetc/core/Build.h"

#include "tests/support/TempFolder.h"
#include "tools/assetc/core/Files.h"
#include "tools/assetc/core/Step.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace assetc;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

void compileNote(Step& step)
{
    // Digits are appended in list order and the included text comes last, so a note with neither
    // key writes an empty output.
    const Json note = step.json(step.source());
    std::string text;
    for (const Json& line : note.items("lines"))
        text += std::to_string(line["n"].integer(0, 9));
    // Reading through the step makes the included file one of its inputs: the first test edits
    // only "shared text" and expects just this note to be compiled again.
    if (const auto include = note.find("include"))
        text += step.read(include->string());
    // Without "to" the output is named after the source, so in/a.json makes out/a. The key lets a
    // case choose a name that leaves the folder or clashes with "index".
    step.write(note.string("to", stemOf(step.source())), text);
}

void compileIndex(Step& step)
{
    // The text depends on nothing but how many sources match, so it goes from "2" to "1" when
    // b.json is removed.
    step.write("index", std::to_string(step.sources().size()));
}

struct BuildTest : testing::Test {
    BuildReport run(const std::string& version = "1")
    {
        // Two matching sources therefore make three steps: a note for each and one index.
        static constexpr Compiler kCompilers[] = {{"*.json", Grouping::EachFile, compileNote},
                                                  {"*.json", Grouping::AllFiles, compileIndex}};
        return build(kCompilers, {folder.path("in"), folder.path("out"), version});
    }

    test::TempFolder folder;
};

TEST_F(BuildTest, RedoesOnlyWhatChangedAndDropsStaleOutputs)
{
    folder.write("in/a.json", R"({"include": "shared text"})");
    // The comma after the last item and the trailing comment are part of the check: both must be
    // accepted for out/b to hold "4".
    folder.write("in/b.json", R"({"lines": [{"n": 4},]} // four)");
    folder.write("in/shared text", "one");
    EXPECT_EQ(run().stepsRun, 3);
    EXPECT_EQ(run().stepsRun, 0);

    folder.write("in/shared text", "two");
    EXPECT_EQ(run().stepsRun, 1);
    EXPECT_EQ(folder.read("out/a"), "two");

    // The sources are unchanged here, so a missing output alone must be enough to run its step
    // again.
    std::filesystem::remove(folder.path("out/b"));
    EXPECT_EQ(run().stepsRun, 1);
    EXPECT_EQ(folder.read("out/b"), "4");
    // A new version redoes everything, even though no file has changed.
    EXPECT_EQ(run("2").stepsRun, 3);

    std::filesystem::remove(folder.path("in/b.json"));
    // Only the index has to run. The output of the removed source disappears without a step of its
    // own.
    EXPECT_EQ(run("2").stepsRun, 1);
    EXPECT_THAT(listFiles(folder.path("out")), ElementsAre("a", "index"));
    EXPECT_EQ(folder.read("out/index"), "1");
}

TEST_F(BuildTest, MistakesNameFileKeyAndReasonUntilTheyAreMended)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"lines": [{"n": 1}, {"n": 1, "m": 2}]})", "a.json: lines[1].m: unknown key"},
        {R"({"lines": [{}]})", "a.json: lines[0]: \"n\" is missing"},
        {R"({"lines": [{"n": 10}]})", "a.json: lines[0].n: must be from 0 to 9"},
        {R"({"lines": 3})", "a.json: lines: must be a list"},
        {R"({"to": "x", "to": "y"})", "a.json: to: is given twice"},
        {"{\n\n]", "a.json: line 3: "},
        {R"({"include": "gone"})", "a.json: cannot read gone"},
        {R"({"to": "../x"})", "a.json: \"../x\" is not a path inside"},
        {R"({"to": "index"})", "a.json: index is also made from"},
    };
    for (const auto& [source, error] : cases) {
        folder.write("in/a.json", source);
        EXPECT_THAT(run().errors, ElementsAre(testing::StartsWith(error)));
        // The second run sees unchanged files and must still report the error, so a failed step
        // may not count as done.
        EXPECT_THAT(run().errors, ElementsAre(testing::StartsWith(error)));
    }
}

TEST_F(BuildTest, LeavesAFolderThatIsNotItsOwnAlone)
{
    // The source is valid, so the single error can only be about the file that was in "out" before
    // the first build.
    folder.write("in/a.json", "{}");
    folder.write("out/diary", "precious");
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("did not make")));
    EXPECT_EQ(folder.read("out/diary"), "precious");
}

} // namespace
