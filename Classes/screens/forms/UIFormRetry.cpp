/*
 * Offers a replay or the way to the map after a lost level. The layout holds two looks, one for
 * players past the teaching and one for those still in it, and _afterTeaching picks the buttons
 * and extras of one. A replay goes to the running board through the kReplayGame refresh.
 */
#include "screens/forms/UIFormRetry.h"

#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/Refresh.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/PrePropNode.h"
#include "screens/forms/Standing.h"
#include "vornCore/component/sound/SoundManager.h"

namespace vorn {

void UIFormRetry::open(int level)
{
    // If the pop-up cannot be opened, the player is taken to the map and not left on a lost board.
    if (auto* form = forms::open<UIFormRetry>("retry"))
        form->initUI(level);
    else
        forms::leaveFor(RuntimeConfigManager::GameState::WorldMap, false);
}

// The standing is read once, so the look, the buttons and the prop row agree for the pop-up's
// whole life.
UIFormRetry::UIFormRetry(cc::CustomControlCreateFuncParameters&& parameters)
    : _afterTeaching(standing::isAfterTeaching())
{
    initWith(std::move(parameters));
    cc::SoundManager::getInstance().setMusicStop();
    forms::showLook(*this, _afterTeaching);
}

void UIFormRetry::initUI(int level)
{
    effects::addParticles(this, "vesk_fail");
    if (_afterTeaching)
        _prePropNode = PrePropNode::addTo(findElement("or7"));
    else
        forms::addTapHint(*this, "or15");
    forms::showLevelTitles(*this, level);
    initReplayButton();
    initMapButton();
}

void UIFormRetry::initReplayButton()
{
    forms::disable(*this, _afterTeaching ? "bt4" : "bt3");
    forms::onFirstTap(*this, _afterTeaching ? "bt3" : "bt4", [this] {
        effects::playSound("sounds/replay.mp3");
        // The choice is stored before the replay is triggered. Without a prop node the id becomes
        // 0; in the teaching look it is left untouched.
        if (_afterTeaching)
            GameData::getInstance().prevPropId = _prePropNode ? _prePropNode->chosenProp : 0;
        cc::UIManager::getInstance().callUIRefreshFunctionsWithName(refresh::kReplayGame, true);
        runOutAction();
    });
}

void UIFormRetry::initMapButton()
{
    cc::UIBase* button = forms::onFirstTap(*this, _afterTeaching ? "bt2" : "bt5",
                                           [] { forms::leaveFor(RuntimeConfigManager::GameState::WorldMap); });
    if (GameData::getInstance().levelId == 1)
        forms::conceal(button);
}

} // namespace vorn
