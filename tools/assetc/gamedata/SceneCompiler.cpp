/*
 * Merges lists that are spread over several JSON files and writes them as the scene's binary files
 * and as a JSON list of resources to preload. The position of a name in a merged list becomes its
 * id, and the name tables for animations and sounds are built by the same merge. Ids in the tables
 * and in the written lists agree only while both are merged from the same files in the same order.
 */
#include "tools/assetc/core/Step.h"
#include "tools/assetc/gamedata/Names.h"
#include "tools/assetc/gamedata/SceneFiles.h"

#include <rapidjson/prettywriter.h>

#include <algorithm>

namespace assetc {
namespace {

constexpr int kGlobalVariable = 1;
constexpr int kLocalVariable = 2;

/// The strings under `key` in all the files, each once, in the order of their first mention.
std::vector<std::string> mergedList(Step& step, const std::vector<std::string>& files, std::string_view key)
{
    // A repeated name keeps its first position: [a, b] in one file and [b, c] in the next give a,
    // b, c, with the ids 0, 1 and 2.
    std::vector<std::string> names;
    for (const std::string& file : files)
        for (const Json& item : step.json(file).items(key))
            if (std::ranges::count(names, item.string()) == 0)
                names.push_back(item.string());
    return names;
}

NameTable positionsIn(Step& step, const std::string& key)
{
    const std::vector<std::string> files = step.list("scene/*.json");
    // Only one list is read here, so the file's other keys must not be taken for mistakes.
    for (const std::string& file : files)
        step.json(file).ignoreUnknownKeys();
    NameTable table("is not among the \"" + key + "\" of a file in scene/");
    for (int id = 0; const std::string& name : mergedList(step, files, key))
        table.add(name, id++);
    return table;
}

SceneSettingsFile readSettings(Step& step)
{
    // What is not set below, the header included, keeps the defaults of SceneSettingsFile; of a
    // scene's four texts, three stay empty.
    SceneSettingsFile settings;
    for (const std::string& animation : mergedList(step, step.sources(), "animations"))
        settings.resources.push_back({animation});
    for (const std::string& scene : mergedList(step, step.sources(), "scenes"))
        settings.names.push_back({scene});
    for (const std::string& image : mergedList(step, step.sources(), "additiveImages"))
        settings.blends.push_back({image});
    return settings;
}

std::vector<int> readVariableFlags(Step& step)
{
    // Unlike names, scopes are not merged: an entry stands for a variable by its position, so
    // repeats must stay. "global" is choice 0 and stored as 1, "local" is stored as 2.
    std::vector<int> flags;
    for (const std::string& file : step.sources())
        for (const Json& scope : step.json(file).items("variables"))
            flags.push_back(scope.choice({"global", "local"}) == 0 ? kGlobalVariable : kLocalVariable);
    return flags;
}

/// An animation is played from its clip or from its skeleton's extras, and a sound is a file of "sounds/". A scene is
/// a file of "Scene/", and an additive image the picture of a clip, which lies in its container in "vfs/".
void checkListedFiles(Step& step)
{
    for (const std::string& file : step.sources()) {
        const Json lists = step.json(file);
        for (const Json& animation : lists.items("animations"))
            step.need({"ANIMATION/" + animation.string() + ".actor", "ANIMATION/" + animation.string() + ".sp"},
                      animation);
        for (const Json& sound : lists.items("sounds"))
            step.need("sounds/" + sound.string(), sound);
        for (const Json& scene : lists.items("scenes"))
            step.need("Scene/" + scene.string() + ".sc", scene);
        for (const Json& image : lists.items("additiveImages")) {
            if (!image.string().ends_with(".png"))
                image.fail("must be the picture of a clip, such as \"twinkle.png\"");
            // Drops the 4 characters of ".png", which the check above has ensured: "twinkle.png"
            // needs "vfs/twinkle.bin".
            step.need("vfs/" + image.string().substr(0, image.string().size() - 4) + ".bin", image);
        }
    }
}

} // namespace

NameTable animationIds(Step& step)
{
    return positionsIn(step, "animations");
}

NameTable soundIds(Step& step)
{
    return positionsIn(step, "sounds");
}

void compileSceneLists(Step& step)
{
    checkListedFiles(step);
    step.write("Scene/scene.config", readSettings(step).bytes());
    step.write("Scene/music.bin", soundListFile(mergedList(step, step.sources(), "sounds")));
    step.write("Scene/questvar.bin", systemVariablesFile(readVariableFlags(step)));
}

void compilePreloadLists(Step& step)
{
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    // All five keys are written, with an empty array for one whose merged list is empty.
    for (const char* key : {"plist", "music", "png", "jpg", "skeleton"}) {
        writer.Key(key);
        writer.StartArray();
        for (const std::string& name : mergedList(step, step.sources(), key))
            writer.String(name.c_str());
        writer.EndArray();
    }
    writer.EndObject();
    step.write("resourceConfig.json", text.GetString());
}

} // namespace assetc
