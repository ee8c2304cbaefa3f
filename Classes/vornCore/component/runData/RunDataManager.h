#pragma once

#include "vornCore/component/base/Lookup.h"
#include "vornCore/component/base/SingletonT.h"

#include <map>
#include <memory>

namespace vorn {

/// A typed view of the game data, which `init` reads once. Its lookups give null, or an empty list, for a miss.
class RDDelegate {
public:
    virtual ~RDDelegate() = default;
    virtual bool init() { return true; }
};

/// Keeps the run-data tables.
///
///     if (const auto* effects = RunDataManager::getInstance().get<RDEffectData>())
class RunDataManager : public cc::SingletonT<RunDataManager> {
public:
    enum class Index : int32_t {
        MapData,
        PropData,
        GamePlayConfig,
        EffectData,
        PrevPropData,
        ItemData,
        DialogData,
        SevenDaySign,
        TeachData,
        Shop,
        GoodsData,
        RewardData,
        MapGiftData,
    };

    /// Builds all the tables from the game data that is loaded. Calling it again invalidates what they handed out.
    void initDatas();

    /// Null before `initDatas`.
    template <class Table>
    const Table* get() const
    {
        return static_cast<const Table*>(cc::orEmpty(cc::valueAt(_tables, Table::kIndex)).get());
    }

private:
    template <class... Tables>
    void build();

    std::map<Index, std::unique_ptr<RDDelegate>> _tables;
};

} // namespace vorn
