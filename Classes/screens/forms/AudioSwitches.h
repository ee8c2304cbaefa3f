#pragma once

#include <string>

namespace cc {
class UIBase;
}

namespace vorn {

/// Ties two of a form's check boxes to the saved sound and music settings. Checked means off.
void bindAudioSwitches(cc::UIBase& form, const std::string& soundSwitch, const std::string& musicSwitch);

} // namespace vorn
