/*
 * Sets two check boxes from the audio settings and then lets each change of a box switch the sound
 * or music, play a click and save the settings. A box that the form lacks is passed over.
 */
#include "screens/forms/AudioSwitches.h"

#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "vornCore/component/sound/SoundManager.h"
#include "vornCore/component/ui/toggle/UICheckBox.h"

namespace vorn {
namespace {

void bindSwitch(cc::UICheckBox* box, bool isOn, std::function<void(bool on)> turn)
{
    if (!box)
        return;
    // A checked box means off, hence the negation here and in the handler. The handler is added
    // only afterwards, so that setting the first state cannot run it.
    box->setChecked(!isOn);
    box->onCheckChanged += [box, turn = std::move(turn)](cc::UIBase*) {
        // The setting changes before the click and the save, so both already work with the new
        // value.
        turn(!box->isChecked());
        effects::playSound("sounds/button.mp3"); // not in the box's action, which also runs as the form opens
        UserManager::getInstance().save(SaveState::Settings);
    };
}

} // namespace

void bindAudioSwitches(cc::UIBase& form, const std::string& soundSwitch, const std::string& musicSwitch)
{
    cc::SoundManager& audio = cc::SoundManager::getInstance();
    bindSwitch(form.findElement<cc::UICheckBox>(soundSwitch), audio.isSoundCanPlay(),
               [&audio](bool on) { audio.setSoundCanPlay(on); });
    bindSwitch(form.findElement<cc::UICheckBox>(musicSwitch), audio.isMusicCanPlay(), [&audio](bool on) {
        if (on)
            audio.setMusicResume();
        else
            audio.setMusicPause();
        audio.setMusicCanPlay(on);
    });
}

} // namespace vorn
