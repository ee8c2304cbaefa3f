/*
 * Builds the map from a target's name to its starting inputs. They come from the build's own
 * resources, from bytes spelt out here, from the makers that Seeds.h declares and from the files
 * in the folders beneath tests/fuzz/seeds. A target that reads several files gets them as one
 * string, with kNextFile between the parts, in the order in which the target takes them. All of it
 * reads the real disk, so it has to run before a Sandbox exists.
 */
#include "tests/fuzz/seeds/Seeds.h"

#include "engine/io/FileUtils.h"
#include "tests/fuzz/levels/LevelLottery.h"
#include "tests/fuzz/levels/RandomLevel.h"
#include "tests/fuzz/targets/Target.h"
#include "tests/support/BinaryFixtures.h"
#include "tests/support/Paths.h"
#include "tools/assetc/core/ByteWriter.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace fuzz {
namespace {

using test::bytes;

// A std::string, so that + can join it to the parts on either side.
const std::string kNext(kNextFile);

std::string built(const std::string& path)
{
    return engine::FileUtils().getStringFromFile(test::buildPath(path));
}

std::string shipped(const std::string& path)
{
    return built("Resources/" + path);
}

/// The level file has a line for each level. The hand-written files hold what the compiler refuses, such as flowers in
/// a dig field that moves, and the random levels mix every mechanic.
Inputs levelSeeds()
{
    // Counts the random levels that compile, not the sources tried.
    constexpr size_t kRandomLevels = 30;
    Inputs seeds;
    std::istringstream lines(shipped("data/levels.json") + built("Soak/data/levels.json"));
    // Each level becomes an array of its own: the cut behind the last '}' drops the comma, so
    // {"a":1}, turns into [{"a":1}]. Lines that hold only the outer brackets are passed over.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with('{'))
            seeds.push_back("[" + line.substr(0, line.rfind('}') + 1) + "]");
    std::vector<std::filesystem::path> files(
        std::filesystem::directory_iterator(test::sourcePath("tests/levels/files")), {});
    // A directory is listed in no fixed order. Sorting gives a file the same seed number in each
    // run, and ReplayTest reports a failure by that number.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files)
        seeds.push_back(engine::FileUtils().getStringFromFile(file));
    Inputs random;
    // A refused source leaves `file` empty and costs only its number, so the loop runs on past 30
    // until 30 levels have compiled. `random` is separate from `seeds` because its size is the
    // loop's count.
    for (uint32_t seed = 1; random.size() < kRandomLevels; ++seed)
        if (CompiledLevel level = compileLevel(randomLevelSource(seed)); !level.file.empty())
            random.push_back(std::move(level.file));
    seeds.insert(seeds.end(), random.begin(), random.end());
    return seeds;
}

// Three files in one input: the map, then two that both contain the block `modules`. A change to
// that block therefore alters the second and the third file alike.
std::string mapSeed()
{
    const std::string map = bytes("0001 'm' 0001 'm' 0002 0002 10 10  0002"
                                  "00 0000 0001 ffff 0000  0002 0002 0032 0005 0001" // a ground layer
                                  "01 00000003 0001 0001 0000"                       // an object layer
                                  "00000001 00010001 002d 0064 0064 00ff 00ff 00ff 00ff 0001 0001  0001 0001 0000"
                                  "01 02 03 00  0000");
    const std::string modules = bytes("02 0001 'p' 0001 'p'  0002 00 0000 0000 0010 0010  01 0010 0000 0010 0010");
    return map + kNext + modules + bytes("0002 0000 00 0001 03") + kNext + bytes("01 00") + modules +
           bytes("00 0000  01 00 0002 0002 05");
}

/// The seeds that are best read as they are lie in "tests/fuzz/seeds/<target>".
void addSeedFiles(std::map<std::string, Inputs>& seeds)
{
    // The name of the parent folder decides the target. The sources that lie directly in "seeds"
    // are skipped, as no target has that name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::sourcePath("tests/fuzz/seeds")))
        if (const std::string folder = entry.path().parent_path().filename(); findTarget(folder))
            seeds[folder].push_back(engine::FileUtils().getStringFromFile(entry.path()));
}

} // namespace

std::map<std::string, Inputs> makeSeeds()
{
    // The keys must be the targets' names, for ReplayTest looks its seeds up by them and fails on
    // an empty list. Some seeds also lean on their target's code: "head" and "tail" are files that
    // protectedFile writes, and "de" is the tag that languages asks for.
    std::map<std::string, Inputs> seeds{
        {"levels", levelSeeds()},
        {"forms", formSeeds()},
        {"particles", particleSeeds()},
        {"guides", guideSeeds()},
        {"actions", actionSeeds()},
        {"clip", clipSeeds()},
        {"image-container", imageContainerSeeds()},
        {"skeleton", {shipped("EFFECT/ui_ribbon.atlas") + kNext + shipped("EFFECT/ui_ribbon.json")}},
        {"skeleton-extras",
         {shipped("ANIMATION/gift.sp"), bytes("0001 0001 'a' 0002 0003 '0.1' 0000 0003 '0.5' 0001"
                                              "0001 0001 'a' 0000 0000 0010 0010 0000 0000 0008 0008")}},
        {"tmx-map", {shipped("background/background0.tmx")}},
        {"bitmap-font", {shipped("fonts/moves.fnt") + "kerning first=48 second=49 amount=-2\n"}},
        {"map-data", {mapSeed()}},
        {"scene-file",
         {bytes("0001 's' 00000001 0000 0000 0000  0001 0000 00 00 0001 'c'  0001 0000 0000 0000 0000"
                "000e 0000 0000 0000 0000 0000 0000 0000 0010 0010 0000 0000 0008 0008 0001  00  0000")}},
        {"game-data", {shipped("gamedata.bin")}},
        {"protected-file",
         {assetc::ByteWriter().uint16(7).int8(4).maskedString("head", 0).maskedString("tail", 1).bytes()}},
        {"saved-text", {"1_1500,2_42000,"}},
        {"languages",
         {bytes("0001 0005 'title' 0005 'a.ttf'  0001 0002 'de' 0001 0008 'de/a.ttf'  0002 0002 'en' 0002 'de'"
                "00000000  00000001 0005 'title' 00000001  00000000 00000000") +
          kNext + bytes("00000000  00000001 00000001 0002 'Ja'  00000000 00000000")}},
        {"ai-data",
         {bytes("0001 0007 0002 0002 0001  0001 0003 0003 0000 0005 0006  0001 0003 'bat' 0001 0004 'idle' 0001"
                "0001 0001 0000  ff 0007 fffe 0001 'a'  0003 00000005 00000001 00000002 00000001 00000008")}},
        {"resource-config", {shipped("resourceConfig.json")}},
        {"scene-settings",
         {shipped("Scene/scene.config"), bytes("0000 0000 0000 0000  0001 01 00 00 00 0001 'a'"
                                               "0001 0001 's' 0000 0000 0000  0001 0005 'p.png' 01")}},
        {"presets",
         {shipped("Scene/flyer.bin"), bytes("0001 0001 000000000000  0001 0001 0001 0001 'u'") + std::string(32, 1)}},
        {"sound-list", {shipped("Scene/music.bin"), bytes("0001 0009 'popup.mp3'")}},
        {"system-variables", {shipped("Scene/questvar.bin"), bytes("0002 00 01 01 02")}},
    };
    // Comes last, so the files go behind the inputs made above and leave their numbers alone. A
    // target without an entry in the table gets its list here.
    addSeedFiles(seeds);
    return seeds;
}

} // namespace fuzz
