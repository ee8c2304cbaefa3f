#include "screens/game/GameServices.h"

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
    return PrevProp(GameData::getInstance().prevPropId);
}

FallTuning GameServices::fallTuning() const
{
    const auto* table = RunDataManager::getInstance().get<RDGamePlayConfig>();
    if (!table)
        return BoardServices::fallTuning();
    return {.initialSpeed = table->tuning0,
            .acceleration = table->tuning1,
            .maxSpeed = table->tuning2,
            .portalEntrySpeed = table->tuning3};
}

} // namespace vorn
