/*
 * Shows one target as an icon with a count, and flies a rig to it whenever the count changes.
 * setTargetNumber stores the new count at once, but the label follows only when the flight lands:
 * the rig plays its "show" phase, fly moves it to the icon, land counts down and plays "tdead",
 * and then the completion is reported. The shown and the stored count may therefore differ while
 * rigs are under way. Without a flight the countdown and the report happen immediately.
 */
#include "world_map/panels/OrderTarget.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/label/UILabelBase.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr const char* kIconHolder = "tb1";
constexpr const char* kCount = "tb2";
constexpr const char* kExtent = "or2";
constexpr const char* kTick = "or3";
constexpr const char* kPlate = "or4";

constexpr int kFlightZ = 10000;
constexpr float kShortestFlightSeconds = 0.8f;
constexpr float kFlightSpreadSeconds = 0.1f;
/// The landing starts this long before the flight ends.
constexpr float kLandingLeadSeconds = 0.2f;

} // namespace

OrderTarget::OrderTarget()
{
    _control = cc::UIManager::getInstance().createUIControlByName("itemlist", "or1", true);
    if (_control) {
        _control->setPosition(0, 0);
        addChild(_control);
    }
}

void OrderTarget::setContentIcon(Node* icon, int count)
{
    if (_icon)
        _icon->removeFromParent();
    _icon = icon;
    if (Node* holder = findPart(kIconHolder))
        holder->addChild(icon);
    showCount(count);
}

Size OrderTarget::getContentSize() const
{
    const Node* extent = findPart(kExtent);
    return extent ? extent->getContentSize() : Size();
}

void OrderTarget::initGoalPanel()
{
    showPart(kCount, false);
}

void OrderTarget::initTargetPanel()
{
    // The icon and count stay hidden until showIcon.
    showPart(kIconHolder, false);
    showPart(kCount, false);
}

void OrderTarget::initFailPanel()
{
    showPart(kPlate, false);
}

void OrderTarget::showIcon()
{
    showPart(kIconHolder, true);
    showPart(kCount, true);
}

OrderTarget* OrderTarget::clone() const
{
    OrderTarget* copy = create();
    // The copy starts from the stored count, which may be ahead of the number shown here.
    copy->init(_kind, _id, _remaining);
    return copy;
}

void OrderTarget::runToTarget(Node*, TargetBase* other, std::function<void()> done)
{
    TargetBase::runToTarget(other, done, [] { effects::playSound("sounds/level_target.mp3"); });
}

void OrderTarget::setTargetNumber(int, int remaining, Vec2 from, int seaType, Node* layer, Done done)
{
    if (_finished)
        return;
    _remaining = remaining;
    if (remaining < 1)
        finish();
    else
        done = nullptr;
    // Without an icon a flight would have no destination, so the number changes directly.
    if (!_icon)
        return showCount(remaining);

    cc::Rig* flight = _flies ? effects::addRig(layer, "goal", kFlightZ) : nullptr;
    if (!flight) {
        countDown();
        return reportDone(done);
    }
    _flights.emplace_back(flight);
    if (_finished)
        flight->setName("finish");
    // `from` is in world coordinates and is converted for the layer that holds the rig.
    flight->setPosition(layer->convertToNodeSpace(from));
    flight->setScale(GameData::getInstance().boardScale);
    effects::playOnce(flight, getAnimationName(seaType, "show"),
                      guarded(this, [=, this] { fly(flight, seaType, done); }));
}

void OrderTarget::fly(cc::Rig* flight, int seaType, Done done)
{
    // A rig taken off its layer during the "show" phase ends its chain here, since the conversion
    // below needs the parent.
    if (!flight->getParent())
        return;
    const Vec2 start = flight->getPosition();
    // The icon and the rig have different parents, so the icon's middle goes through world space.
    const Vec2 end =
        flight->getParent()->convertToNodeSpace(_icon->convertToWorldSpace(_icon->getContentSize().toVec2() / 2.f));
    // Both control points lie halfway across at the starting height: from (0, 0) to (100, 200)
    // they are (50, 0), so the rig sets off sideways and turns towards the icon later.
    const Vec2 bend{(start.x + end.x) / 2, start.y};
    // Takes 0.8 or 0.9 seconds, so that rigs launched together spread out. The landing begins 0.2
    // seconds earlier, while the rig is still moving.
    const float seconds = kShortestFlightSeconds + float(std::rand() % 2) * kFlightSpreadSeconds;

    flight->setAnimation(0, getAnimationName(seaType, "stand"), true);
    flight->runAction(act::ease(Ease::SineInOut, act::bezierTo(seconds, bend, bend, end)));
    effects::runAfter(flight, seconds - kLandingLeadSeconds, guarded(this, [=, this] { land(flight, seaType, done); }));
}

void OrderTarget::land(cc::Rig* flight, int seaType, Done done)
{
    countDown();
    effects::playAndRemove(flight, getAnimationName(seaType, "tdead"), guarded(this, [=, this] {
                               // The rig leaves the list before the report, so `done` no longer
                               // finds it among the flights.
                               std::erase(_flights, flight);
                               reportDone(done);
                               addParticleWhenFlyOver();
                           }));
}

std::string OrderTarget::getAnimationName(int seaType, const char* phase) const
{
    // Kind 2, id 3 and sea type 0 give "goal_2_3_0_show" for the phase "show".
    return format("goal_%d_%d_%d_%s", _kind, _id, seaType, phase);
}

void OrderTarget::showCount(int count)
{
    _shownCount = count;
    if (auto* label = dynamic_cast<cc::UILabelBase*>(findPart(kCount)))
        label->setString(count);
}

void OrderTarget::countDown()
{
    // With 5 shown and updates to 4 and 3 in flight, the first landing already shows 3 and the
    // second keeps it. The minimum stops the number from rising.
    showCount(std::min(_shownCount, _remaining));
    effects::playSound("sounds/battle_target.mp3");
}

void OrderTarget::reportDone(const Done& done)
{
    // The empty callback is tested first, so ordinary flights do not use up the single report.
    if (!done || std::exchange(_doneReported, true))
        return;
    showPart(kCount, false);
    showPart(kTick, true);
    done(true);
}
