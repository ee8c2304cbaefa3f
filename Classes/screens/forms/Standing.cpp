#include "screens/forms/Standing.h"

#include "platform/progress/UserManager.h"
#include "world_map/ScrollMap.h"

namespace vorn::standing {

int getTopLevel()
{
    return UserManager::getInstance().getUserRef().getTopLevelId();
}

int getLevelsPastTeaching()
{
    return int(unsigned(getTopLevel()) - ScrollMap::_forTeachingLevelCount);
}

} // namespace vorn::standing
