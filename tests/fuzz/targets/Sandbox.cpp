/*
 * Builds the in-memory game that the fuzz targets run in, and brings it back to a known state
 * between inputs. The constructor silences the log, fills the file table, starts the framework and
 * clears the stage, in that order. A target stores its input with asFile, puts nodes on the stage
 * and steps frames with play. The first call of stage sets isStageUsed, and run reads that flag to
 * decide whether the scene must be replaced. Stored files stay in the table until another input
 * writes the same path.
 */
#include "tests/fuzz/targets/Sandbox.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "vornCore/component/action/ActionCreatorRegistry.h"
#include "vornCore/component/action/GameActionLibrary.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/editorData/SceneCommonDataManager.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/teach/TeachManager.h"

#include <filesystem>
#include <unordered_map>

namespace fuzz {
namespace {

using engine::Director;

constexpr engine::Size kScreen{720, 1280};

/// Knows no file but those it was given, so that no input reaches the disk.
class MemoryFiles : public engine::FileUtils {
public:
    // The cast holds only between installFiles and the end of the sandbox, while the delegate is a
    // MemoryFiles.
    static MemoryFiles& get() { return static_cast<MemoryFiles&>(getInstance()); }

    // Keys are relative to the folder, so "res/MAP/a.bin" under "res" becomes "MAP/a.bin". The
    // base class reads the bytes, because the override would look in the table that is still being
    // filled.
    void addFolder(const std::filesystem::path& folder)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder)] = FileUtils::getStringFromFile(absolute(entry.path()));
    }

    bool isFileExist(const std::string& path) const override { return files.contains(path); }
    // Checks first because operator[] would add an empty entry for a missing path, and isFileExist
    // would then report it as present.
    std::string getStringFromFile(const std::string& path) override { return isFileExist(path) ? files[path] : ""; }
    engine::Bytes getDataFromFile(const std::string& path) override
    {
        const std::string content = getStringFromFile(path);
        return {content.begin(), content.end()};
    }

    std::unordered_map<std::string, std::string> files;
};

void installFiles(const std::string& resources)
{
    engine::FileUtils::setDelegate(std::make_unique<MemoryFiles>());
    MemoryFiles::get().addFolder(resources);
    const auto png = engine::Image(Sandbox::kPictureSide, Sandbox::kPictureSide, {255, 255, 255, 255}).encodePng();
    for (const std::string folder : {"", "vfs/"})
        asFile(std::string(png.begin(), png.end()), folder + Sandbox::kPicture);
}

void startFramework()
{
    auto view = std::make_unique<engine::View>("Sandbox", kScreen);
    view->setDesignResolution(kScreen, engine::FitPolicy::FixedWidth);
    Director::getInstance().setView(std::move(view));
    cc::GlobleConfig::getInstance().screenSize = kScreen;
    cc::SceneCommonDataManager::getInstance().initWithFile("Scene/scene.config");
    cc::GameActionLibrary::getInstance().initWithFile("gameaction.bin");
    cc::ActionCreatorRegistry::getInstance().init();
    cc::registerUIDefaultCreater();
    cc::registerUIDefaultTeachType();
}

// Lets run skip the scene change for targets that only parse.
bool isStageUsed = false;

void clearStage()
{
    Director::getInstance().replaceScene(engine::Scene::create());
    Director::getInstance().step();
    isStageUsed = false;
}

} // namespace

Sandbox::Sandbox(const std::string& resources)
{
    engine::setLogSink([](std::string_view) {});
    installFiles(resources);
    startFramework();
    clearStage();
}

Sandbox::~Sandbox()
{
    // The director goes first and the file delegate after it, so the last step still finds the
    // in-memory files in place.
    Director::getInstance().shutDown();
    Director::getInstance().step(); // posts may still hold nodes
    engine::FileUtils::setDelegate(nullptr);
    engine::setLogSink({});
}

bool Sandbox::run(const Target& target, Input input)
{
    const bool accepted = target.run(input);
    if (isStageUsed)
        clearStage();
    // Drained for each input, used stage or not, and after the scene change so that what the old
    // scene let go of is covered too.
    engine::drainReleasePool();
    return accepted;
}

std::string asFile(Input content, const std::string& path)
{
    MemoryFiles::get().files[path] = content;
    return path;
}

void asFiles(Input input, std::initializer_list<const char*> paths)
{
    // With three paths, "A<<next>>B" gives "A", "B" and an empty file: the first pass removes 1 +
    // 8 characters, the second finds no separator and uses up the rest. Text beyond the last
    // path's separator is ignored.
    for (const char* path : paths) {
        const size_t end = input.find(kNextFile);
        asFile(input.substr(0, end), path);
        input.remove_prefix(end == input.npos ? input.size() : end + kNextFile.size());
    }
}

engine::Node& stage()
{
    // Seeds on the first call for an input; later calls return the same scene and leave the clock
    // and random numbers running.
    if (!std::exchange(isStageUsed, true)) {
        engine::Clock::drive(1);
        engine::seedRandom(1);
        std::srand(1);
    }
    return *Director::getInstance().getRunningScene();
}

bool show(engine::Node* node)
{
    // A null node leaves the stage untouched, so run has nothing to clear.
    if (node)
        stage().addChild(node);
    return node;
}

void draw()
{
    Director::getInstance().drawScene();
}

void play(const std::function<void()>& eachFrame)
{
    Director& director = Director::getInstance();
    // The callback runs after the step and before the draw of the same frame. The interval is put
    // back at the end, or the next input would begin with 1.5 s frames.
    for (const float seconds : {engine::kFrameTime, 0.1f, 0.4f, 1.5f}) {
        director.setAnimationInterval(seconds);
        director.step();
        if (eachFrame)
            eachFrame();
        draw();
    }
    director.setAnimationInterval(engine::kFrameTime);
}

} // namespace fuzz
