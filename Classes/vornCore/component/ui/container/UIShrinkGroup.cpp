/*
 * Lays out a row of elements that unlock as a game variable rises, and folds them into a check box
 * or out of it. The constructor reads the settings and posts delayInitBy, which finds the check
 * box and the elements and sets _initialised. From then on update polls the variable: the first
 * value places the elements at once, and later ones animate them. The layout paths share
 * getUnlocked, which pairs elements with places, and the animations go through move, which keeps
 * one tagged move per element.
 */
#include "vornCore/component/ui/container/UIShrinkGroup.h"

#include "engine/action/Actions.h"
#include "engine/core/Scheduler.h"
#include "vornCore/component/base/Tools.h"
#include "vornCore/component/editorData/EditorDataManager.h"
#include "vornCore/component/ui/UIManager.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"

#include <algorithm>

namespace cc {
namespace {

namespace act = engine::act;
using engine::Ease;
using engine::Vec2;

// Positions in the control data, so their order has to match the order in which the values are
// stored.
enum Value { kEnterAction, kOutAction, kCheckBox, kEntries, kLevelVariable, kSeconds, kSpawnElement };
enum EntryPart { kName, kUnlockLevel, kOrder, kEntryParts };

// Lets move find and replace its own action while the element's other actions run on.
constexpr int kMoveTag = 110;

} // namespace

UIShrinkGroup::UIShrinkGroup(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    const ControlValues values(data);
    initFromLayout(form, element);
    setActionIds(values.integer(kEnterAction), values.integer(kOutAction));
    _levelVariable = values.integer(kLevelVariable);
    _seconds = values.number(kSeconds);
    scheduleUpdate();

    const Vec2 spawn = UIManager::getInstance().getBlockRect(form, values.string(kSpawnElement)).getCenter();
    // The strings are captured as copies, so the posted call does not depend on `data`. The spawn
    // point is read now but converted only then, with the transform the group has by that time.
    engine::post(this, [this, spawn, checkBox = values.string(kCheckBox), entries = values.string(kEntries)] {
        delayInitBy(checkBox, entries);
        _spawnPoint = convertToNodeSpace(Tools::ConvertPointFromGL(spawn));
    });
}

// With "a|0|2|b|3|1" the loop takes two steps of three parts: a unlocks at 0 with order 2, b at 3
// with order 1. After sorting b comes first, so _homePoints[0] is b's place. Parts left over at
// the end are ignored. An unknown name ends the setup with _initialised still false, and update
// then does nothing.
void UIShrinkGroup::delayInitBy(const std::string& checkBoxName, const std::string& entries)
{
    _checkBox = getParentElement() ? getParentElement()->findElement<UICheckBox>(checkBoxName) : nullptr;
    if (!_checkBox)
        return;
    _checkBox->onCheckChanged += engine::guarded(
        this, [this](UIBase* box) { doChildShrinkLogic(static_cast<UICheckBox*>(box)->isChecked(), false); });

    std::vector<ShrinkChildData> found;
    const std::vector<std::string> parts = Tools::split(entries, "|");
    for (size_t i = 0; i + kEntryParts <= parts.size(); i += kEntryParts) {
        UIBase* element = findElement(parts[i + kName]);
        if (!element)
            return;
        element->setVisible(false);
        found.push_back({element, Tools::toInt(parts[i + kUnlockLevel]), Tools::toInt(parts[i + kOrder])});
    }

    _entries = std::move(found);
    // Stable, so elements of equal order stay as listed. The home points are collected after it
    // because their index is the rank in this order.
    std::ranges::stable_sort(_entries, {}, &ShrinkChildData::order);
    _homePoints.clear();
    for (const ShrinkChildData& entry : _entries)
        _homePoints.push_back(entry.element->getHomePosition());
    _initialised = true;
}

void UIShrinkGroup::update(float)
{
    if (!_initialised || _levelVariable < 0)
        return;
    // _level starts at -1, which means that no level has been seen yet; that is how the first
    // reading is told from a later change.
    const int previous = std::exchange(_level, EditorDataManager::getInstance().getSystemVariateValue(_levelVariable));
    if (_level == previous)
        return;
    if (previous >= 0)
        return showChildInUpdate(false);
    firstShowChild();
    if (_checkBox)
        doChildShrinkLogic(_checkBox->isChecked(), true);
}

// The n-th unlocked element gets the n-th home point, not its own, so locked ones leave no gap.
// With unlock levels 0, 5, 0 and level 3, the third element stands in the second place; at level 5
// the second element takes that place and the third moves on to its own. Elements that are gone
// take no place either.
std::vector<UIShrinkGroup::Slot> UIShrinkGroup::getUnlocked() const
{
    std::vector<Slot> slots;
    for (const ShrinkChildData& entry : _entries)
        if (entry.element && entry.unlockLevel <= _level)
            slots.push_back({entry.element, _homePoints[slots.size()]});
    return slots;
}

void UIShrinkGroup::firstShowChild()
{
    for (const auto& [element, point] : getUnlocked()) {
        element->setPosition(point);
        element->setVisible(true);
    }
}

void UIShrinkGroup::showChildInUpdate(bool)
{
    holdCheckBox();
    for (const auto& [element, point] : getUnlocked()) {
        // Has to be read before setVisible below. A hidden element starts from the spawn point, a
        // visible one from where it is now.
        const bool isNew = !element->isVisible();
        if (isNew)
            element->setPosition(_spawnPoint);
        element->setVisible(true);
        move(*element, moveTo(point, isNew ? Ease::SineOut : Ease::BounceOut), true);
    }
}

// Opening runs from the check box to the places, closing the other way with a hide at the end. The
// check box is held for the same time, so it cannot be toggled in mid-move.
void UIShrinkGroup::doChildShrinkLogic(bool open, bool instant)
{
    if (!_checkBox)
        return;
    holdCheckBox();
    const Vec2 folded = convertToNodeSpace(_checkBox->convertToWorldSpace({0, 0}));
    for (const auto& [element, point] : getUnlocked()) {
        element->setPosition(open ? folded : point);
        // A closing group stays visible while it travels, except on the instant call, where it has
        // not been shown as open.
        element->setVisible(open || !instant);
        move(*element, act::sequence({moveTo(open ? point : folded, Ease::SineOut), open ? nullptr : act::hide()}),
             false);
    }
}

engine::Action* UIShrinkGroup::moveTo(Vec2 point, Ease ease) const
{
    return act::ease(ease, act::moveTo(_seconds, point));
}

void UIShrinkGroup::move(UIBase& element, engine::Action* action, bool touchable)
{
    // A move that is cut short hands over the duty to switch touches on again.
    const bool restoresTouch = !touchable || element.getActionByTag(kMoveTag);
    // The running move is looked up above before it is stopped here, since stopping it also drops
    // its closing call that would switch touches on again.
    element.stopAllActionsByTag(kMoveTag);
    if (!touchable)
        element.setEnableUserTouch(false);
    if (restoresTouch)
        action = act::sequence({action, act::call([&element] { element.setEnableUserTouch(true); })});
    element.runAction(action)->setTag(kMoveTag);
}

// Runs a plain delay through move, so a second call during the hold starts the full time anew.
void UIShrinkGroup::holdCheckBox()
{
    if (_checkBox)
        move(*_checkBox, act::delay(_seconds), false);
}

// _homePoints keeps its length, so the elements that follow move up one place at the next layout,
// and the index in getUnlocked stays in range. The entry goes first and the element leaves its
// parent in a later posted call.
void UIShrinkGroup::removeSpecifyChildByName(const std::string& name)
{
    engine::post(this, [this, name] {
        const auto entry = std::ranges::find_if(_entries, [&](const ShrinkChildData& candidate) {
            return candidate.element && candidate.element->getElementName() == name;
        });
        if (entry == _entries.end())
            return;
        UIBase* element = entry->element;
        _entries.erase(entry);
        element->setVisible(false);
        engine::post(element, [element] { element->removeFromParent(); });
    });
}

} // namespace cc
