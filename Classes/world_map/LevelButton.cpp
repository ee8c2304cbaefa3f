#include "world_map/LevelButton.h"

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormStandby.h"
#include "vornCore/component/animation/Rig.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/box/UIButton.h"
#include "vornCore/component/ui/label/UILabelBase.h"

using namespace engine;
using namespace vorn;

namespace {

// The control's parts.
constexpr const char* kWhole = "or1";
constexpr const char* kKey = "bt1";
constexpr const char* kSurround = "bt2";
constexpr const char* kNumber = "tb1";
constexpr const char* kStarHolder = "or9";
constexpr const char* kCurrentMarker = "or10";
constexpr const char* kStars[] = {"or4", "or5", "or6"};
constexpr const char* kCoinBadge = "or18";
constexpr const char* kCoinCount = "tb4";
constexpr const char* kGiftHolder = "or22";
constexpr const char* kGiftCountDown = "tb5";

enum KeyAction { kBurst, kTeachingAppear, kTeachingLocked, kAppear, kLocked, kOpening, kOpen };
/// The first star's; the others' follow each.
enum StarAction { kLighting = 3, kDark = 6, kLit = 9 };

constexpr int kStarCount = std::size(kStars);
constexpr const char* kGiftRigName = "rig";
constexpr const char* kGiftTimer = "perFrameCheckGiftChange";
constexpr float kShatterWait = 0.2f;
constexpr float kCoinSeconds = 1;
constexpr float kCoinSag = 100;
constexpr int kCoinZ = 100;

} // namespace

LevelButton* LevelButton::create()
{
    return makeInitialised<LevelButton>();
}

bool LevelButton::init()
{
    _control = cc::UIManager::getInstance().createUIControlByName("maplist", kWhole, true);
    addChild(_control);
    if (auto* key = part<cc::UIButton>(kKey))
        key->setTouchEndCallback([this](cc::UIBase*) { UIFormStandby::open(_level); });
    if (auto* surround = part<cc::UIButton>(kSurround))
        surround->setSwallowTouches(false);
    switchState(State::Locked);
    return true;
}

// ---- Parts

cc::UIBase* LevelButton::findPart(const std::string& name) const
{
    return _control ? _control->findElement(name) : nullptr;
}

cc::UIAniBox* LevelButton::getKey() const
{
    return part<cc::UIButton>(kKey);
}

cc::UIAniBox* LevelButton::getStar(int index) const
{
    return part<cc::UIAniBox>(kStars[index]);
}

void LevelButton::show(std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        if (cc::UIBase* element = findPart(name))
            element->setVisible(visible);
}

void LevelButton::setText(const std::string& label, const std::string& text)
{
    if (auto* element = part<cc::UILabelBase>(label))
        element->setString(text);
}

void LevelButton::setTappable(bool tappable)
{
    if (cc::UIBase* key = getKey())
        key->setEnableUserTouch(tappable);
}

// ---- States

void LevelButton::setLevel(int level)
{
    _level = level;
    setText(kNumber, std::to_string(level));
    initNormal();
}

void LevelButton::initNormal()
{
    const int top = standing::getTopLevel();
    if (_level < top)
        switchState(State::Passed);
    else
        switchState(_level == top && !GameData::getInstance().levelUnlocked ? State::Current : State::Locked);
}

void LevelButton::switchState(State state)
{
    if (state < State::Locked || state > State::Passed)
        return;
    showBase();
    if (state == State::Locked)
        showLocked();
    else
        showOpen(state == State::Passed ? standing::getStars(_level) : 0);
    show({kCurrentMarker}, state == State::Current);
    show({kWhole}, _level <= standing::getLastLevel());
    setTappable(state != State::Locked && _level <= standing::getLastLevel());
}

void LevelButton::showBase()
{
    show({"or2"}, false);
    show({"or8", "or3"});
}

void LevelButton::showLocked()
{
    effects::playLoop(getKey(), isTeachingLevel() ? kTeachingLocked : kLocked);
    show({kNumber, kStars[0], kStars[1], kStars[2]}, false);
}

void LevelButton::showOpen(int stars)
{
    show({kKey, kNumber, kStarHolder, kStars[0], kStars[1], kStars[2]});
    effects::playLoop(getKey(), kOpen);
    for (int i = 0; i < kStarCount; ++i)
        effects::playOnce(getStar(i), i + (i < stars ? kLit : kDark));
}

bool LevelButton::isTeachingLevel() const
{
    return _level <= standing::getTeachingLevelCount();
}

// ---- Effects

void LevelButton::runStars(Node*, Done done)
{
    const int stars = standing::getStars(_level);
    const int before = std::max(std::exchange(GameData::getInstance().starsBefore, 0), 0);
    for (int i = before; i < kStarCount; ++i) {
        cc::UIAniBox* star = getStar(i);
        show({kStars[i]});
        if (i >= stars) {
            effects::playLoop(star, kDark + i);
            continue;
        }
        const Done lit = i == stars - 1 ? done : Done();
        effects::playOnce(star, kDark + i, [=] {
            effects::playOnce(star, kLighting + i, [=] { effects::playOnce(star, kLit + i, lit); });
        });
    }
    if (stars <= before)
        effects::notify(done);
}

void LevelButton::playUnlockEffect(Done done)
{
    showBase();
    if (standing::getTopLevel() < standing::getTeachingLevelCount())
        effects::playOnce(getKey(), kBurst, [this, done = std::move(done)] { addBeginNextLevelButtonEffect(done); });
    else
        addBeginNextLevelButtonEffect(std::move(done));
}

void LevelButton::addBeginNextLevelButtonEffect(Done done)
{
    if (!getKey())
        return effects::notify(done);
    effects::playSound("sounds/level_open.mp3");
    effects::playThenLoop(getKey(), kOpening, kOpen);
    effects::runAfter(this, kShatterWait, [this, done = std::move(done)] {
        effects::playAndRemove(effects::addRig(getKey(), "chapter_2"), "breck", done);
    });
}

void LevelButton::addButtonAppearEffect()
{
    showBase();
    show({kKey, kNumber});
    if (isTeachingLevel())
        effects::playThenLoop(getKey(), kTeachingAppear, kTeachingLocked);
    else
        effects::playThenLoop(getKey(), kAppear, kLocked);
}

// ---- The gift

cc::Rig* LevelButton::showGiftRig()
{
    cc::UIBase* holder = part<cc::UIAniBox>(kGiftHolder);
    if (!holder)
        return nullptr;
    holder->setVisible(true);
    auto* rig = dynamic_cast<cc::Rig*>(holder->getChildByName(kGiftRigName));
    if (!rig && (rig = effects::addRig(holder, "chapter")))
        rig->setName(kGiftRigName);
    return rig;
}

void LevelButton::showMapGift()
{
    effects::playLoop(showGiftRig(), "gift_stand");
}

void LevelButton::showMapGift(Done done)
{
    effects::playThenLoop(showGiftRig(), "gift_show", "gift_stand", std::move(done));
    if (cc::UIBase* countDown = findPart(kGiftCountDown))
        countDown->runEnterAction();
}

void LevelButton::hideMapGift()
{
    if (cc::UIBase* holder = part<cc::UIAniBox>(kGiftHolder)) {
        holder->setVisible(false);
        holder->removeChildByName(kGiftRigName);
    }
    unschedule(kGiftTimer);
}

void LevelButton::perFrameCheckGiftChange(int endTime)
{
    if (const int64_t left = endTime - Clock::nowSeconds(); left >= 0)
        setText(kGiftCountDown, cc::Tools::convertSecondToMinuteFormat(int(left)));
    else
        hideMapGift();
}

// ---- Coins

void LevelButton::addCoin(int count)
{
    _coins += count;
    show({kCoinBadge, kCoinCount});
    setText(kCoinCount, std::to_string(_coins));
}

void LevelButton::runCoin(Done done)
{
    cc::UIBase* form = cc::UIManager::getInstance().getFormByName("map");
    cc::UIBase* target = form ? form->findElement("or9") : nullptr;
    cc::UIBase* badge = findPart(kCoinBadge);
    show({kCoinBadge, kCoinCount}, false);
    cc::Rig* coin = badge ? effects::addRig(target, "goldelements", kCoinZ) : nullptr;
    if (!coin)
        return effects::notify(done);

    const Vec2 from = target->convertToNodeSpace(badge->convertToWorldSpace({0, 0}));
    const Vec2 bend(from.x / 2, from.y - kCoinSag);
    coin->setPosition(from);
    effects::playLoop(coin, "rolling");
    effects::addParticles(coin, "gold_tuowei", -1);
    coin->runAction(act::sequence({act::ease(Ease::SineInOut, act::bezierTo(kCoinSeconds, bend, bend, {0, 0})),
                                   act::removeSelf(), act::call(std::move(done))}));
}
