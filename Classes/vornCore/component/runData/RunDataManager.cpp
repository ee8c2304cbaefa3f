/*
 * Builds the run-data tables one after another and files each under its own index, from which
 * `get` casts it back to its type.
 */
#include "vornCore/component/runData/RunDataManager.h"

#include "vornCore/component/runData/RD7sign.h"
#include "vornCore/component/runData/RDDialogData.h"
#include "vornCore/component/runData/RDEffectData.h"
#include "vornCore/component/runData/RDGamePlayConfig.h"
#include "vornCore/component/runData/RDGoodsData.h"
#include "vornCore/component/runData/RDItemData.h"
#include "vornCore/component/runData/RDMapData.h"
#include "vornCore/component/runData/RDMapGiftData.h"
#include "vornCore/component/runData/RDPropData.h"
#include "vornCore/component/runData/RDRewardData.h"
#include "vornCore/component/runData/RDShop.h"
#include "vornCore/component/runData/RDTeachData.h"

namespace vorn {

// The comma fold runs left to right: a table is stored first, then its `init` is called and the
// result dropped.
template <class... Tables>
void RunDataManager::build()
{
    ((_tables[Tables::kIndex] = std::make_unique<Tables>())->init(), ...);
}

void RunDataManager::initDatas()
{
    // A table type left out of this list stays null in `get`.
    build<RDMapData, RDPropData, RDGamePlayConfig, RDEffectData, RDPrevPropData, RDItemData, RDDialogData, RD7sign,
          RDTeachData, RDShop, RDGoodsData, RDRewardData, RDMapGiftData>();
}

} // namespace vorn
