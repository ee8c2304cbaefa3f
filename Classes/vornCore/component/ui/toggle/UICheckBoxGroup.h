#pragma once

#include "vornCore/component/ui/box/UIAniBox.h"

namespace cc {

class UICheckBox;

/// A radio group: of the check boxes among its children that it names, the one that changed last is checked.
class UICheckBoxGroup : public CreateSimpleT<UICheckBoxGroup, UIAniBox> {
public:
    UICheckBoxGroup(const std::string& form, const std::string& element, const UISourceControlData& data);

protected:
    UICheckBoxGroup() = default;

    /// Builds the box and reads the names of the members.
    void initGroup(const std::string& form, const std::string& element, const UISourceControlData& data);
    const std::vector<std::string>& getMemberNames() const { return _memberNames; }
    std::vector<UICheckBox*> findMembers() const;

private:
    void bindMembers();

    std::vector<std::string> _memberNames;
};

} // namespace cc
