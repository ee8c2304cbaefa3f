/*
 * Forwards the board's requests to the game's sound, tracking, guide and state singletons,
 * converting string views to owned strings on the way. Fall speeds come from the game-play table
 * if its row is usable, and from the base class otherwise.
 */
#include "screens/game/GameServices.h"

#include "engine/core/Log.h"
#include "platform/java/ClientSDK.h"
#include "platform/reports/DcUtil.h"
#include "screens/Effects.h"
#include "screens/GameData.h"
#include "vornCore/component/runData/RDGamePlayConfig.h"
#include "vornCore/component/ui/teach/TeachManager.h"

namespace vorn {

void GameServices::playSound(std::string_view path)
{
    effects::playSound(std::string(path));
}

void GameServices::trackEvent(std::string_view name)
{
    // A string_view need not end in a null character, so a string is built for c_str(); it lives
    // until the call returns.
    ClientSDK::trackEvent(std::string(name).c_str());
}

void GameServices::statsLevelPopCount(int level, std::string_view key, int value)
{
    DcUtil::statsLevelPopCount(level, std::string(key), value);
}

bool GameServices::isGuideRunning() const
{
    return cc::TeachManager::getInstance().isRunning();
}

PrevProp GameServices::getPrevProp() const
{
    // The standby and retry pop-ups write this id before a level starts, with 0 when they have no
    // prop node.
    return PrevProp(GameData::getInstance().prevPropId);
}

FallTuning GameServices::fallTuning() const
{
    const auto* table = RunDataManager::getInstance().get<RDGamePlayConfig>();
    if (!table)
        return BoardServices::fallTuning();
    const FallTuning tuning{.initialSpeed = table->tuning0,
                            .acceleration = table->tuning1,
                            .maxSpeed = table->tuning2,
                            .portalEntrySpeed = table->tuning3};
    // Without the game data, or with a damaged row, the table reads as zeros: nothing would ever fall.
    if (tuning.initialSpeed > 0 && tuning.acceleration >= 0 && tuning.maxSpeed > 0 && tuning.portalEntrySpeed > 0)
        return tuning;
    engine::log("The game-play table has no usable fall speeds (%g, %g, %g, %g): items fall as they usually do",
                tuning.initialSpeed, tuning.acceleration, tuning.maxSpeed, tuning.portalEntrySpeed);
    return BoardServices::fallTuning();
}

} // namespace vorn
