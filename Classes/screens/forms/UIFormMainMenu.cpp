/*
 * Hosts the scrolling world map and reacts to its unlock steps. The constructor builds the map
 * through initScrollMap, which publishes this form as GameData::mapForm, hands the map a step
 * callback and picks the opening view. When a step asks for a level, onUnlockStep opens the
 * standby pop-up for it.
 */
#include "screens/forms/UIFormMainMenu.h"

#include "screens/GameData.h"
#include "screens/forms/FormTools.h"
#include "screens/forms/Standing.h"
#include "screens/forms/UIFormStandby.h"
#include "vornCore/component/sound/SoundManager.h"
#include "world_map/ScrollMap.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr int kOpenSettingAction = 35;

void openAt(ScrollMap& map, ScrollDir dir)
{
    // An explicit Top or Bottom returns early and skips the first-visit and teaching checks below.
    if (dir == ScrollDir::Top)
        return map.jumpToTop();
    if (dir == ScrollDir::Bottom)
        return map.jumpToBottom();

    // A save may run ahead of the level file; beyond its last level the three pages would leave the view empty.
    map.jumpToLevelId(std::min(GameData::getInstance().levelId, standing::getLastLevel()));
    // These moves start from the level just jumped to: a first visit ends at the top, and later
    // visits scroll to the teaching animation until that teaching is complete.
    if (standing::progress().isFirstTimeEnterMapCover)
        map.jumpToTop();
    else if (!standing::progress().isFirstMapTeachingComplete)
        map.scrollToTeachingAniCenter();
}

} // namespace

UIFormMainMenu::UIFormMainMenu(cc::CustomControlCreateFuncParameters&& parameters)
{
    initWith(std::move(parameters));
    initScrollMap(ScrollDir::CurrentLevel);

    forms::onTap(*this, "bt1", [this] {
        if (GameData::getInstance().mapReady)
            forms::runGameAction(*this, "bt1", kOpenSettingAction);
    });
    cc::SoundManager::getInstance().playMusic("music/music_map.mp3", true, 1, nullptr, true);

    // The next map is built before this one leaves.
    setOnExitCallback([this] {
        // If the next form has already put itself into mapForm, the pointer is no longer this one
        // and must survive.
        if (auto& current = GameData::getInstance().mapForm; current == this)
            current = nullptr;
    });
}

void UIFormMainMenu::initScrollMap(ScrollDir dir)
{
    GameData::getInstance().mapForm = this;
    ScrollMap* map = ScrollMap::create();
    map->initScroll();
    map->unLockNewLevel([this](int level, int step) { onUnlockStep(level, step); });
    openAt(*map, dir);
    if (cc::UIBase* holder = findElement("tb1"))
        holder->addChild(map);
}

void UIFormMainMenu::onUnlockStep(int level, int step)
{
    // Steps other than these three leave the touch state alone. kUnlocked, for example, turns
    // touch on but opens no pop-up.
    if (step == ScrollMap::kPlainVisit || step == ScrollMap::kUnlocked || step == ScrollMap::kOpenLevel)
        setTouchEnable(true);
    if (step == ScrollMap::kOpenLevel)
        UIFormStandby::open(level);
}

} // namespace vorn
