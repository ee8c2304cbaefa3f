#include "host/desktop/Game.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "platform/reports/DcUtil.h"
#include "screens/NativeEntry.h"
#include "screens/StartupConfig.h"

#include <malloc.h>

#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace host {
namespace {

void useFolders(const Options& options)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (!fs::is_directory(options.assetFolder, ignored))
        throw std::runtime_error("no asset folder at " + options.assetFolder);

    FileUtils::setAssetRoot(options.assetFolder);
    FileUtils::setWritablePath(options.saveFolder);
}

/// Pictures pass through memory in blocks of many megabytes. Left to itself, the allocator learns to keep such blocks.
void returnLargeBlocksWhenFreed()
{
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

} // namespace

Game::Game(const Options& options) : _application(initNativeApplication()), _saveFolder(options.saveFolder)
{
    returnLargeBlocksWhenFreed();
    useFolders(options);
    auto view = std::make_unique<View>("Tarnaby", StartupConfig::getCoveredScreen(options.getWindowSize()));
    view->setSurfaceSize(options.getWindowSize());
    Director::getInstance().setView(std::move(view));
    java::setBackend(_java);
    DcUtil::setServer(options.reportUrl);
}

Game::~Game()
{
    // Nothing of this game runs on into one that follows in the process, which finds the engine as a new process has
    // it; the loaded data stay, and the next game's preload replaces them. What the Java stand-in is still posting
    // comes first, to be dropped with the rest.
    _java->waitForCallbacks();
    Director::getInstance().shutDown();
    Scheduler::getInstance().clear();
    EventDispatcher::getInstance().removeAllListeners();
    KeyValueStore::close();
    AudioEngine& audio = AudioEngine::getInstance();
    audio.setSuspended(false); // the hold was this game's
    audio.setDevice(nullptr);
    java::setBackend(nullptr);
}

void Game::holdSaveFolder()
{
    if (!_saveFolder.empty() && !_saveLock)
        _saveLock.emplace(_saveFolder);
}

void Game::launch()
{
    holdSaveFolder();
    if (!_application.applicationDidFinishLaunching())
        throw std::runtime_error("the game could not start");
}

void Game::step()
{
    Director::getInstance().step();
    if (const std::string& file = getUnusableFile(); !file.empty())
        throw std::runtime_error(FileUtils::getInstance().fullPathForFilename(file) + " is missing or damaged");
}

void Game::setInBackground(bool inBackground)
{
    if (inBackground == _inBackground)
        return;
    _inBackground = inBackground;
    AudioEngine::getInstance().setSuspended(inBackground);
    if (inBackground)
        _application.applicationDidEnterBackground();
    else
        _application.applicationWillEnterForeground();
}

} // namespace host
