#include "screens/AppDelegate.h"

#include "engine/scene/Director.h"
#include "engine/scene/drawn/ColorLayer.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{720, 1280};
constexpr Color4B kSky{120, 200, 240, 255};
constexpr Color4B kTitleEdge{40, 90, 150, 255};
constexpr float kTitleSize = 120;
constexpr float kTitleEdgeWidth = 6;

Scene* createTitleScene()
{
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(kSky));
    Label* title = Label::createWithSystemFont("Tarnaby", kTitleSize);
    title->enableOutline(kTitleEdge, kTitleEdgeWidth);
    title->setPosition(scene->getContentSize().toVec2() / 2.f);
    scene->addChild(title);
    return scene;
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching()
{
    Director& director = Director::getInstance();
    director.getView()->setDesignResolution(kDesignSize, FitPolicy::FixedWidth);
    director.runWithScene(createTitleScene());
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
