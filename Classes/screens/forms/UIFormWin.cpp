/*
 * Shows the result of a won level and leads on to the map. The continue button stays concealed
 * until the boss animation or the star sequence ends. Players far enough past the teaching also
 * get a banner inside the form and a full-screen ad on the way out.
 */
#include "screens/forms/UIFormWin.h"

#include "board/level/LevelMapManager.h"
#include "platform/java/ClientSDK.h"
#include "platform/progress/UserManager.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "screens/ads/ADsLogic.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "vornCore/component/ui/box/UIAniBox.h"

namespace vorn {
namespace {

/// The last two are for one star; those for two and three follow each.
enum StarAnimation { kArrive = 2, kShine = 3, kLand = 6 };

/// This form's ads start a level later than all others.
bool seesAds()
{
    // Two levels past the teaching still means no ads here; three is the first count that passes.
    return standing::getLevelsPastTeaching() > 2;
}

} // namespace

// _bestScore is looked up with _level, so _level must stay declared before it in the class:
// members are initialised in declaration order.
UIFormWin::UIFormWin(cc::CustomControlCreateFuncParameters&& parameters)
    : _level(GameData::getInstance().levelId), _bestScore(UserManager::getInstance().getUserScore(_level))
{
    initWith(std::move(parameters));
    initUI();
}

void UIFormWin::initUI()
{
    _continueButton = forms::onFirstTap(*this, "bt2", [this] { continueToMap(); });
    forms::conceal(_continueButton);
    if (LevelMapManager::getInstance()->getGameModeType(_level) == GameModeId::Boss)
        playBossWin();
    else
        playStars();
    if (seesAds())
        swapBanners();
}

void UIFormWin::showContinueButton(bool show)
{
    if (show)
        forms::reveal(_continueButton);
}

void UIFormWin::playBossWin()
{
    // The star box would stand behind it with the empty sockets of a count that a boss win does not have.
    forms::setVisible(*this, "or10", false);
    forms::setVisible(*this, "or6", true);
    auto* box = findElement<cc::UIAniBox>("or6");
    // The box replays the action it already holds from its layout, or action 0 if it has no
    // player.
    const cc::BaseAniPlayer* player = box ? box->getBasePlayer() : nullptr;
    effects::playOnce(box, player ? player->getActionID() : 0, [this] { showContinueButton(true); });
}

void UIFormWin::playStars()
{
    const int stars = standing::getStars(_level, _bestScore);
    if (stars > 0)
        effects::playSound("sounds/winstar_" + std::to_string(stars) + ".mp3");

    auto* box = findElement<cc::UIAniBox>("or10");
    effects::playOnce(box, kArrive, [=, this] {
        if (stars == 0)
            return showContinueButton(true);
        // The star count offsets both animations: one star lands with 6 and loops 3, three stars
        // land with 8 and loop 5. The ranges touch, so a count of 4 would loop 6, the landing for
        // one star.
        effects::playThenLoop(box, kLand + stars - 1, kShine + stars - 1, [this] { showContinueButton(true); });
    });
}

void UIFormWin::swapBanners()
{
    // The ordinary banner is closed only when the other one has both a place and an ad to show;
    // otherwise it stays.
    if (cc::UIBase* place = findElement("or18"); place && ClientSDK::hasSaffrelBannerAd()) {
        ClientSDK::closeBanner();
        ADsLogic::showSaffrelBannerAd(place);
    }
    setOnExitCallback(ADsLogic::showBanner);
}

void UIFormWin::continueToMap()
{
    ClientSDK::closeSaffrelBannerAd();
    // The map opens at the level after the won one. After the last level this runs one too far,
    // and openAt cuts it back: of 120 levels, 121 becomes 120.
    GameData::getInstance().levelId = _level + 1;
    if (seesAds())
        ClientSDK::showFullAd(ClientSDK::AD_GAME_PASSLEVEL);
    forms::leaveFor(RuntimeConfigManager::GameState::WorldMap);
}

} // namespace vorn
