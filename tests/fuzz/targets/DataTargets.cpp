// The framework's data files that put nothing on the screen.
#include "tests/fuzz/targets/Sandbox.h"
#include "tests/support/TempFolder.h"
#include "vornCore/component/ai/AIDataManager.h"
#include "vornCore/component/data/FileEncryptManager.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/language/MultiLanguageManager.h"
#include "vornCore/component/particle/ParticleDataManager.h"
#include "vornCore/component/resource/ResourceManager.h"
#include "vornCore/component/runData/RunDataManager.h"
#include "vornCore/component/sound/SoundManager.h"

#include <filesystem>
#include <fstream>

namespace fuzz {

// Loads into the shared manager, since initDatas is handed no data. That step runs only for a file
// that was accepted.
bool gameData(Input input)
{
    if (!cc::EditorDataManager::getInstance().initGameDataWithFile(asFile(input)))
        return false;
    vorn::RunDataManager().initDatas();
    return true;
}

bool systemVariables(Input input)
{
    // A manager of its own for each input, so no variables carry over.
    cc::EditorDataManager data;
    if (!data.initSystemVariatesAndQuestVarWithFile(asFile(input)))
        return false;
    // Reads one variable and writes another, whatever number of them the file defines.
    data.setSystemVariateValue(1, data.getSystemVariateValue(0));
    data.resetLocalLSystemVariates();
    return true;
}

bool soundList(Input input)
{
    cc::SoundManager& sound = cc::SoundManager::getInstance();
    if (!sound.initWithFile(asFile(input)))
        return false;
    sound.playSound(0);
    // The manager is shared, so a sound left playing would reach into the next input.
    sound.setAllSoundStop();
    return true;
}

bool sceneSettings(Input input)
{
    cc::SceneCommonDataManager settings;
    if (!settings.initWithFile(asFile(input)))
        return false;
    // Looks up a name by its number and then the number by that name. The results don't matter,
    // only that the lookups survive odd data.
    settings.getClassIDByAniFileName(settings.getAniFileNameByClassID(0));
    settings.getClipAnimationTextureFullPath(settings.getSceneName(0));
    return true;
}

bool presets(Input input)
{
    // Loading is the whole test here.
    return cc::ParticleDataManager().initWithFile(asFile(input));
}

/// The index, then the texts of the language "de".
bool languages(Input input)
{
    asFiles(input, {"input.bin", "i18n/de/data.bin"});
    cc::MultiLanguageManager manager;
    if (!manager.initWithFile("input.bin") || !manager.changeLanguageByTag("de"))
        return false;
    // Runs only once the language has changed, so the text "title" is sought in the second file.
    // What it yields, however odd, is then used to look up a font.
    manager.getCurrentLanguageFontPath(
        manager.getString("title", cc::MultiLanguageManager::InterpretDataType::UI, true));
    return true;
}

/// Descriptors and their parts are read from beneath any delegate, so these files alone are on the disk.
bool protectedFile(Input input)
{
    // Folder and stream are static: they are set up by the first input and serve all later ones.
    static const test::TempFolder folder;
    engine::FileUtils::setAssetRoot(folder.path()); // each time, for a test's reset puts the root back
    static std::fstream descriptor = [] {
        folder.write("head", "the first part");
        folder.write("tail", "and the rest");
        return std::fstream(folder.write("p.meta", ""));
    }();
    // Fits the length first, so that a 10-byte input after one of 40 bytes leaves no old bytes
    // behind it.
    std::filesystem::resize_file(folder.path("p.meta"), input.size()); // far quicker than a new file each time
    // The flush matters, as the manager reads the file by itself and would miss what is still in
    // the stream's buffer.
    descriptor.seekp(0).write(input.data(), std::streamsize(input.size())).flush();
    // An empty result counts as a refusal.
    return !cc::FileEncryptManager::getUnencryptData(asFile(input, "p.meta")).empty();
}

bool aiData(Input input)
{
    // The loader's own verdict is the result, and the manager lasts for this one input.
    return cc::AIDataManager().initWithFile(asFile(input));
}

bool resourceConfig(Input input)
{
    return ResourceManager().loadResourceConfig(asFile(input));
}

} // namespace fuzz
