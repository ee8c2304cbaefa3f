#include "host/desktop/Game.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "screens/AppDelegate.h"

#include <unistd.h>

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
    fs::create_directories(options.saveFolder, ignored);
    if (!fs::is_directory(options.saveFolder, ignored) || access(options.saveFolder.c_str(), W_OK) != 0)
        throw std::runtime_error("cannot write to the save folder " + options.saveFolder);

    FileUtils::setAssetRoot(fs::absolute(options.assetFolder));
    FileUtils::setWritablePath(fs::absolute(options.saveFolder));
}

} // namespace

Game::Game(const Options& options)
{
    useFolders(options);
    Director::getInstance().setView(std::make_unique<View>("Tarnaby", options.getFrameSize()));
    _application = std::make_unique<AppDelegate>();
}

Game::~Game()
{
    Director::getInstance().shutDown();
    AudioEngine::getInstance().setDevice(nullptr);
}

void Game::launch()
{
    if (!_application->applicationDidFinishLaunching())
        throw std::runtime_error("the game could not start");
}

void Game::setInBackground(bool inBackground)
{
    if (inBackground == _inBackground)
        return;
    _inBackground = inBackground;
    AudioEngine::getInstance().setSuspended(inBackground);
    if (inBackground)
        _application->applicationDidEnterBackground();
    else
        _application->applicationWillEnterForeground();
}

} // namespace host
