/*
 * Reads groups of particle units from a binary stream, and caches property lists by path. The
 * stream is read strictly in order, so each reader must consume exactly its own bytes or all that
 * follows is misread.
 */
#include "vornCore/component/particle/ParticleDataManager.h"

#include "engine/io/PropertyList.h"
#include "vornCore/component/data/InputStream.h"

#include <algorithm>

namespace cc {
namespace {

constexpr int kSkippedEntryBytes = 6;
constexpr size_t kValuesPerUnit = 17;

ParticleDataManager::ParticleUnit readUnit(InputStream& in)
{
    ParticleDataManager::ParticleUnit unit;
    // One value stands before the name and the other 16 after it, which makes 17.
    unit.values.push_back(in.ReadJInt16());
    unit.name = in.ReadStringUTF8();
    while (unit.values.size() < kValuesPerUnit)
        unit.values.push_back(in.ReadJInt16());
    return unit;
}

ParticleDataManager::FlyerGroups readFlyerGroups(InputStream& in)
{
    for (int blocks = in.readCountOrNone(); blocks > 0; --blocks)
        in.Skip(in.readCountOrNone() * kSkippedEntryBytes);
    return in.readList(in.readCountOrNone(),
                       [](InputStream& group) { return group.readList(group.readCountOrNone(), readUnit); });
}

} // namespace

bool ParticleDataManager::initWithFile(const std::string& path)
{
    // Nothing reads the records back: a game without them lacks nothing worth a line. A damaged file still gets one.
    return loadFile(path, _flyerGroups, readFlyerGroups, IfAbsent::Quiet);
}

engine::ValueMap& ParticleDataManager::getParticleValueMapBy(const std::string& path)
{
    // A `std::map` does not move its entries, so references handed out earlier outlast later
    // additions.
    const auto [entry, isNew] = _valueMaps.try_emplace(path);
    if (isNew)
        entry->second = engine::loadPropertyList(path).value_or(engine::ValueMap());
    return entry->second;
}

} // namespace cc
