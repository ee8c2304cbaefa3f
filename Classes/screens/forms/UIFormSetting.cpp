/*
 * Wires the settings pop-up: audio switches, a button that opens "rate_us" and one that quits the
 * app.
 */
#include "screens/forms/UIFormSetting.h"

#include "engine/core/Scheduler.h"
#include "platform/java/ClientSDK.h"
#include "screens/forms/AudioSwitches.h"
#include "screens/forms/FormTools.h"

namespace vorn {

UIFormSetting::UIFormSetting(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    bindAudioSwitches(*this, "bt3", "bt2");

    forms::onFirstTap(*this, "bt5", [this] {
        runOutAction();
        forms::disable(*this, "bt1");
        // Posted so that quitting starts after this tap handler has returned, not in the middle of
        // it.
        engine::post(ClientSDK::onQuit);
    });
    forms::onTap(*this, "bt4", [this] {
        cc::UIManager::getInstance().popUpFormByName("rate_us");
        runOutAction();
    });
}

} // namespace vorn
