#include "screens/AppDelegate.h"

#include "engine/scene/Director.h"
#include "platform/java/ClientSDK.h"
#include "platform/reports/DcUtil.h"
#include "platform/service/ServerFunction.h"
#include "screens/NativeEntry.h"
#include "screens/StartupConfig.h"
#include "screens/scenes/PreloadScene.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/data/FileEncryptManager.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/richText/UIRichTextSimple.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Size kDesign = StartupConfig::kDesignResolution;

void setUpView(Director& director)
{
    // A screen that matches no class is taken for a phone's, also in a game that follows one on another screen.
    StartupConfig& screen = StartupConfig::getInstance();
    screen.setResolutionType(StartupConfig::ResolutonType::Phone);
    if (!director.getView())
        director.setView(std::make_unique<View>("Tarnaby", screen.getTypicalFrameSize()));
    screen.init();
    director.getView()->setDesignResolution(kDesign, screen.getFitPolicy());
}

void setUpFramework()
{
    cc::FileEncryptManager::active();
    cc::GlobleConfig& config = cc::GlobleConfig::getInstance();
    config.screenSize = kDesign;
    config.halfScreenSize = {kDesign.width / 2, kDesign.height / 2};
    config.useEncryptImage = true;
    // The client is made at its first use, since that starts a request.
    cc::UIRichTextSimple::setImageFetcher(
        [](const std::string& url, auto done) { cc::ServerFunction::getInstance().cacheImage(url, std::move(done)); });
}

/// A game may follow another in the process, on the same application object or a new one.
void forgetTheLastGame()
{
    forgetUnusableFile();
    cc::SoundManager::getInstance().startOver();
    DcUtil::forgetIds();
    ClientSDK::forgetResultCallbacks(); // the last game's results, posted late, find no handler in this one
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching()
{
    forgetTheLastGame();
    Director& director = Director::getInstance();
    std::srand(unsigned(Clock::nowSeconds()));
    setUpView(director);
    ClientSDK::onCreate();
    director.setAnimationInterval(kFrameTime);
    setUpFramework();
    ClientSDK::closeBanner();
    director.runWithScene(vorn::PreloadScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance().startAnimation();
}
