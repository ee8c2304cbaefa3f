/*
 * Removes or halves one resource file at a time and plays the game with it. An essential file must
 * make the game refuse to start and name the file; with any other, a tour must still play to its
 * end. Each trial builds a folder of links to the resources with the one file damaged, and runs in
 * its own process by way of the campaign functions. The full campaign first records which files
 * every tour asks for, then damages each file in a tour that reads it.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/backend/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "tests/faults/game/Campaign.h"
#include "tests/faults/game/Tours.h"
#include "tests/support/ShippedLevels.h"
#include "tests/support/TempFolder.h"
#include "vornCore/component/data/FileEncryptManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace engine;
using campaign::require;
using test::listErrandTours;
using test::Player;
using test::Tour;

namespace {

namespace fs = std::filesystem;

enum class Damage { Removed, Truncated };

/// The game refuses to start without these.
const std::set<std::string> kEssentialFiles{"UI/uicontrol.bin", "UI/uiform.bin", "background/background1.tmx",
                                            "data/levels.json", "gameaction.bin"};

/// These four show every screen: the first gift and a win; a new player's introduction; the end of the teaching
/// chapter; a loss.
const std::vector<Tour> kScreenTours{{.setup = {.topLevel = 6}},
                                     {.setup = {.topLevel = 1}},
                                     {.setup = {.topLevel = 5}},
                                     {.setup = {.topLevel = 30, .style = Bot::Style::Random}}};

/// The files that the game reads in no situation that a player can bring about, each with the reason.
std::map<std::string, std::string> listUnreachableFiles()
{
    const std::string props = "nothing on the board arms a prop";
    std::map<std::string, std::string> files{{"shader/dissolve.fsh", "no form has a box that dissolves"},
                                             {"sounds/item_1_use.mp3", props},
                                             {"sounds/item_2_use.mp3", props},
                                             {"sounds/item_3_use.mp3", props}};
    const std::pair<const char*, std::string> skeletons[]{
        {"crystal_0", "a roost has the colour of its egg, and every egg has one"},
        {"prop_use", props},
        {"waiting", "only the pop-up loading_2 shows it, and nothing opens that"}};
    // Each skeleton stands for three files, such as ANIMATION/waiting.sp, EFFECT/waiting.atlas and
    // EFFECT/waiting.json.
    for (const auto& [name, reason] : skeletons)
        for (const char* file : {"ANIMATION/%s.sp", "EFFECT/%s.atlas", "EFFECT/%s.json"})
            files[format(file, name)] = reason;
    return files;
}

bool isPicture(const std::string& file)
{
    return file.ends_with(".png") || file.ends_with(".jpg");
}

/// Fills `folder` with links to the resources, but for the damaged one.
void linkResources(const fs::path& folder, const fs::path& source, const fs::path& damaged, Damage damage)
{
    fs::create_directories(folder);
    for (const fs::directory_entry& item : fs::directory_iterator(source)) {
        const fs::path& entry = item.path();
        const fs::path target = folder / entry.filename();
        // The slash keeps a folder from matching a longer name that starts the same, as `data`
        // would match `data2/x`.
        if (damaged.string().starts_with(entry.string() + '/')) {
            linkResources(target, entry, damaged, damage);
        } else if (entry != damaged) {
            fs::create_symlink(entry, target);
        } else if (damage == Damage::Truncated) {
            // Shortening a link would shorten the resource itself, so the file is copied first. A
            // file of 4001 bytes keeps its first 2000.
            fs::copy_file(entry, target);
            fs::resize_file(target, fs::file_size(entry) / 2);
        }
    }
}

/// Links the resources into `folder`, with the levels of game/levels after the shipped ones.
void linkTourResources(const fs::path& folder)
{
    const fs::path levels = "data/levels.json";
    const fs::path resources = test::buildPath("Resources");
    // Leaving out the shipped levels also makes `data` a real folder. Were it a link, the next
    // line would create its link inside the resources.
    linkResources(folder, resources, resources / levels, Damage::Removed);
    fs::create_symlink(test::buildPath("Tours") / levels, folder / levels);
}

// Takes the tour by value because it points the tour at the damaged folder. Returning means
// success; a failure throws or crashes.
void playTour(Tour tour, const std::string& file, Damage damage)
{
    const test::TempFolder assets;
    linkResources(assets.path(), tour.setup.assetFolder, tour.setup.assetFolder + '/' + file, damage);
    tour.setup.assetFolder = assets.path();
    // The parent has decoded all pictures before the fork, so without this the game would show the
    // intact one from the cache. It has to happen before the player starts the game.
    TextureCache::getInstance().removeTextureForKey(file);

    Player player(tour.setup);
    if (file.ends_with(".mp3")) {
        // SDL reads this when the device opens, so it is set first. The dummy driver needs no
        // sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        auto device = openMixerDevice();
        require(device != nullptr, "there is no sound device");
        AudioEngine::getInstance().setDevice(std::move(device));
    }
    if (!kEssentialFiles.contains(file))
        return tour.play(player);

    try {
        player.driver.await("cover");
    } catch (const std::runtime_error& refusal) {
        // The message must name the file by its full path. If it differs, the trial fails with the
        // message that came instead.
        return require(refusal.what() == assets.path(file) + " is missing or damaged", refusal.what());
    }
    require(false, "the game started");
}

void addTrials(std::vector<campaign::Trial>& trials, const Tour& tour, const std::string& file)
{
    for (const Damage damage : {Damage::Removed, Damage::Truncated}) {
        const char* how = damage == Damage::Removed ? "removed" : "truncated";
        // Copies the tour, file and damage, since the trial runs long after the caller's loop
        // variables are gone.
        trials.push_back({format("%s %s, %s", file.c_str(), how, tour.describe().c_str()), [=] {
                              playTour(tour, file, damage);
                              return "";
                          }});
    }
}

/// Notes each file that the game asks for, between line breaks.
struct RecordingFiles : cc::FileUtilsExtendAndroid {
    bool isFileExist(const std::string& path) const override
    {
        // Every read first looks for a protected twin.
        asked += path.substr(0, path.rfind(".meta")) + '\n';
        return FileUtils::isFileExist(path);
    }
    // Static, because the recorder itself is handed over to FileUtils. Each trial has its own
    // process and so its own list. The leading break lets a search for a name between two breaks
    // match the first entry too, and never part of a longer name.
    static inline std::string asked = "\n";
};

// The results keep the order of `tours`, so an index into one is an index into the other.
std::vector<std::string> recordFilesRead(const std::vector<Tour>& tours)
{
    std::vector<campaign::Trial> trials;
    for (const Tour& tour : tours)
        trials.push_back({"nothing damaged, " + tour.describe(), [=] {
                              cc::FileEncryptManager::active();
                              FileUtils::setDelegate(std::make_unique<RecordingFiles>());
                              Player player(tour.setup);
                              tour.play(player);
                              return RecordingFiles::asked;
                          }});
    return campaign::run(trials);
}

/// A file is damaged in the first tour that reads it. One that many screens share is, in all the screens' tours.
std::vector<campaign::Trial> planEveryFile(const std::string& tourAssets)
{
    std::vector<Tour> tours = kScreenTours;
    for (int level = 2; level <= test::shippedLevelCount(); ++level)
        tours.push_back({.setup = {.topLevel = level}});
    std::ranges::copy(listErrandTours(tourAssets), std::back_inserter(tours));
    // Tours are searched in this order, so the screen tours come before the levels, and the
    // errands are used only for files that nothing earlier asks for.
    const std::vector<std::string> filesRead = recordFilesRead(tours);
    const std::map<std::string, std::string> unreachable = listUnreachableFiles();

    std::vector<campaign::Trial> trials;
    for (const std::string& file : campaign::listResources()) {
        const bool isShared = file.starts_with("pages/") || file.ends_with(".bin") || file.ends_with(".plist") ||
                              file.find("/ui_") != file.npos || file.starts_with("fonts/");
        // A shared file gets eight trials: four tours, each with the file removed and truncated.
        // Sounds and essential files take the path below instead, with two trials each.
        if (isShared && !file.ends_with(".mp3") && !kEssentialFiles.contains(file)) {
            for (const Tour& tour : kScreenTours)
                addTrials(trials, tour, file);
            continue;
        }
        const auto reader = std::ranges::find_if(
            filesRead, [&](const std::string& files) { return files.find('\n' + file + '\n') != files.npos; });
        const auto reason = unreachable.find(file);
        // Checks the list of unreachable files against the recordings: a listed file that a tour
        // reads fails the test, and so does an unlisted one that none reads. Pictures are exempt
        // from the latter, as a tour may take them from the warmed cache without asking for the
        // file.
        if (reader != filesRead.end() && reason != unreachable.end())
            ADD_FAILURE() << tours[size_t(reader - filesRead.begin())].describe() << " reads " << file
                          << ", which was thought unreachable: " << reason->second;
        else if (reason != unreachable.end())
            std::printf("No player makes the game read %s: %s\n", file.c_str(), reason->second.c_str());
        else if (reader == filesRead.end() && !isPicture(file))
            ADD_FAILURE() << "No tour reads " << file;
        // A file that no tour reads is still damaged, in the first tour.
        addTrials(trials, tours[reader == filesRead.end() ? 0 : size_t(reader - filesRead.begin())], file);
    }
    return trials;
}

TEST(DamagedFiles, AnEssentialOneIsNamed)
{
    std::vector<campaign::Trial> trials;
    for (const std::string& file : kEssentialFiles)
        addTrials(trials, {}, file);
    campaign::warmUp();
    campaign::run(trials);
}

TEST(DamagedFiles, AnyOtherLeavesAWayThroughALevel)
{
    // Comes before the planning, which already forks children to record the tours.
    campaign::warmUp();
    // Must outlive the run, as the folders made for the errand trials link into this one.
    const test::TempFolder tourAssets;
    linkTourResources(tourAssets.path());
    std::vector<campaign::Trial> trials;
    // TARNABY_DAMAGE holds file names parted by white space and goes before the full campaign. Two
    // names give four trials, all in the first screen tour.
    if (const char* files = std::getenv("TARNABY_DAMAGE")) {
        std::istringstream words(files);
        for (std::string file; words >> file;)
            addTrials(trials, kScreenTours[0], file);
    } else if (campaign::isFull()) {
        trials = planEveryFile(tourAssets.path());
    } else {
        for (const char* file : {"pages/ui.png", "sounds/popup.mp3", "ANIMATION/gift.sp"})
            addTrials(trials, kScreenTours[0], file);
        // An errand on a shipped level, and one on a level of game/levels.
        const std::vector<Tour> errands = listErrandTours(tourAssets.path());
        addTrials(trials, errands.front(), "sounds/battle_nochange.mp3");
        addTrials(trials, errands.back(), "ANIMATION/crystal_tyep.sp");
    }
    campaign::run(trials);
}

} // namespace
