#pragma once

#include "vornCore/component/runData/RunDataManager.h"

#include <string>
#include <vector>

namespace vorn {

struct Map {
    std::string text1;
    int value0 = 0;
    int levelCount = 0;
    std::string text3;
};

/// The sections of the world map, in order.
class RDMapData : public RDDelegate {
public:
    static constexpr auto kIndex = RunDataManager::Index::MapData;
    bool init() override;

    const Map* getMapById(int position) const { return cc::elementAt(_maps, position); }
    /// The number of levels before that map.
    int getLevelIdByMapId(int position) const;

private:
    std::vector<Map> _maps;
};

} // namespace vorn
