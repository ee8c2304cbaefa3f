/*
 * Makes check boxes behave as a radio group: a change of one member leaves that one checked and
 * the rest unchecked. Members are found by element name among the children, once to bind them and
 * afresh at each change.
 */
#include "vornCore/component/ui/toggle/UICheckBoxGroup.h"

#include "engine/core/Scheduler.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"

#include <algorithm>

namespace cc {
namespace {

enum Value { kMembers = 3 };

} // namespace

UICheckBoxGroup::UICheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    initGroup(form, element, data);
    // Posted, so that members are looked for after construction, among the children the group has
    // by then.
    engine::post(this, [this] { bindMembers(); });
}

void UICheckBoxGroup::initGroup(const std::string& form, const std::string& element, const UISourceControlData& data)
{
    initWith(form, element, data, false);
    _memberNames = ControlValues(data).list(kMembers);
}

std::vector<UICheckBox*> UICheckBoxGroup::findMembers() const
{
    std::vector<UICheckBox*> members;
    for (engine::Node* child : getChildren())
        if (auto* box = dynamic_cast<UICheckBox*>(child);
            box && std::ranges::count(_memberNames, box->getElementName()))
            members.push_back(box);
    return members;
}

void UICheckBoxGroup::bindMembers()
{
    for (UICheckBox* member : findMembers()) {
        member->setToggleMode(UICheckBox::ToggleMode::CheckOnly);
        // The silent setter keeps these handlers from calling one another. With A checked and B
        // tapped, A is unchecked and B, already checked, is left alone.
        member->onCheckChanged += engine::guarded(this, [this](UIBase* changed) {
            for (UICheckBox* other : findMembers())
                other->setCheckedWithoutChangeCallFunc(other == changed);
        });
    }
}

} // namespace cc
