/*
 * Holds what the icons of all targets share: their identity and counts, the flights on their way
 * to them, and their idle and gliding movements. `init` names the icon sprite after its frame, and
 * `cloneIcon` relies on that name to make another sprite like it. How the icon is laid out is left
 * to `setContentIcon` of the subclass.
 */
#include "world_map/panels/TargetBase.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/drawn/Sprite.h"
#include "screens/Effects.h"
#include "vornCore/component/ui/UIBase.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr const char* kRelocationTimer = "resetLocation";
constexpr float kRelocationSeconds = 0.3f;
constexpr float kFloatHeight = 3;
constexpr float kFloatSeconds = 1;

} // namespace

bool TargetBase::init(int kind, int id, int count)
{
    _kind = kind;
    _id = id;
    _remaining = _total = count;
    _key = format("target_%d_%d", kind, id);

    const std::string frame = "targets/" + _key + ".png";
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    if (icon)
        icon->setName(frame);
    setContentIcon(icon, count);
    return true;
}

void TargetBase::cancelFlights()
{
    // The list is emptied before the first removal, so `hasFlights` is already false for code that
    // a removal sets off. Flights that are gone read as null.
    for (Node* flight : std::exchange(_flights, {}))
        if (flight)
            flight->removeFromParent();
}

void TargetBase::hideFinishAni()
{
    showPart("or3", false);
}

Sprite* TargetBase::cloneIcon(const Node* icon)
{
    return icon ? Sprite::createWithSpriteFrameName(icon->getName()) : nullptr;
}

void TargetBase::resetLocation(Vec2 position)
{
    schedule(kRelocationTimer, 0, [this, position](float) {
        // While a busy action runs, the timer stays scheduled and tries again.
        if (getActionByTag(kBusyTag))
            return;
        // This also ends the endless movement of `runFloat`, which would otherwise add to the
        // glide.
        stopAllActions();
        runAction(act::ease(Ease::SineInOut, act::moveTo(kRelocationSeconds, position)));
        unschedule(kRelocationTimer);
    });
}

void TargetBase::runFloat()
{
    // A rest of 0 to 0.3 seconds before each move keeps icons from floating in step.
    const float rest = float(std::rand() % 4) * 0.1f;
    std::vector<Action*> steps;
    // The four rises add up to 0, so a round ends at the height where it began and the icon does
    // not drift.
    for (const float rise : {-kFloatHeight, kFloatHeight, kFloatHeight, -kFloatHeight}) {
        steps.push_back(act::delay(rest));
        steps.push_back(act::ease(Ease::SineInOut, act::moveBy(kFloatSeconds, {0, rise})));
    }
    runAction(act::repeatForever(act::sequence(steps)));
}

void TargetBase::addParticleWhenFlyOver()
{
    effects::addParticles(this, "vesk_shouji");
}

void TargetBase::runToTarget(TargetBase* other, const std::function<void()>& first, const std::function<void()>& second)
{
    // All of this happens within the call, in this order: the other icon, `second`, then `first`.
    if (other)
        other->showIcon();
    if (second)
        second();
    if (first)
        first();
}

cc::UIBase* TargetBase::findPart(const std::string& name) const
{
    return _control ? _control->findElement(name) : nullptr;
}

void TargetBase::showPart(const std::string& name, bool shown)
{
    if (cc::UIBase* part = findPart(name))
        part->setVisible(shown);
}
