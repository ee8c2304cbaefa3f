#include "screens/GameData.h"

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "platform/java/ClientSDK.h"
#include "screens/Effects.h"
#include "screens/scenes/Curtain.h"
#include "vornCore/component/animation/Rig.h"

using namespace engine;

namespace {

constexpr const char* kPlayTimer = "Timer";
constexpr int kLongSessionSeconds = 15 * 60;
constexpr float kJoltSeconds = 0.05f;
constexpr int kSparkleLayerZ = 5000000;
constexpr float kHintFadeSeconds = 0.5f;

} // namespace

GameData& GameData::getInstance()
{
    static auto* instance = new GameData;
    return *instance;
}

void GameData::initTimer()
{
    if (secondsPlayed > kLongSessionSeconds)
        return; // the event has gone out, and goes once a process
    Scheduler::getInstance().schedule(this, kPlayTimer, 1, [this](float) {
        if (secondsPlayed++ < kLongSessionSeconds)
            return;
        Scheduler::getInstance().unschedule(this, kPlayTimer);
        ClientSDK::trackEvent("Duration_15min");
    });
}

void GameData::resetPlayState()
{
    *this = GameData{.secondsPlayed = secondsPlayed};
}

void GameData::shakeScreen(Node* node, float distance)
{
    if (!node)
        return;
    std::vector<Action*> jolts;
    for (const Vec2& direction : {Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 1), Vec2(1, -1)})
        jolts.push_back(act::reverseTime(act::moveBy(kJoltSeconds, direction * distance)));
    node->runAction(act::sequence(jolts));
}

void GameData::addScreenTouchParticle(Node* scene)
{
    Node* layer = Node::create();
    scene->addChild(layer, kSparkleLayerZ);

    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [layer](Touch& touch) {
        effects::addParticles(layer, "vesk_dianji", 0, touch.location);
        return true;
    };
    EventDispatcher::getInstance().addListener(listener, layer);
}

void GameData::addLeafWhenFirstOpenScene(std::function<void()> done)
{
    curtain::open(std::move(done));
}

cc::Rig* GameData::addClickRig(Node* parent, float delay, bool loop)
{
    cc::Rig* hand = effects::addRig(parent, "click");
    if (!hand)
        return nullptr;
    hand->setOpacity(0);
    hand->runAction(act::sequence({act::delay(delay), act::fadeIn(kHintFadeSeconds)}));
    if (loop)
        hand->setAnimation(0, "click", true);
    else
        effects::playOnce(hand, "click", [hand] { hand->runAction(act::fadeOut(kHintFadeSeconds)); });
    return hand;
}
